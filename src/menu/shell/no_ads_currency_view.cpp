#include "menu/shell/no_ads_currency_view.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"

namespace game {

namespace {
// "No Ads" is short in English but not in every language: it may take two lines.
engine::TextStyle InactiveStyle() {
    engine::TextStyle s = theme::Number;
    s.wrap = true;
    s.lineSpacing = 0.9f;
    return s;
}
}  // namespace

NoAdsCurrencyView::NoAdsCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage)
    : engine::Node(std::move(name), layout),
      IconActiveSprite(engine::Sprite::Named("emoji:\U0001F6AB")),
      IconInactiveSprite(engine::Sprite::Named("emoji:\U0001F4FA")),
      _isAutoManage(isAutoManage),
      _button(Add<ui::Button>("Button", theme::Pill, engine::Fill())),
      _iconImage(_button.GetFace().Add<ui::Image>("Icon", IconInactiveSprite, engine::Left(12, {60, 60}))),
      _durationText(_button.GetFace().Add<ui::Label>("Duration", theme::Number, engine::Fill(78, 8, 16, 8))),
      _inactiveText(_button.GetFace().Add<ui::Label>("Inactive", InactiveStyle(), engine::Fill(78, 4, 16, 4),
                                                     _inactiveL10N.LocalizedValue())) {
    _iconImage.SetRaycastTarget(false);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    ImmediateValue(0);
}

void NoAdsCurrencyView::OnEnable() {
    if (!_isAutoManage) return;
    _routine.Stop();
    _routine = engine::Start(*this, SelfUpdate());
}

void NoAdsCurrencyView::OnDisable() { _routine.Stop(); }

engine::Routine NoAdsCurrencyView::SelfUpdate() {
    while (!GameManager::Instance()) co_await engine::Seconds(0.1f);
    for (;;) {
        if (auto* hub = GameManager::Instance()) UpdateValue(hub->GetNoAdsDurationState().second);
        co_await engine::Seconds(1.f);
    }
}

void NoAdsCurrencyView::UpdateValue(int64_t seconds) {
    _currentValue = seconds;
    const bool active = seconds > 0;
    _iconImage.SetSprite(active ? IconActiveSprite : IconInactiveSprite);
    _durationText.SetActive(active);
    _inactiveText.SetActive(!active);
    if (active) _durationText.SetText(IntExtension::ToPrettyShortTimeString(TimeSpan::FromSeconds(seconds)));
    _inactiveText.SetText(_inactiveL10N.LocalizedValue());
}

void NoAdsCurrencyView::ImmediateValue(int64_t seconds) {
    _valueTween.Kill();
    UpdateValue(seconds);
}

engine::Tween NoAdsCurrencyView::AnimateValue(int64_t seconds, float duration) {
    _valueTween.Kill();
    const double from = static_cast<double>(_currentValue), to = static_cast<double>(seconds);
    const float d = duration >= 0 ? duration : DefValueDuration;
    return _valueTween = engine::tween::Progress(*this, d, [this, from, to](float t) {
               UpdateValue(static_cast<int64_t>(std::llround(from + (to - from) * t)));
           });
}

engine::Tween NoAdsCurrencyView::AnimateShow() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 1, ShowDuration).Eased(engine::Ease::Linear);
}
void NoAdsCurrencyView::ImmediateShow() {
    _showHideTween.Kill();
    SetOpacity(1);
}
engine::Tween NoAdsCurrencyView::AnimateHide() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 0, HideDuration).Eased(engine::Ease::Linear);
}
void NoAdsCurrencyView::ImmediateHide() {
    _showHideTween.Kill();
    SetOpacity(0);
}

engine::Tween NoAdsCurrencyView::AnimateTwitch() {
    _twitchTween.Kill(true);
    return _twitchTween = engine::Sequence(*this)
                              .Append(engine::tween::Scale(_iconImage, TwitchScale, TwitchDuration))
                              .Append(engine::tween::Scale(_iconImage, 1, TwitchDuration).Eased(engine::Ease::InSine));
}

}  // namespace game
