/*
 * Runs a state machine over tweens: each state is a name with a builder, and Play kills the
 * running tween before it starts the next state's. Update first notes whether the current tween
 * has ended, then tries the transitions in the order they were added and takes at most one.
 * Conditions get the animator itself, so they can read parameters and use up triggers. Update does
 * nothing while the state name is empty.
 */
#include "engine/log.h"
#include "engine/ui/widgets.h"

namespace ui {

Animator::Animator(std::string name) : Node(std::move(name), engine::Fill()) {}

// Adding a known name replaces its builder in place; a tween already running from the old builder
// goes on until the next Play.
void Animator::AddState(std::string state, StateBuilder build) {
    for (auto& [name, b] : _states)
        if (name == state) {
            b = std::move(build);
            return;
        }
    _states.emplace_back(std::move(state), std::move(build));
}

void Animator::AddTransition(std::string from, std::string to, std::function<bool(Animator&)> condition, bool atEnd) {
    _transitions.push_back({std::move(from), std::move(to), std::move(condition), atEnd});
}

// Playing the current state restarts it, while an unknown name only logs and leaves the running
// state alone.
void Animator::Play(std::string_view state) {
    for (auto& [name, build] : _states) {
        if (name != state) continue;
        _running.Kill();
        _state = name;
        _ended = false;
        _running = build ? build(*this) : engine::Tween{};
        return;
    }
    engine::log::Warning("Animator " + GetName() + " has no state " + std::string(state));
}

namespace {
template <class V>
auto* FindParam(V& params, std::string_view name) {
    for (auto& p : params)
        if (p.first == name) return &p;
    // The cast gives this null the same pointer type as &p, const or not, which the deduced return
    // type needs. decltype does not evaluate params[0], so an empty list is fine.
    return static_cast<decltype(&params[0])>(nullptr);
}
}  // namespace

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.f : 0.f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParam(_params, name))
        p->second = value;
    else
        _params.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParam(_params, name);
    return p ? p->second : 0.f;
}

// A trigger is either set or not: setting it twice before it is consumed still gives one.
void Animator::SetTrigger(std::string_view name) {
    for (const auto& t : _triggers)
        if (t == name) return;
    _triggers.emplace_back(name);
}

bool Animator::ConsumeTrigger(std::string_view name) {
    for (auto it = _triggers.begin(); it != _triggers.end(); ++it)
        if (*it == name) {
            _triggers.erase(it);
            return true;
        }
    return false;
}

void Animator::RaiseEvent(std::string_view name) { EventCallback.Emit(std::string(name)); }

void Animator::Update(float) {
    if (_state.empty()) return;
    // Once set, _ended stays set until the next Play clears it.
    if (!_ended && (!_running.IsValid() || _running.IsComplete())) _ended = true;
    // The first transition that applies wins; "*" leaves any state.
    for (size_t i = 0; i < _transitions.size(); ++i) {
        const Transition& t = _transitions[i];
        // "*" skips a transition into the current state, which could otherwise restart it on every
        // update. Naming the same state in both places is still allowed.
        if (t.from != _state && (t.from != "*" || t.to == _state)) continue;
        if (t.atEnd && !_ended) continue;
        // Tested last, so a condition that consumes a trigger does so only when the state and end
        // tests have passed.
        if (t.condition && !t.condition(*this)) continue;
        const std::string to = t.to;  // Play may be called from a condition; copy first
        Play(to);
        return;
    }
}

}  // namespace ui
