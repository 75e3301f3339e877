/*
 * Passes the calls made on a handle to the core behind it, and creates the cores for sequences,
 * delayed calls and step-driven tweens. A handle refers to its core weakly, so its methods lock it
 * first and do nothing, or return false or zero, once it is gone. Settings return the handle for
 * chaining, and calls that build a sequence are ignored on any other kind of core. Creation sets
 * the owner before registering the core.
 */
#include "engine/tween.h"

#include "engine/tween_core.h"

namespace engine {

using detail::SequenceCore;
using detail::TweenCore;
using detail::ValueCore;

namespace {

// The cast is unchecked and relies on IsSequence() matching the real class of the core. AsValue
// relies on the same answer being false.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) {
    return c && c->IsSequence() ? static_cast<SequenceCore*>(c.get()) : nullptr;
}

ValueCore* AsValue(const std::shared_ptr<TweenCore>& c) {
    return c && !c->IsSequence() ? static_cast<ValueCore*>(c.get()) : nullptr;
}

// Works only on a value core that has a setter and has not started; otherwise the call changes
// nothing.
void SetFrom(const std::shared_ptr<TweenCore>& core, const float* values, int count) {
    ValueCore* v = AsValue(core);
    if (!v || v->started || !v->set) return;
    // A single value fills every component, and a longer list repeats its last value when it runs
    // short: (3, 5) on four components gives 3, 5, 5, 5.
    for (int i = 0; i < v->components; ++i) v->from[i] = values[count == 1 ? 0 : std::min(i, count - 1)];
    v->hasFrom = true;
    if (v->OwnerAlive()) v->set(v->from);
}

}  // namespace

Tween::Tween(std::shared_ptr<detail::TweenCore> core) : _core(core) {}

// The lock ends on return, so the raw pointer does not keep the core alive. Empty and dead handles
// both give null and therefore compare equal.
detail::TweenCore* Tween::GetCore() const { return _core.lock().get(); }

bool Tween::IsValid() const {
    auto c = _core.lock();
    return c && !c->killed && c->OwnerAlive();
}

bool Tween::IsPlaying() const {
    auto c = _core.lock();
    // IsValid() comes first because it is false for a null core, which keeps `c->paused` from
    // being reached through null.
    return IsValid() && !c->paused;
}

// Reads the flag whether or not the tween was killed. Once the core itself is gone the answer is
// false, even for a tween that played to its end.
bool Tween::IsComplete() const {
    auto c = _core.lock();
    return c && c->complete;
}

void Tween::Kill(bool complete) {
    // The local pointer holds the core for the whole call, so a callback that drops other
    // references cannot free it midway. A tween already killed returns early.
    auto c = _core.lock();
    if (!c || c->killed) return;
    if (complete)
        c->CompleteNow();
    else
        c->MarkKilled();
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
    if (auto c = _core.lock()) c->paused = true;
}

void Tween::Play() {
    if (auto c = _core.lock()) c->paused = false;
}

// A killed tween cannot be revived. One that has started is first taken back to its beginning;
// `elapsed` counts the delay too, so 0 lies before the delay.
void Tween::Restart() {
    auto c = _core.lock();
    if (!c || c->killed) return;
    if (c->started) c->Seek(0);
    c->ResetLoops();
    c->elapsed = 0;
    c->paused = false;
}

float Tween::Duration() const {
    auto c = _core.lock();
    return c ? c->LoopDuration() : 0;
}

float Tween::FullDuration() const {
    auto c = _core.lock();
    return c ? c->PlacementDelay() + c->SpanInParent() : 0;
}

float Tween::Elapsed() const {
    auto c = _core.lock();
    return c ? c->elapsed : 0;
}

// ---- settings -------------------------------------------------------------------

Tween& Tween::Delay(float seconds) {
    if (auto c = _core.lock()) {
        c->delay = std::max(seconds, 0.f);
        // The delay is part of the full length, so changing it is announced, as Loops() does for
        // the loop count.
        detail::SpansChanged();
    }
    return *this;
}

Tween& Tween::Eased(Ease ease, float overshoot) {
    if (auto c = _core.lock()) {
        c->ease = ease;
        c->overshoot = overshoot;
        // Drops a curve set earlier, so the order of Curve() and Eased() matters: calling Eased()
        // last leaves only the ease.
        c->curve = nullptr;
    }
    return *this;
}

Tween& Tween::Curve(std::function<float(float)> curve) {
    if (auto c = _core.lock()) c->curve = std::move(curve);
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    if (auto c = _core.lock()) {
        // Any negative count becomes -1, which is endless, and 0 becomes 1: Loops(-5) stores -1,
        // Loops(0) plays once.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
        detail::SpansChanged();
    }
    return *this;
}

Tween& Tween::Relative(bool relative) {
    if (auto c = _core.lock()) c->relative = relative;
    return *this;
}

Tween& Tween::SpeedBased(bool speedBased) {
    if (auto c = _core.lock()) c->speedBased = speedBased;
    return *this;
}

Tween& Tween::IgnoreTimeScale(bool ignore) {
    if (auto c = _core.lock()) c->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::From(float value) {
    SetFrom(_core.lock(), &value, 1);
    return *this;
}

Tween& Tween::From(Vec2 value) {
    const float v[2] = {value.x, value.y};
    SetFrom(_core.lock(), v, 2);
    return *this;
}

Tween& Tween::From(Color value) {
    const float v[4] = {value.r, value.g, value.b, value.a};
    SetFrom(_core.lock(), v, 4);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto c = _core.lock()) c->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = _core.lock()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto c = _core.lock()) c->onStepComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = _core.lock()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto c = _core.lock()) c->onKill = std::move(fn);
    return *this;
}

// ---- sequences --------------------------------------------------------------------

Tween& Tween::Append(Tween t) {
    // The child goes in as a strong pointer; an empty or dead handle passes null.
    if (auto* s = AsSequence(_core.lock())) s->Append(t._core.lock());
    return *this;
}

Tween& Tween::Join(Tween t) {
    if (auto* s = AsSequence(_core.lock())) s->Join(t._core.lock());
    return *this;
}

Tween& Tween::Insert(float at, Tween t) {
    if (auto* s = AsSequence(_core.lock())) s->Insert(at, t._core.lock());
    return *this;
}

Tween& Tween::Prepend(Tween t) {
    if (auto* s = AsSequence(_core.lock())) s->Prepend(t._core.lock());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (auto* s = AsSequence(_core.lock())) s->AppendInterval(seconds);
    return *this;
}

Tween& Tween::PrependInterval(float seconds) {
    if (auto* s = AsSequence(_core.lock())) s->PrependInterval(seconds);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    if (auto* s = AsSequence(_core.lock())) s->AppendCallback(std::move(fn));
    return *this;
}

Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
    if (auto* s = AsSequence(_core.lock())) s->InsertCallback(at, std::move(fn));
    return *this;
}

// ---- free functions -------------------------------------------------------------

Tween Sequence(const Object& owner) {
    auto core = std::make_shared<SequenceCore>();
    core->SetOwner(owner);
    // The returned handle is weak and the local pointer ends here, so the core outlives this call
    // only through what Register keeps.
    detail::Register(core);
    return Tween(core);
}

Tween DelayedCall(const Object& owner, float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // A wait whose every loop ends with the call, so that looping it repeats the call.
    Tween t = Sequence(owner);
    // With a delay of 2 and Loops(3), `fn` runs at about 2, 4 and 6 seconds; OnComplete would run
    // it only once.
    t.AppendInterval(delay).OnStepComplete(std::move(fn)).IgnoreTimeScale(ignoreTimeScale);
    return t;
}

namespace detail {

Tween MakeValueTween(const Object& owner, float duration, std::function<void(float, bool)> step) {
    auto core = std::make_shared<ValueCore>();
    core->SetOwner(owner);
    core->duration = std::max(duration, 0.f);
    // With no components there are no start values for From() to fill; the step function does its
    // own reading and writing.
    core->components = 0;
    core->step = std::move(step);
    Register(core);
    return Tween(core);
}

}  // namespace detail

}  // namespace engine
