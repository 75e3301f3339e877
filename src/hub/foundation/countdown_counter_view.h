#pragma once
// What the top bar's time counters (energy, ad-free time) share: a pill
// button that fades in and out as a whole, a twitch of its icon, a count of
// whole seconds from the value shown to a new one, and, with `isAutoManage`,
// a refresh once a second while enabled.
#include <cstdint>
#include <string>

#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/fading_node.h"

namespace game {

/// A press raises `ButtonClickedCallback`. A subclass adds its parts to the
/// button's face, names the icon that twitches and says how a number of
/// seconds reads; with `isAutoManage` it also says when its source is there
/// (polled every 0.1 s) and refreshes from it, first at once, then each second.
class CountdownCounterView : public FadingNode {
public:
    CountdownCounterView(std::string name, const engine::Layout& layout, bool isAutoManage);

    engine::Tween AnimateTwitch();

    int64_t CurrentValue() const { return _currentValue; }
    bool IsSelfUpdating() const { return _selfUpdate.IsRunning(); }
    ui::Button& GetButton() { return _button; }

    engine::Signal<> ButtonClickedCallback;

    float TwitchScale = 1.18f, TwitchDuration = 0.1f;
    float DefValueDuration = 0.45f;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Writes `seconds` into the view; it becomes `CurrentValue`.
    virtual void ShowSeconds(int64_t seconds) = 0;
    virtual engine::Node& TwitchIcon() = 0;
    virtual bool IsSourceReady() const = 0;
    virtual void RefreshFromSource() = 0;

    /// Stops a running count, then shows `seconds`.
    void SetSeconds(int64_t seconds);
    /// Counts from the value shown to `seconds` (whole values); a negative
    /// duration takes `DefValueDuration`.
    engine::Tween CountSeconds(int64_t seconds, float duration);

    int64_t _currentValue = 0;

private:
    engine::Routine SelfUpdate();

    bool _isAutoManage;
    ui::Button& _button;
    engine::Tween _valueTween, _twitchTween;
    engine::RoutineHandle _selfUpdate;
};

}  // namespace game
