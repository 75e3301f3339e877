#pragma once
// Tweens and sequences, bound to an owner and killed when it dies.
//
// A tween plays by itself from the next frame unless a sequence adopts it. It
// reads its start value when it begins (after its delay). Handles are weak and
// stay safe after the tween has died.
//
// Default ease OutQuad. Callbacks run in the order OnStart (once, when it
// begins), OnUpdate (every frame), OnStepComplete (each loop), OnComplete,
// OnKill (when it dies by Kill or by completing; not when its owner dies,
// since its callbacks would reach a dead object). A callback may kill or
// complete any tween, its own included, and make new ones.
//
// Sequence timing: a sequence keeps an end time and an insert time.
//  - Append(t): placed at end + t's delay; that becomes the insert time; the
//    end moves to t's end when later.
//  - Join(t): placed at insert + t's delay; that becomes the insert time; the
//    end moves likewise.
//  - Insert(at, t): placed at `at` + t's delay (insert time becomes that).
//  - AppendInterval(s): insert time = end; end += s.
//  - AppendCallback(f): placed at end; insert time = end.
//  - Prepend(t) / PrependInterval(s): everything already placed moves later.
//  - A sequence's own Delay() becomes a wait at its start (part of each loop).
//  - Callbacks and children run in order of their place; playing a yoyo
//    sequence backward sets values only.
#include <functional>
#include <memory>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Node;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash
};
/// Eased progress for t in 0..1. `overshoot` applies to the Back curves.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f);

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
class TweenCore;
}

/// Handle to a tween or a sequence. Default-constructed handles are empty;
/// every operation on an empty or dead handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core);

    bool IsValid() const;    ///< alive (not killed, not finished and dropped)
    bool IsPlaying() const;  ///< alive and not paused
    bool IsComplete() const;
    /// Stops it where it stands. With `complete`, first jumps to its end and
    /// runs its completion callbacks. Safe from inside its own callbacks.
    void Kill(bool complete = false);
    /// Jumps to the end (all loops of a finite tween) and runs its callbacks.
    void Complete();
    void Pause();
    void Play();
    void Restart();
    /// Seconds of one loop, without the delay.
    float Duration() const;
    /// Seconds of all loops plus the delay; infinite loops count once.
    float FullDuration() const;
    /// Seconds played of a free tween, its delay included.
    float Elapsed() const;

    // ---- settings (return *this so they chain) ---------------------------
    Tween& Delay(float seconds);
    Tween& Eased(Ease ease, float overshoot = 1.70158f);
    Tween& Curve(std::function<float(float)> curve);
    /// Loops: -1 is endless. A zero-length endless loop runs its step once per frame at most.
    /// Inside a sequence an endless tween plays once.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    /// The target value is added to the start value.
    Tween& Relative(bool relative = true);
    /// The duration argument was a speed (units per second).
    Tween& SpeedBased(bool speedBased = true);
    Tween& IgnoreTimeScale(bool ignore = true);
    /// Plays from this value to the tween's target instead of from the value
    /// read when it begins. The target jumps to it at once, so nothing shows
    /// the old value meanwhile. A float fills every component of a vector.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Color value);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- sequences (only on a handle made by Sequence()) ------------------
    Tween& Append(Tween t);
    Tween& Join(Tween t);
    Tween& Insert(float at, Tween t);
    Tween& Prepend(Tween t);
    Tween& AppendInterval(float seconds);
    Tween& PrependInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);
    Tween& InsertCallback(float at, std::function<void()> fn);

    detail::TweenCore* GetCore() const;
    bool operator==(const Tween& o) const { return GetCore() == o.GetCore(); }

private:
    std::weak_ptr<detail::TweenCore> _core;
};

/// An empty sequence owned by `owner`; it may stay empty and may be extended
/// after it is returned.
Tween Sequence(const Object& owner);
/// Calls `fn` after `delay` seconds unless `owner` dies first.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> fn, bool ignoreTimeScale = false);
/// Kills every free tween bound to `owner` (with `complete`, jumps them to their ends).
int KillTweensOf(const Object& owner, bool complete = false);
/// Live tween count (for the soak statistics).
int LiveTweenCount();

namespace detail {
/// A value tween, type-erased for the handle. Game code uses the factories below.
/// `step(eased, true)` runs once when it begins (read start values there),
/// then `step(eased, false)` on every frame.
Tween MakeValueTween(const Object& owner, float duration, std::function<void(float eased, bool begin)> step);
}  // namespace detail

/// Factories. Each binds the tween to its target node (or the given owner).
namespace tween {

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Generic tweens over a getter and setter.
Tween Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween Int(const Object& owner, std::function<int()> get, std::function<void(int)> set, int to, float duration);
Tween Vector(const Object& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
Tween Colour(const Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
/// A 0..1 driver: `fn(progress)` every frame.
Tween Progress(const Object& owner, float duration, std::function<void(float)> fn);

Tween Move(Node& node, Vec2 worldTo, float duration);       ///< world position
Tween LocalMove(Node& node, Vec2 localTo, float duration);  ///< pivot in parent space
Tween AnchorMove(Node& node, Vec2 anchoredTo, float duration);
Tween AnchorMoveX(Node& node, float x, float duration);
Tween AnchorMoveY(Node& node, float y, float duration);
Tween Size(Node& node, Vec2 sizeDeltaTo, float duration);
Tween Scale(Node& node, float to, float duration);
Tween Scale(Node& node, Vec2 to, float duration);
Tween Rotate(Node& node, float degreesTo, float duration);
Tween Turn(Node& node, float degreesTo, float duration);  ///< about the vertical axis
Tween Fade(Node& node, float opacityTo, float duration);  ///< group opacity
Tween ShakePosition(Node& node, float duration, Vec2 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, float duration, float strength, int vibrato = 10);
Tween ShakeRotation(Node& node, float duration, float strength, int vibrato = 10);
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float punch, float duration, int vibrato = 10, float elasticity = 1);
/// Jumps to a world position along arcs of height `power` (world units).
Tween Jump(Node& node, Vec2 worldTo, float power, int jumps, float duration);
Tween LocalJump(Node& node, Vec2 localTo, float power, int jumps, float duration);

}  // namespace tween

}  // namespace engine
