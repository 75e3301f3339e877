/*
 * Runs coroutines as routines that pause and go on with the frame loop. Start ties a coroutine to
 * an owner and runs it to its first wait; that wait is recorded in the promise of the innermost
 * coroutine. RunFrame and RunEndOfFrame then walk one shared list, resume what is due and drop
 * what has finished, was stopped or lost its owner. Nested coroutines share the root's state,
 * whose `current` follows whichever one is waiting.
 */
#include "engine/routine.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/time.h"

namespace engine {

namespace detail {

// The state and the root frame keep each other in being: the promise holds a shared pointer to
// this state, and the state holds the handle. Drop breaks that loop, so whoever calls it must hold
// a shared pointer of its own.
struct RoutineState {
    std::weak_ptr<Object::Life> owner;
    Routine::Handle root;
    Routine::Handle current;  // the innermost routine: the one that waits
    bool running = false, stopped = false;

    bool OwnerAlive() const {
        auto life = owner.lock();
        return life && life->object;
    }
    bool Finished() const { return !root || root.done(); }
    void Drop() {
        if (root) root.destroy();  // nested routines are owned by their parents' frames
        root = {};
        current = {};
    }
};

}  // namespace detail

using detail::RoutineState;
using Kind = Routine::WaitRequest::Kind;

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> list;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state->current) return;
    state->running = true;
    // Clears the old request first, which also releases the condition or tween it held.
    state->current.promise().wait = {};
    state->current.resume();
    state->running = false;
    if (state->stopped || state->Finished()) {
        state->stopped = true;
        state->Drop();
    }
}

Routine::WaitRequest& BeginWait(Routine::Handle h, Kind kind) {
    auto& wait = h.promise().wait;
    wait = {};
    wait.kind = kind;
    wait.frame = time::FrameCount();
    // Later passes resume `current`, so a wait inside a nested routine must put the nested handle
    // here, not the root.
    if (auto& state = h.promise().state) state->current = h;
    return wait;
}

bool IsDue(const Routine::WaitRequest& w) {
    switch (w.kind) {
        case Kind::None:
            return true;
        case Kind::Frame:
            return time::FrameCount() > w.frame;
        case Kind::Seconds:
            // The small margin absorbs rounding: a wait due at 2.5 goes on at 2.4999995 instead of
            // a frame later.
            return (w.unscaled ? time::UnscaledTime() : time::Time()) >= w.resumeAt - 1e-6;
        case Kind::Until:
            return time::FrameCount() > w.frame && (!w.condition || w.condition());
        case Kind::Tween:
            return !w.tween.IsValid() || w.tween.IsComplete();
        // RunEndOfFrame picks these by kind and does not ask here.
        case Kind::EndOfFrame:
            return false;
    }
    return true;
}

template <class Due>
void Pass(Due&& due) {
    auto& list = S().list;
    const size_t n = list.size();  // routines started meanwhile wait for the next pass
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a resumed routine may call Start, and the list may then move
        // its elements.
        auto state = list[i];
        if (state->stopped || !state->current) continue;
        if (!state->OwnerAlive()) {
            state->stopped = true;
            state->Drop();
            continue;
        }
        if (due(state->current.promise().wait)) Resume(state);
    }
    std::erase_if(list, [](const auto& s) { return s->stopped || !s->root; });
}

}  // namespace

// ---- the coroutine type ------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& child = _handle.promise();
    child.parent = parent;
    child.state = parent.promise().state;
    // The child inherits the state before it runs, so its own waits can register.
    if (child.state) child.state->current = _handle;
    return _handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        // Returning the parent resumes it directly, within the same pass.
        if (p.state) p.state->current = p.parent;
        return p.parent;
    }
    if (p.state) p.state->current = {};
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // Game code throws nothing; a stray exception ends this routine only.
    try {
        // Rethrown only to learn its type. The coroutine then ends as usual, so a parent awaiting
        // it goes on.
        throw;
    } catch (const std::exception& e) {
        log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        log::Error("Routine stopped by an exception");
    }
}

// ---- awaitables ---------------------------------------------------------------------

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, Kind::Frame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { BeginWait(h, Kind::EndOfFrame); }

void Seconds::await_suspend(Routine::Handle h) const {
    auto& w = BeginWait(h, Kind::Seconds);
    w.unscaled = unscaled;
    // Counted from the moment the wait begins: 0.5 seconds asked at 2.04 ends at 2.54, so repeated
    // waits drift by each frame's overshoot.
    w.resumeAt = (unscaled ? time::UnscaledTime() : time::Time()) + seconds;
}

void Until::await_suspend(Routine::Handle h) const { BeginWait(h, Kind::Until).condition = condition; }

void TweenDone::await_suspend(Routine::Handle h) const { BeginWait(h, Kind::Tween).tween = tween; }

// ---- handles and the scheduler ---------------------------------------------------------

void RoutineHandle::Stop() {
    auto state = _state.lock();
    if (!state || state->stopped) return;
    state->stopped = true;
    if (!state->running) state->Drop();  // a running one is dropped when it next waits
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->stopped && !state->Finished() && state->OwnerAlive();
}

RoutineHandle Start(const Object& owner, Routine routine) {
    // Takes the frame from `routine`, whose destructor would otherwise destroy it on return.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner.GetLife();
    state->root = h;
    state->current = h;
    h.promise().state = state;
    if (!state->OwnerAlive()) {
        state->Drop();
        return {};
    }
    // Listed before its first run, so StopRoutinesOf called from its own body finds it.
    S().list.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void StopRoutinesOf(const Object& owner) {
    const auto& life = owner.GetLife();
    for (auto& state : S().list) {
        // Neither ordered before the other means the same life; this needs no lock and holds for
        // expired ones too.
        if (state->owner.owner_before(life) || life.owner_before(state->owner)) continue;
        RoutineHandle(state).Stop();
    }
}

int LiveRoutineCount() {
    int n = 0;
    for (auto& state : S().list)
        if (!state->stopped && !state->Finished() && state->OwnerAlive()) ++n;
    return n;
}

namespace routines {

void RunFrame() {
    Pass([](const Routine::WaitRequest& w) { return w.kind != Kind::EndOfFrame && IsDue(w); });
}

void RunEndOfFrame() {
    Pass([](const Routine::WaitRequest& w) { return w.kind == Kind::EndOfFrame; });
}

void Reset() {
    // Emptied first, so destructors run by Drop that start routines do not change the list being
    // walked.
    auto list = std::move(S().list);
    S().list.clear();
    for (auto& state : list) {
        state->stopped = true;
        if (!state->running) state->Drop();
    }
}

}  // namespace routines

}  // namespace engine
