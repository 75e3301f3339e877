/*
 * Plays the registered tweens from one shared list. Each frame UpdateTweens advances a tween's own
 * clock and passes the time beyond its delay to GotoTime, which splits it into loops, has Apply
 * write the values and fires the callbacks. A callback may kill or complete the tween that is
 * running it, so ShouldStop is asked again before more work is done, and a completion asked for
 * midway waits for Settle. Killed and adopted tweens leave the list after the frame's walk.
 */
#include "engine/tween_core.h"

#include <algorithm>

#include "engine/time.h"

namespace engine::detail {

namespace {

struct Manager {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    uint32_t seed = 0x9e3779b9u;
    unsigned long spanEpoch = 1;
};

Manager& M() {
    static Manager m;
    return m;
}

/// Runs a callback that may replace or kill its own holder meanwhile.
void Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;
    copy();
}

}  // namespace

// ---- the common core ------------------------------------------------------------

bool TweenCore::OwnerAlive() const {
    // Tweens run on the main thread only: while the token has not expired it
    // stands, and is read through a plain pointer rather than a locked copy
    // (this is asked several times a frame for every tween).
    return !_owner.expired() && _ownerLife && _ownerLife->object;
}

float TweenCore::SpanInParent() const { return LoopDuration() * static_cast<float>(loops < 0 ? 1 : loops); }

void TweenCore::FireStart() {
    if (started) return;
    started = true;
    Begin();
    Fire(onStart);
}

void TweenCore::GotoTime(float t) {
    if (killed || complete) return;
    const bool wasUpdating = updating;
    updating = true;
    FireStart();
    const float d = LoopDuration();
    const bool endless = IsEndless();
    const int total = loops < 0 ? 1 : std::max(loops, 1);
    // A zero-length loop makes one step per call when endless, so that it
    // never spins; finite ones finish at once.
    const int guardMax = d <= 0 ? (endless ? 1 : total) : 1000;
    for (int guard = 0; !ShouldStop(); ++guard) {
        // Time is absolute and finished loops are subtracted, so a long frame catches up loop by
        // loop. With d = 0.5, three loops and t = 1.2, the passes apply 0.5, 0.5 and then 0.2,
        // with two loops counted.
        const float local = t - static_cast<float>(completedLoops) * d;
        if (d > 0 && local < d) {
            Apply(std::max(local, 0.f), completedLoops, true);
            if (!ShouldStop()) Fire(onUpdate);
            break;
        }
        if (guard >= guardMax) break;
        Apply(d, completedLoops, true);
        if (ShouldStop()) break;
        Fire(onUpdate);
        if (ShouldStop()) break;
        ++completedLoops;
        Fire(onStepComplete);
        if (ShouldStop()) break;
        if (!endless && completedLoops >= total) {
            complete = true;
            Fire(onComplete);
            break;
        }
        StartLoop(completedLoops);
    }
    updating = wasUpdating;
}

void TweenCore::Seek(float t) {
    if (!started) return;
    const float d = LoopDuration();
    const int total = loops < 0 ? 1 : std::max(loops, 1);
    int loop = d > 0 ? static_cast<int>(t / d) : total - 1;
    // At t = 6 with d = 2 and three loops, 6 / 2 gives loop 3, which is clamped to 2, and the
    // local time becomes 2, the end of the last loop.
    loop = std::clamp(loop, 0, total - 1);
    Apply(std::clamp(t - static_cast<float>(loop) * d, 0.f, d), loop, false);
}

// `started` stays set, so a replay keeps the start values read the first time.
void TweenCore::ResetLoops() {
    completedLoops = 0;
    complete = false;
}

void TweenCore::PlayToEnd() {
    if (IsEndless() || !OwnerAlive()) return;
    completing = true;
    // The extra second keeps rounding from leaving the last loop just short of its end.
    GotoTime(SpanInParent() + 1);
    completing = false;
}

void TweenCore::CompleteNow() {
    if (killed || completing) return;
    if (updating) {
        pendingComplete = true;
        return;
    }
    PlayToEnd();
    MarkKilled();
}

void TweenCore::Settle() {
    if (!pendingComplete || updating || killed) return;
    // Cleared first, because ShouldStop would otherwise end GotoTime before its first step.
    pendingComplete = false;
    PlayToEnd();
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (killed) return;
    // Set before the children and onKill run, so a kill from inside them returns at once.
    killed = true;
    KillChildren();
    if (OwnerAlive()) Fire(onKill);
}

// ---- value tweens ------------------------------------------------------------------

void ValueCore::Begin() {
    float current[4] = {};
    if (get) get(current);
    for (int i = 0; i < components; ++i) {
        start[i] = hasFrom ? from[i] : current[i];
        // A relative end counts from the current value even when `from` replaces the start.
        end[i] = relative ? current[i] + to[i] : to[i];
    }
    if (speedBased) {
        // The duration argument was a speed in units per second.
        float dist = 0;
        for (int i = 0; i < components; ++i) dist += (end[i] - start[i]) * (end[i] - start[i]);
        dist = std::sqrt(dist);
        // From (0, 0) to (3, 4) at speed 10 the distance is 5, so the duration becomes 0.5.
        // Sequence lengths worked out with the speed in its place must then be dropped.
        duration = duration > 0 ? dist / duration : 0;
        SpansChanged();
    }
    if (step) step(0, true);
    if (prepare) prepare(*this);
}

void ValueCore::Apply(float t, int loop, bool) {
    float p = duration > 0 ? t / duration : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
    float e = curve ? curve(p) : Evaluate(ease, p, overshoot);
    // Added after easing, so the loops build on one another: from 0 to 10, an eased 0 in loop 2
    // becomes 2 and gives 20.
    if (loopType == LoopType::Incremental) e += static_cast<float>(loop);
    if (step) {
        step(e, false);
        return;
    }
    float out[4];
    if (shape)
        shape(*this, e, p, out);
    else
        for (int i = 0; i < components; ++i) out[i] = start[i] + (end[i] - start[i]) * e;
    if (set) set(out);
}

// ---- the manager -----------------------------------------------------------------

void SpansChanged() {
    // 0 is skipped because a sequence's cache starts with epoch 0, meaning not yet worked out.
    if (++M().spanEpoch == 0) M().spanEpoch = 1;
}

unsigned long SpanEpoch() { return M().spanEpoch; }

void Register(const std::shared_ptr<TweenCore>& core) {
    core->createdFrame = time::FrameCount();
    M().tweens.push_back(core);
}

void UpdateTweens(float dt, float unscaledDt) {
    auto& list = M().tweens;
    const long frame = time::FrameCount();
    const size_t n = list.size();  // tweens made meanwhile start next frame
    for (size_t i = 0; i < n; ++i) {
        // A shared copy, since a callback may register a tween and make the list reallocate.
        std::shared_ptr<TweenCore> core = list[i];
        if (core->killed || core->parent) continue;
        if (!core->OwnerAlive()) {
            core->killed = true;  // its callbacks would reach a dead owner
            continue;
        }
        if (core->paused || core->createdFrame == frame) continue;
        core->elapsed += core->ignoreTimeScale ? unscaledDt : dt;
        const float wait = core->PlacementDelay();
        if (core->elapsed < wait) continue;
        core->GotoTime(core->elapsed - wait);
        core->Settle();
        if (core->complete && !core->killed) core->MarkKilled();
    }
    std::erase_if(list, [](const auto& c) { return c->killed || c->parent; });
}

void ResetTweens() {
    auto& m = M();
    auto list = std::move(m.tweens);
    m.tweens.clear();
    for (auto& c : list) c->killed = true;
    m.seed = 0x9e3779b9u;
}

float ShakeRandom(float lo, float hi) {
    auto& s = M().seed;
    // Xorshift steps: a nonzero seed never becomes 0, where it would stick. The low 24 bits used
    // below fit a float exactly.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return lo + (hi - lo) * static_cast<float>(s & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace engine::detail

namespace engine {

int LiveTweenCount() {
    int n = 0;
    for (auto& c : detail::M().tweens)
        if (!c->killed && !c->parent) ++n;
    return n;
}

int KillTweensOf(const Object& owner, bool complete) {
    const auto& life = owner.GetLife();
    // Compares the control blocks, so it also works on an expired token.
    auto same = [&](const std::weak_ptr<Object::Life>& w) { return !w.owner_before(life) && !life.owner_before(w); };
    int n = 0;
    const auto list = detail::M().tweens;  // kill callbacks may make new tweens
    for (auto& c : list) {
        if (c->killed || c->parent || !same(c->Owner())) continue;
        ++n;
        if (complete)
            c->CompleteNow();
        else
            c->MarkKilled();
    }
    return n;
}

}  // namespace engine
