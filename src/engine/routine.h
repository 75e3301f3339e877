#pragma once
// Routines: C++20 coroutines driven by the frame loop, owned by an Object and
// destroyed with it. Inside one, `co_await` a wait:
//
//   engine::Routine Blink(ui::Image& dot) {
//       for (;;) { dot.SetActive(!dot.IsActiveSelf()); co_await engine::Seconds(0.5f); }
//   }
//   engine::Start(*this, Blink(_dot));
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/object.h"
#include "engine/tween.h"

namespace engine {

namespace detail {
struct RoutineState;
}

/// The coroutine type. Create it by calling a coroutine function, then hand it
/// to Start(); a Routine that is never started does nothing.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }

    // Awaiting a Routine runs it as a nested step: it starts at once and the
    // awaiting routine goes on when it ends.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

    struct WaitRequest {
        enum class Kind { None, Frame, EndOfFrame, Seconds, Until, Tween } kind = Kind::None;
        double resumeAt = 0;  ///< Seconds: the (scaled or unscaled) time to go on at
        bool unscaled = false;
        long frame = 0;  ///< the frame in which the wait began
        std::function<bool()> condition;
        Tween tween;
    };
    struct promise_type {
        WaitRequest wait;
        Handle parent;
        std::shared_ptr<detail::RoutineState> state;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

private:
    Handle _handle;
};

/// Awaitables. Those holding more than plain numbers have constructors: an
/// aggregate temporary in `co_await` is destroyed twice by some compilers.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits in scaled time unless `unscaled`.
struct Seconds {
    Seconds(float s, bool unscaledTime = false) : seconds(s), unscaled(unscaledTime) {}
    float seconds;
    bool unscaled = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Checked once per frame, after Update.
struct Until {
    explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
/// Waits until the tween completes or is killed.
struct TweenDone {
    explicit TweenDone(Tween t) : tween(std::move(t)) {}
    Tween tween;
    bool await_ready() const { return !tween.IsValid(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Handle of a started routine; stopping a finished one is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<detail::RoutineState> _state;
};

/// Starts the routine; it runs up to its first wait at once, then from the
/// frame loop. It ends when `owner` dies: its frame is dropped before it would
/// go on, so code after a wait never runs against a dead owner.
RoutineHandle Start(const Object& owner, Routine routine);
/// Stops every routine owned by `owner`.
void StopRoutinesOf(const Object& owner);
int LiveRoutineCount();

namespace routines {
/// Frame loop phases: waits for seconds, frames, conditions and tweens go on
/// after Update; end-of-frame waits after LateUpdate.
void RunFrame();
void RunEndOfFrame();
/// Drops every routine (tests).
void Reset();
}  // namespace routines

}  // namespace engine
