/*
 * Draws the piggy bank from a current and a target value, once as a side button and once as a
 * dialog. In both, an update turns the two numbers into a bar fraction, a bar text and a
 * full-or-not look, and a target of zero counts as full. The button can also count its bar up over
 * time, which the receiver for flying coins triggers. The views change no saved data: clicks only
 * emit signals for their owner to act on.
 */
#include "menu/piggy_bank/piggy_bank_views.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/home/home_entries.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"

namespace game {

namespace {

constexpr const char* kPiggy = "\U0001F437";

// Maps progress to 0..1 for the bar: 350 of 700 gives 0.5, and 900 of 700 is capped at 1. A target
// of zero or less gives 1 instead of dividing by it.
float Fraction(int value, int target) {
    return target > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(target), 0.f, 1.f) : 1.f;
}

// Caps the shown value at the target, so 900 of 700 reads 700/700. The inner max keeps the clamp's
// upper bound from falling below 0, which std::clamp requires.
std::string BarText(const char* format, int value, int target) {
    return StringExtension::Format(format,
                                   {std::to_string(std::clamp(value, 0, std::max(0, target))), std::to_string(target)});
}

// The idle style keeps the circle but with a fully transparent fill, so one image serves both
// looks.
ui::ShapeStyle Ring(bool ready) {
    ui::ShapeStyle s;
    s.fill = ready ? theme::Gold : theme::Rgb(0, 0);
    s.circle = true;
    return s;
}

}  // namespace

// ---- the side button -----------------------------------------------------------------

PiggyBankButton::PiggyBankButton()
    : SideButton("PiggyBankButton", HomeRail::Left, 10),
      _button(Add<ui::Button>("PiggyBankOpenButton", theme::IconButton, engine::Top(0, {180, 180}))),
      // A gold halo behind the piggy once it is full.
      _ring(_button.Add<ui::Image>("Ring", Ring(false), engine::Fill(18))),
      // The bar leans inwards, clear of the screen edge the button tucks behind.
      _bar(Add<ProgressPill>("Bar", engine::Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {30, -34}, {190, 56}})),
      _notif(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-8, -8}, {56, 56}))) {
    // The ring lies over the button, so it must not catch the press meant for the button.
    _ring.SetRaycastTarget(false);
    _ring.Add<ui::Label>("Piggy", theme::Sized(theme::Body, 96), engine::Fill()).SetText(kPiggy);
    _bar.SetTouchable(false);
    _bar.GetLabel().SetFontSize(theme::TextSmall);
    // The numbers stand right of the fill's round start, which a young bank
    // shows as a lone dot: they never sit on it.
    _bar.GetLabel().SetLayout(engine::Fill(56, 0, 12, 0));
    _notif.SetRaycastTarget(false);
    _notif.Add<ui::Label>("Mark", theme::Number, engine::Fill()).SetText("!");
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
    // The icon state is still empty here, so this first call differs from both looks and sets the
    // ring and the mark to idle.
    SetReadyViewActive(false);
}

// Without a manager the button keeps whatever it showed before.
void PiggyBankButton::UpdateViewByCurrentData(GamePiggyBankManager* piggy) {
    if (piggy) UpdateView(piggy->GetPiggyBankData());
}

void PiggyBankButton::UpdateView(const CycleProgressData& d) {
    SetBarPct(Fraction(d.CurrentValue, d.TargetValue));
    SetBarText(d.CurrentValue, d.TargetValue);
    SetReadyViewActive(d.CurrentValue >= d.TargetValue);
}

// NaN, which a caller dividing 0 by 0 would pass, shows a full bar, in line with how a zero target
// is treated.
void PiggyBankButton::SetBarPct(float fraction) { _bar.SetProgress(std::isnan(fraction) ? 1.f : fraction); }

void PiggyBankButton::SetBarText(int value, int target) {
    _bar.SetText(value >= target ? L10NString("UI/general.full", "FULL").LocalizedValue()
                                 : BarText(BarValueFormat, value, target));
}

// The ring is restyled only when the look changes, because the count-up calls this on every step.
// The mark is set each time.
void PiggyBankButton::SetReadyViewActive(bool ready) {
    const std::string state = ready ? PiggyBankLook::Ready : PiggyBankLook::Idle;
    if (state != _iconState) {
        _iconState = state;
        _ring.SetShape(Ring(ready));
    }
    _notif.SetActive(ready);
}

bool PiggyBankButton::IsNotifActive() const { return _notif.IsActiveSelf(); }

// Drives the bar, the text and the full look together from one interpolated value. The returned
// tween is also kept, so that the next call can stop it.
engine::Tween PiggyBankButton::AnimateBarFromTo(float from, float to, float maximum, float speed) {
    // Stops the running count first; otherwise two tweens would write different values to the same
    // bar.
    _barTween.Kill();
    // Both numbers are divisors below. Without a usable one the bar jumps straight to full and an
    // empty tween is returned.
    if (maximum <= 0 || speed <= 0) {
        SetBarPct(1);
        SetBarText(static_cast<int>(to), static_cast<int>(maximum));
        SetReadyViewActive(true);
        return {};
    }
    // Time follows the share of the bar covered: from 100 to 450 of 700 at speed 1 is half a bar,
    // so 0.5 s. Counting down takes as long as counting up.
    const float duration = std::fabs(to / maximum - from / maximum) / speed;
    const int m = static_cast<int>(maximum);
    _barTween = engine::tween::Progress(*this, duration, [this, from, to, maximum, m](float t) {
        const float v = from + (to - from) * t;
        SetBarPct(std::clamp(v / maximum, 0.f, 1.f));
        // The cast drops the fraction, so 349.9 still reads 349 and a coin shows only once it is
        // fully counted.
        SetBarText(static_cast<int>(v), m);
        SetReadyViewActive(v >= maximum);
    });
    return _barTween;
}

// Swells the ring to 1.18 and back in 0.2 s; the piggy label is its child and scales with it. A
// new twitch replaces a running one and still ends at scale 1, so coins landing quickly don't add
// up.
engine::Tween PiggyBankButton::AnimateTwitch() {
    _twitch.Kill();
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_ring, 1.18f, 0.1f));
    seq.Append(engine::tween::Scale(_ring, 1, 0.1f).Eased(engine::Ease::InSine));
    return _twitch = seq;
}

void PiggyBankButton::SetButtonInteractable(bool value) { _button.SetInteractable(value); }

// ---- the flying coins' target -----------------------------------------------------------

PiggyBankSpawnReceiver::PiggyBankSpawnReceiver(PiggyBankButton& button, GamePiggyBankManager* piggy)
    : Node("PiggyBankSpawnReceiver", engine::Fill()), _button(button), _piggy(piggy) {
    // The node fills its parent, so it must let touches through to what lies beneath.
    SetTouchable(false);
}

// Each call counts from the value last given to SetFromValue, or 0 if there was none, so that
// value has to be set before the coins land. Speed 1 makes a whole bar last one second.
void PiggyBankSpawnReceiver::OnSpawnFlyUpdateValue(int to) {
    if (!_piggy) return;
    _button.AnimateBarFromTo(static_cast<float>(_fromValue), static_cast<float>(to),
                             static_cast<float>(_piggy->GetPiggyBankData().TargetValue), 1);
}

// ---- the dialog ----------------------------------------------------------------------------

PiggyBankPopup::PiggyBankPopup(GamePiggyBankManager* piggy)
    : Popup("PiggyBankPopup"),
      _piggy(piggy),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, -40}, {940, 1160}),
                              L10NString("UI/piggy_bank.title", "Piggy Bank").LocalizedValue())),
      _icon(_frame.Content().Add<ui::Image>("Icon", Ring(false), engine::Top(10, {340, 340}))),
      // A red stamp across the piggy's lower right, tilted as if pressed on.
      _fullMark(
          _icon.Add<ui::Image>("FullMark", theme::Flat(theme::Red, 22), engine::BottomRight({-30, 10}, {220, 84}))),
      _bar(_frame.Content().Add<ProgressPill>("Bar", engine::Top(390, {700, 80}))),
      _descProgressText(_frame.Content().Add<ui::Label>("DescProgress", theme::Body, engine::Top(500, {820, 200}))),
      _descFullText(_frame.Content().Add<ui::Label>("DescFull", theme::Body, engine::Top(500, {820, 200}))),
      _disabledBreakButton(
          _frame.Content().Add<ui::Button>("DisabledBreakButton", theme::GoldButton, engine::Bottom(20, {600, 150}))),
      _breakButton(_frame.Content().Add<ui::Button>("BreakButton", theme::GoldButton, engine::Bottom(20, {600, 150}))) {
    SetContentPanel(_frame);
    _icon.SetRaycastTarget(false);
    // A picture rather than a text: the reward dialog's chest takes it.
    _icon.SetSprite(engine::Sprite::Emoji(kPiggy));
    _fullMark.SetRaycastTarget(false);
    _fullMark.SetRotation(-12);
    _fullMark.Add<ui::Label>("FullText", theme::Sized(theme::Title, theme::TextButton), engine::Fill())
        .SetText(L10NString("UI/general.full", "FULL").LocalizedValue());
    _fullMark.SetActive(false);
    _descProgressText.SetText(
        L10NString("UI/piggy_bank.desc_progress", "Win levels to fill the piggy bank with coins!").LocalizedValue());
    _descFullText.SetText(
        L10NString("UI/piggy_bank.desc_full", "The piggy bank is full! Break it to take every coin.").LocalizedValue());
    // This button shares its place with the real break button and stands in for it while the bank
    // is filling, so it never accepts a press.
    _disabledBreakButton.SetInteractable(false);
    // Gives both buttons their word before any price is known.
    SetPriceTexts("");
    HideThenRaiseOnClick(_frame.GetCloseButton(), CloseClickedCallback);
    // The popup only passes the click on; buying and paying belong to whoever connects to the
    // signal.
    _breakButton.Clicked.Connect(*this, [this] { BreakClickedCallback.Emit(); });
}

void PiggyBankPopup::UpdateViewByCurrentData(const std::string& price) {
    if (_piggy) UpdateView(_piggy->GetPiggyBankData(), price);
}

// Full is decided once here and drives both the layout and the picture, so they cannot disagree.
// At 700 of 700 the bank is already full.
void PiggyBankPopup::UpdateView(const CycleProgressData& d, const std::string& price) {
    SetBarPct(Fraction(d.CurrentValue, d.TargetValue));
    SetBarText(d.CurrentValue, d.TargetValue);
    const bool full = d.CurrentValue >= d.TargetValue;
    SetFullViewActive(full);
    SetIconAnimatorState(full ? PiggyBankLook::Ready : PiggyBankLook::Idle);
    SetPriceTexts(price);
}

void PiggyBankPopup::SetBarPct(float fraction) { _bar.SetProgress(std::isnan(fraction) ? 1.f : fraction); }

// Unlike the side button, this keeps the numbers when full, since the stamp already says so.
void PiggyBankPopup::SetBarText(int value, int target) { _bar.SetText(BarText(BarValueFormat, value, target)); }

bool PiggyBankPopup::IsFullMarkShown() const { return _fullMark.IsActiveSelf(); }

// Swaps two pairs that occupy the same places, the texts and the buttons. Exactly one of each pair
// must be active, or they would overlap.
void PiggyBankPopup::SetFullViewActive(bool full) {
    _descFullText.SetActive(full);
    _breakButton.SetActive(full);
    _descProgressText.SetActive(!full);
    _disabledBreakButton.SetActive(!full);
    _fullMark.SetActive(full);
}

void PiggyBankPopup::SetIconAnimatorState(const std::string& state) {
    // Replaying the current state would restart the picture for nothing.
    if (state == _iconState) return;
    _iconState = state;
    _icon.SetShape(Ring(state == PiggyBankLook::Ready));
}

// Both buttons get the same text, so the label does not change when the bank fills up. With an
// empty price only the word is shown, without trailing spaces.
void PiggyBankPopup::SetPriceTexts(const std::string& price) {
    _price = price;
    const std::string word = L10NString("UI/piggy_bank.break", "Break").LocalizedValue();
    const std::string text = price.empty() ? word : word + "   " + price;
    _breakButton.SetText(text);
    _disabledBreakButton.SetText(text);
}

}  // namespace game
