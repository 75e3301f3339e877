/*
 * Builds the wheel button with its progress bar and speech balloon and animates the balloon.
 * `UpdateViewByCurrentData` turns the stored cycle into a bar fraction and a bar text. Showing and
 * hiding the balloon share `_balloonTween`, and the running tween is killed first, so two tweens
 * never pull at its scale together. A press is passed on through `ButtonClickedCallback`.
 */
#include "menu/spin/spin_button.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/home/home_entries.h"
#include "menu/spin/game_spin_manager.h"

namespace game {

SpinButton::SpinButton()
    : SideButton("SpinButton", HomeRail::Right, 10),
      _button(Add<ui::Button>("SpinWheelButton", theme::IconButton, engine::Top(0, {180, 180}), "\U0001F3A1")),
      _bar(Add<ProgressPill>("Bar", engine::Bottom(-34, {190, 56}))),
      // The balloon speaks from the button's left, towards the screen's middle.
      _balloon(Add<ui::Image>("Balloon", theme::Panel,
                              engine::Layout{{0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {-10, 10}, {330, 130}})),
      _balloonText(_balloon.Add<ui::Label>("BalloonText", theme::Sized(theme::Body, theme::TextSmall),
                                           engine::Fill(16, 10, 16, 16))) {
    _button.GetLabel().SetFontSize(96);
    _bar.SetTouchable(false);
    _bar.GetLabel().SetFontSize(theme::TextSmall);
    _balloon.SetTouchable(false);
    // Scale zero is the hidden state; the show tween grows the balloon from here.
    _balloon.SetScale(0);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

engine::Tween SpinButton::AnimateShowBalloon() {
    _balloonTween.Kill();
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_balloon, 1, 0.4f).Eased(engine::Ease::OutBack, 2));
    seq.AppendInterval(BalloonShowDuration);
    seq.Append(engine::tween::Scale(_balloon, 0, 0.3f));
    // Kept so that a later show or hide can cut it short; left alone it runs 0.4 + 4 + 0.3 = 4.7
    // seconds.
    return _balloonTween = seq;
}

void SpinButton::AnimateHideBalloon() {
    _balloonTween.Kill();
    _balloonTween = engine::tween::Scale(_balloon, 0, 0.3f);
}

void SpinButton::ImmediateHideBalloon() {
    _balloonTween.Kill();
    _balloon.SetScale(0);
}

void SpinButton::SetBalloonText(int count) {
    _balloonText.SetText(StringExtension::Format(
        L10NString("UI/spin.balloon.desc", "Win {0} more levels").LocalizedValue(), {std::to_string(count)}));
}

void SpinButton::UpdateViewByCurrentData(GameSpinManager* spin) {
    if (!spin) return;
    const auto& p = spin->GetProgressData();
    // Without a positive target the bar counts as full, which also avoids dividing by zero.
    SetBarPct(p.TargetValue > 0 ? static_cast<float>(p.CurrentValue) / static_cast<float>(p.TargetValue) : 1.f);
    // Wins past the target are not shown: 12 of 10 reads 10/10.
    SetBarText(std::clamp(p.CurrentValue, 0, std::max(0, p.TargetValue)), p.TargetValue);
}

// NaN alone differs from itself, so this test turns it into a full bar.
void SpinButton::SetBarPct(float fraction) { _bar.SetProgress(fraction == fraction ? fraction : 1.f); }

void SpinButton::SetBarText(int value, int target) {
    _bar.SetText(StringExtension::Format(BarValueFormat, {std::to_string(value), std::to_string(target)}));
}

void SpinButton::SetButtonInteractable(bool value) { _button.SetInteractable(value); }

}  // namespace game
