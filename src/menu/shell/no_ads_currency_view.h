#pragma once
// The counter of the ad-free time bought through the offers, in the menu's
// top bar. It keeps itself current once a second while it is enabled; a
// press raises `ButtonClickedCallback` (the menu opens the pop-up shop).
#include <cstdint>
#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/l10n_string.h"

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

namespace game {

class NoAdsCurrencyView : public engine::Node {
public:
    NoAdsCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage = true);

    engine::Tween AnimateShow();
    void ImmediateShow();
    engine::Tween AnimateHide();
    void ImmediateHide();
    /// Counts whole seconds from the shown value to `seconds`.
    engine::Tween AnimateValue(int64_t seconds, float duration = -1);
    engine::Tween AnimateValue(TimeSpan span, float duration = -1) {
        return AnimateValue(static_cast<int64_t>(span.TotalSeconds()), duration);
    }
    /// Shows a value: a time span counts as its whole seconds.
    void UpdateValue(int64_t seconds);
    void UpdateValue(TimeSpan span) { UpdateValue(static_cast<int64_t>(span.TotalSeconds())); }
    /// Stops a running count and shows the value.
    void ImmediateValue(int64_t seconds);
    engine::Tween AnimateTwitch();

    int64_t CurrentValue() const { return _currentValue; }
    bool IsSelfUpdating() const { return _routine.IsRunning(); }
    ui::Image& IconImage() { return _iconImage; }
    ui::Label& DurationText() { return _durationText; }
    ui::Label& InactiveText() { return _inactiveText; }
    ui::Button& GetButton() { return _button; }

    engine::Signal<> ButtonClickedCallback;

    engine::Sprite IconActiveSprite, IconInactiveSprite;
    float TwitchScale = 1.18f, TwitchDuration = 0.1f;
    float ShowDuration = 0.35f, HideDuration = 0.35f, DefValueDuration = 0.45f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SelfUpdate();

    bool _isAutoManage;
    L10NString _inactiveL10N{"UI/menu.no_ads", "No Ads"};
    ui::Button& _button;
    ui::Image& _iconImage;
    ui::Label& _durationText;
    ui::Label& _inactiveText;
    engine::Tween _showHideTween, _valueTween, _twitchTween;
    engine::RoutineHandle _routine;
    int64_t _currentValue = 0;
};

}  // namespace game
