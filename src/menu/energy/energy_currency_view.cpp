#include "menu/energy/energy_currency_view.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/theme.h"
#include "hub/game_manager.h"
#include "menu/energy/game_energy_manager.h"

namespace game {

EnergyCurrencyView::EnergyCurrencyView(std::string name, const engine::Layout& layout, bool isAutoManage)
    : engine::Node(std::move(name), layout),
      _isAutoManage(isAutoManage),
      _button(Add<ui::Button>("Button", theme::Pill, engine::Fill())),
      _icon(_button.GetFace().Add<ui::Image>("Icon", engine::Sprite::Emoji("\u26A1"), engine::Left(12, {64, 64}))),
      _infinityIcon(_button.GetFace().Add<ui::Image>("Infinity", engine::Sprite::Emoji("\u267E\uFE0F"),
                                                     engine::Left(80, {52, 52}))),
      _qtyText(_button.GetFace().Add<ui::Label>("Qty", theme::Number, engine::Left(76, {56, 72}), "0")),
      _durationText(_button.GetFace().Add<ui::Label>("Duration", theme::Number, engine::Fill(136, 12, 16, 12))),
      _fullText(_button.GetFace().Add<ui::Label>("Full", theme::Number, engine::Fill(136, 12, 16, 12),
                                                 _fullL10N.LocalizedValue())) {
    _icon.SetRaycastTarget(false);
    _infinityIcon.SetRaycastTarget(false);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    SetEternalViewActive(false);
    SetFullTextActive(true);
}

void EnergyCurrencyView::OnEnable() {
    if (!_isAutoManage) return;
    _tickRoutine.Stop();
    _tickRoutine = engine::Start(*this, Tick());
}

void EnergyCurrencyView::OnDisable() { _tickRoutine.Stop(); }

engine::Routine EnergyCurrencyView::Tick() {
    while (!GameManager::Instance()) co_await engine::Seconds(0.1f);
    for (;;) {
        RefreshFromHub();
        co_await engine::Seconds(1.f);
    }
}

void EnergyCurrencyView::RefreshFromHub() {
    auto* hub = GameManager::Instance();
    if (!hub) return;
    const EnergyData& data = hub->EnergyManager().Data;
    if (data.IsEternal()) {
        // The period's time left stands in the countdown's place, never "Full".
        SetEternalViewActive(true);
        SetFullTextActive(false);
        UpdateDuration(data.GetEternalSecondsRemaining());
        return;
    }
    SetEternalViewActive(false);
    auto [energy, start] = data.Recalc();
    SetQty(energy);
    const int32_t remaining = data.GetRefillSecondsRemaining(energy, start);
    SetFullTextActive(remaining < 0);
    if (remaining >= 0) UpdateDuration(remaining);
}

void EnergyCurrencyView::SetEternalViewActive(bool value) {
    _infinityIcon.SetActive(value);
    _qtyText.SetActive(!value);
    Arrange();
}

void EnergyCurrencyView::SetFullTextActive(bool value) {
    _fullText.SetText(_fullL10N.LocalizedValue());
    _fullText.SetActive(value);
    _durationText.SetActive(!value);
    Arrange();
}

void EnergyCurrencyView::SetQty(int value) {
    _qtyText.SetText(std::to_string(value));
    Arrange();
}

void EnergyCurrencyView::UpdateDuration(int64_t seconds) {
    _currentValue = seconds;
    _durationText.SetText(IntExtension::FormatTime(seconds));
    Arrange();
}

void EnergyCurrencyView::Arrange() {
    constexpr float Start = 76, End = 16, Gap = 12, Height = 72, InfinitySize = 52;
    const float room = GetSize().x - Start - End;
    if (room <= 0) return;
    const bool eternal = _infinityIcon.IsActiveSelf();
    ui::Label& word = _fullText.IsActiveSelf() ? _fullText : _durationText;
    const float leadWidth = eternal ? InfinitySize : std::max(Height * 0.5f, _qtyText.PreferredSize().x);
    const float wordWidth = std::max(0.f, std::min(word.PreferredSize().x, room - leadWidth - Gap));
    const float x = Start + std::max(0.f, (room - leadWidth - Gap - wordWidth) * 0.5f);
    _qtyText.SetLayout(engine::Left(x, {leadWidth, Height}));
    _infinityIcon.SetLayout(engine::Left(x, {InfinitySize, InfinitySize}));
    word.SetLayout(engine::Left(x + leadWidth + Gap, {wordWidth, Height}));
}

void EnergyCurrencyView::ImmediateDuration(int64_t seconds) {
    _valueTween.Kill();
    UpdateDuration(seconds);
}

engine::Tween EnergyCurrencyView::AnimateDuration(int64_t seconds, float duration) {
    _valueTween.Kill();
    const double from = static_cast<double>(_currentValue), to = static_cast<double>(seconds);
    const float d = duration >= 0 ? duration : DefValueDuration;
    return _valueTween = engine::tween::Progress(*this, d, [this, from, to](float t) {
               UpdateDuration(static_cast<int64_t>(std::llround(from + (to - from) * t)));
           });
}

engine::Tween EnergyCurrencyView::AnimateShow() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 1, ShowDuration).Eased(engine::Ease::Linear);
}
void EnergyCurrencyView::ImmediateShow() {
    _showHideTween.Kill();
    SetOpacity(1);
}
engine::Tween EnergyCurrencyView::AnimateHide() {
    _showHideTween.Kill();
    return _showHideTween = engine::tween::Fade(*this, 0, HideDuration).Eased(engine::Ease::Linear);
}
void EnergyCurrencyView::ImmediateHide() {
    _showHideTween.Kill();
    SetOpacity(0);
}

engine::Tween EnergyCurrencyView::AnimateTwitch() {
    _twitchTween.Kill(true);
    return _twitchTween = engine::Sequence(*this)
                              .Append(engine::tween::Scale(_icon, TwitchScale, TwitchDuration))
                              .Append(engine::tween::Scale(_icon, 1, TwitchDuration).Eased(engine::Ease::InSine));
}

}  // namespace game
