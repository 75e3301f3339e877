#pragma once
// The tween machinery behind the Tween handle. Engine internals.
//
// Time model: a core is played by its parent (the manager for a free tween,
// a sequence for an adopted one) through GotoTime(t), t being seconds since
// it began (its own delay already spent by the parent). One loop lasts
// `duration`; GotoTime fires OnStart once, OnUpdate on every call,
// OnStepComplete at each loop's end and OnComplete at the last.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween.h"

namespace engine::detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // settings
    void SetOwner(const Object& o) {
        _owner = o.GetLife();
        _ownerLife = o.GetLife().get();
    }
    /// The life token of the object the tween ends with.
    const std::weak_ptr<Object::Life>& Owner() const { return _owner; }
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = 1.70158f;
    std::function<float(float)> curve;
    bool relative = false, speedBased = false, ignoreTimeScale = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // state
    TweenCore* parent = nullptr;  // the sequence that adopted it
    long createdFrame = 0;
    float elapsed = 0;  // free tweens: seconds since it was first played, delay included
    int completedLoops = 0;
    bool started = false, paused = false, killed = false, complete = false;
    bool updating = false, pendingComplete = false, completing = false;

    virtual bool IsSequence() const { return false; }
    /// Seconds of one loop.
    virtual float LoopDuration() const { return duration; }
    /// Seconds from its placement to its end, as a parent sees it: all loops
    /// (an endless one counts once), and for a value tween without its delay.
    float SpanInParent() const;
    /// Seconds a parent adds before it (a value tween's delay; a sequence
    /// keeps its delay inside as a wait).
    virtual float PlacementDelay() const { return delay; }

    bool OwnerAlive() const;
    bool ShouldStop() const { return killed || pendingComplete || !OwnerAlive(); }
    bool IsEndless() const { return loops < 0 && !parent; }

    void GotoTime(float t);
    /// Sets the values at `t` without callbacks (rewinds and backward play).
    void Seek(float t);
    /// Jumps to the end with every callback (finite loops only), then marks it killed.
    void CompleteNow();
    /// Marks it (and its children) killed, firing OnKill unless the owner is gone.
    void MarkKilled();
    /// Runs a completion asked for from inside a callback, once its call has returned.
    void Settle();
    /// Plays to the end with callbacks; further completion requests meanwhile are moot.
    void PlayToEnd();
    virtual void ResetLoops();

protected:
    virtual void Begin() {}
    /// Puts the values at loop-local time `t` of loop `loop`.
    virtual void Apply(float t, int loop, bool callbacks) = 0;
    /// A loop has ended and another begins.
    virtual void StartLoop(int loop) {}
    virtual void KillChildren() {}
    void FireStart();

private:
    std::weak_ptr<Object::Life> _owner;
    const Object::Life* _ownerLife = nullptr;  // what `_owner` watches, read while it stands
};

/// A tween of up to four floats between a start (read when it begins) and an end.
class ValueCore : public TweenCore {
public:
    int components = 1;
    float to[4] = {}, from[4] = {}, start[4] = {}, end[4] = {};
    bool hasFrom = false;
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    /// Generic driver (MakeValueTween): called with the eased value; `begin` once first.
    std::function<void(float, bool)> step;
    /// Replaces the straight blend: writes the value at eased `e` (raw progress `p`).
    std::function<void(const ValueCore&, float e, float p, float* out)> shape;
    /// Called when it begins, after the start is read (shakes draw their path here).
    std::function<void(ValueCore&)> prepare;

protected:
    void Begin() override;
    void Apply(float t, int loop, bool callbacks) override;
};

class SequenceCore : public TweenCore {
public:
    struct Item {
        float at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool IsSequence() const override { return true; }
    float LoopDuration() const override;
    float PlacementDelay() const override { return 0; }

    void Append(std::shared_ptr<TweenCore> t);
    void Join(std::shared_ptr<TweenCore> t);
    void Insert(float at, std::shared_ptr<TweenCore> t);
    void Prepend(std::shared_ptr<TweenCore> t);
    void AppendInterval(float s);
    void PrependInterval(float s);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(float at, std::function<void()> fn);
    const std::vector<Item>& Items() const { return _items; }

protected:
    void Apply(float t, int loop, bool callbacks) override;
    void StartLoop(int loop) override;
    void KillChildren() override;

public:
    void ResetLoops() override;

private:
    bool Adopt(const std::shared_ptr<TweenCore>& t);
    void Place(Item item);
    void Shift(float by);
    float _end = 0, _insert = 0, _last = 0;
    std::vector<Item> _items;
    // LoopDuration as last worked out, while no length anywhere has changed
    // since (it is asked several times a frame, down every nested sequence).
    mutable float _loopDuration = 0;
    mutable unsigned long _loopDurationEpoch = 0;
};

/// Says that a tween's length may have changed (its delay, its loops, a speed
/// turned into a duration, a sequence's items), so that the lengths sequences
/// keep are worked out again.
void SpansChanged();
/// Changes with every `SpansChanged`; never 0.
unsigned long SpanEpoch();

/// Adds a free tween to the manager; it plays from the next frame.
void Register(const std::shared_ptr<TweenCore>& core);
/// The manager's frame step.
void UpdateTweens(float dt, float unscaledDt);
void ResetTweens();
/// A small deterministic generator for shakes (reset with the tweens).
float ShakeRandom(float lo, float hi);

}  // namespace engine::detail
