/*
 * Builds and drives the reclaim button of the event town and the dialog it leads to. Neither one
 * grants or pays anything: taps leave as signals, and the owner answers by calling
 * `UpdateButtonView`, `SetData` or `AnimateReclaimIngot`. The button keeps its own countdown,
 * which the owner seeds in seconds and a looping tween lowers through `Tick` while the node is
 * enabled. The dialog locks its buttons when the payoff animation starts and unlocks them the next
 * time it is about to show.
 */
#include "town/new_year/views/reclaim_ingot_views.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/int_extension.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/reward_collect.h"
#include "hub/foundation/spawn_tweener.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"

namespace game {

namespace {

ui::ButtonStyle ReclaimStyle() {
    return theme::Ringed(theme::IconButton, theme::NewYearRed, theme::NewYearRedTop, theme::NewYearRedLip,
                         theme::NewYearGold);
}

// A broken ingot: the ingot greyed, with a crack over it.
void BrokenIngot(engine::Node& parent, const engine::Layout& layout) {
    // The crack is a child of the ingot, so it moves and scales with it. Both ignore raycasts,
    // because the picture also lies on the reclaim button's face and must not take its taps.
    auto& ingot = parent.Add<ui::Image>("BrokenIngot", RewardCollect::CurrencySprite(GameItemType::Ingot), layout);
    ingot.SetColor(theme::ChestClaimed);
    ingot.SetRaycastTarget(false);
    ingot.Add<ui::Image>("Crack", engine::Sprite::Emoji("\U0001F4A5"), engine::TopRight({0, 0}, {64, 64}))
        .SetRaycastTarget(false);
}

// Wrapping is off so that the label and the time each stay on one line of their narrow plate.
engine::TextStyle Small() {
    engine::TextStyle s = theme::Sized(theme::BarNumber, theme::TextSmall);
    s.wrap = false;
    return s;
}

}  // namespace

// ---- button ----------------------------------------------------------------------

ReclaimIngotButton::ReclaimIngotButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _button(Add<ui::Button>("ReclaimIngotButton", ReclaimStyle(), engine::Top(0, {150, 150}))),
      _balloonGO(
          Add<ui::Image>("Hint", theme::Panel, engine::Layout{{0.5f, 1}, {0.5f, 1}, {0, 0}, {-20, 10}, {360, 96}})),
      _notifGO(_button.Add<ui::Image>("Notif", theme::BadgeDot, engine::TopRight({-16, -16}, {60, 60}))),
      _notifText(_notifGO.Add<ui::Label>("Count", theme::Number, engine::Fill())),
      _claimTextGO(Add<ui::Image>("ClaimPlate", theme::Flat(theme::NewYearNight, 26), engine::Top(140, {200, 56}))),
      _cooldownGO(Add<ui::Image>("CooldownPlate", theme::Flat(theme::NewYearNight, 26), engine::Top(140, {200, 56}))),
      _cooldownText(_cooldownGO.Add<ui::Label>("Cooldown", Small(), engine::Fill(6, 0, 6, 0))) {
    // The references above are initialised in the order the header declares them, not in the order
    // written here. `_button` must stay declared before `_notifGO`, and each plate before its
    // text, since the later ones are added to the earlier.
    BrokenIngot(_button.GetFace(), engine::Fill(22));
    _claimTextGO.Add<ui::Label>("Claim", Small(), engine::Fill(6, 0, 6, 0),
                                L10NString("UI/cny_town.reclaim_label", "Reclaim").LocalizedValue());
    // The balloon tells a first-time player what the cracked ingot is for.
    _balloonGO.Add<ui::Label>("HintText", theme::Sized(theme::Body, theme::TextSmall), engine::Fill(14, 6, 14, 6),
                              L10NString("UI/cny_town.reclaim_hint", "Mend your broken ingots!").LocalizedValue());
    // The members are typed as plain nodes but were all created as `ui::Image`, which is what
    // makes this cast valid. A node of another type must not join the list.
    for (engine::Node* n : {&_balloonGO, &_claimTextGO, &_cooldownGO, &_notifGO})
        static_cast<ui::Image*>(n)->SetRaycastTarget(false);
    _notifText.SetFontSize(36);  // large type, which reads on the red badge
    // The claim plate stays active, which matches the initial cooldown of 0, so the button reads
    // as ready until the owner reports otherwise.
    _notifGO.SetActive(false);
    _cooldownGO.SetActive(false);
    _balloonGO.SetActive(false);
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

// The old loop is killed first so that two loops can't run together and count down twice as fast.
// The sequence begins with its interval, hence the direct `Tick` that brings the plates up to date
// at once.
void ReclaimIngotButton::OnEnable() {
    _tickTween.Kill();
    Tick();
    _tickTween =
        engine::Sequence(*this).AppendInterval(1).AppendCallback([this] { Tick(); }).Loops(-1).IgnoreTimeScale();
}

void ReclaimIngotButton::OnDisable() { _tickTween.Kill(); }

// Shows the current value first and then takes one second off. From 3, successive calls show 3, 2
// and 1, and the fourth finds 0 and swaps the cooldown plate for the claim label. Every call costs
// a second, whoever makes it, and the stored value is held at 0 or above.
void ReclaimIngotButton::Tick() {
    const bool cooling = _reclaimCooldown > 0;
    _cooldownGO.SetActive(cooling);
    _claimTextGO.SetActive(!cooling);
    if (cooling) _cooldownText.SetText(IntExtension::FormatTime(_reclaimCooldown));
    _reclaimCooldown = std::max<int64_t>(0, _reclaimCooldown - 1);
}

// With no broken ingots it hides the whole node and leaves the stored cooldown and badge as they
// were. Otherwise `Tick` runs at once so the new time shows without waiting for the loop, which
// leaves the stored value one second below the one on screen.
void ReclaimIngotButton::UpdateButtonView(int ingotCount, int64_t reclaimCooldown) {
    if (ingotCount <= 0) {
        SetActive(false);
        return;
    }
    _reclaimCooldown = reclaimCooldown;
    Tick();
    _notifGO.SetActive(ingotCount > 1);
    _notifText.SetText(std::to_string(ingotCount));
}

void ReclaimIngotButton::SetBalloonActive(bool value) { _balloonGO.SetActive(value); }
// Reads the plate, not the counter, and the two differ during the last second: a tick at 1 shows
// the plate and stores 0, so this is still true while `Cooldown()` already gives 0.
bool ReclaimIngotButton::IsCoolingDown() const { return _cooldownGO.IsActiveSelf(); }
bool ReclaimIngotButton::IsBalloonShown() const { return _balloonGO.IsActiveSelf(); }
bool ReclaimIngotButton::IsNotifShown() const { return _notifGO.IsActiveSelf(); }

// ---- popup -----------------------------------------------------------------------

ReclaimIngotPopup::ReclaimIngotPopup(AudioManager* sounds)
    : Popup("ReclaimIngotPopup"),
      _sounds(sounds),
      _frame(Add<DialogFrame>("Frame", engine::Center({0, 40}, {820, 900}),
                              L10NString("UI/reclaim_ingot_popup.title", "Broken ingots").LocalizedValue())),
      _brokenIngotImage(
          _frame.Content().Add<ui::Image>("BrokenIngotPlace", theme::Flat(theme::Clear), engine::Top(40, {220, 220}))),
      _countText(_frame.Content().Add<ui::Label>("Count", theme::Sized(theme::Body, theme::TextTitle),
                                                 engine::Top(270, {400, 80}))),
      _descText(_frame.Content().Add<ui::Label>(
          "Desc", theme::Body, engine::Top(360, {700, 150}),
          L10NString("UI/reclaim_ingot_popup.desc", "Watch a video to mend broken ingots. You can do it once an hour.")
              .LocalizedValue())),
      _reclaimButton(_frame.Content().Add<PayButton>("Reclaim", PaySide::Advert, engine::Top(560, {620, 140}))),
      _ingotView(Add<CurrencyView>("IngotView", engine::Top(60, {240, 96}),
                                   RewardCollect::CurrencySprite(GameItemType::Ingot))),
      _ingotExploder(Add<SpawnExplodeSpawner>("IngotExploder", RewardCollect::CurrencySprite(GameItemType::Ingot))) {
    // `_frame` has to be declared before the widgets added to its content. The ingot counter and
    // the exploder are added to the popup itself, outside the frame.
    SetContentPanel(_frame);
    _brokenIngotImage.SetRaycastTarget(false);
    BrokenIngot(_brokenIngotImage, engine::Fill());
    _reclaimButton.Pressed.Connect(*this, [this] { ReclaimCallback.Emit(); });
    // The owner hears of the close before the hide animation begins.
    CloseButton().Clicked.Connect(*this, [this] {
        CloseCallback.Emit();
        AnimateHide();
    });
    _ingotView.ImmediateHide();
}

// Dereferences the frame's close button unchecked, so the frame must have one; the constructor
// already depends on it.
ui::Button& ReclaimIngotPopup::CloseButton() { return *_frame.GetCloseButton(); }

// `AnimateReclaimIngot` disables both buttons and doesn't enable them again, so a dialog shown a
// second time relies on this reset.
void ReclaimIngotPopup::OnPopupPreshow() {
    SetButtonsInteractable(true);
    _ingotView.ImmediateHide();
}

// The count is shown as "x3" for 3 broken ingots. `reclaimCount` fills the {0} of the localized
// button text, and the result is also kept for `ReclaimText()`.
void ReclaimIngotPopup::SetData(int brokenIngotCount, int reclaimCount) {
    _countText.SetText(StringExtension::FormatArgs("x{0}", brokenIngotCount));
    _reclaimText = StringExtension::FormatArgs(_reclaimL10N.LocalizedValue(), reclaimCount);
    _reclaimButton.SetOffer(_reclaimText);
}

void ReclaimIngotPopup::SetButtonsInteractable(bool value) {
    _reclaimButton.SetInteractable(value);
    CloseButton().SetInteractable(value);
}

// Both buttons go dead for the whole animation, so neither a second reclaim nor a close can be
// tapped meanwhile. Killing the earlier sequence keeps two runs from driving the same counter.
engine::Tween ReclaimIngotPopup::AnimateReclaimIngot(int initIngotQty, int ingotReward) {
    SetButtonsInteractable(false);
    _reclaimTween.Kill();
    // The counter is hidden and set to the old total before the sequence shows it, so it appears
    // with the amount held before the reward.
    _ingotView.ImmediateHide();
    _ingotView.ImmediateValue(initIngotQty);
    auto seq = engine::Sequence(*this);
    seq.Append(_ingotView.AnimateShow());
    // Only the number of flying sprites is capped, not the sum. With 5 ingots held and a reward of
    // 50, 20 sprites fly while the counter's target is 55.
    seq.Append(SpawnTweener::AnimateSpawnFly(_ingotExploder, std::min(ingotReward, MaxFlyingIngots), _brokenIngotImage,
                                             _ingotView, initIngotQty + ingotReward, _sounds, AudioClipType::CoinSpawn,
                                             AudioClipType::CoinCollect));
    seq.AppendInterval(0.5f);
    // The hide is started from a callback and not appended, so the sequence doesn't wait for the
    // counter to finish hiding.
    seq.AppendCallback([this] { _ingotView.AnimateHide(); });
    _reclaimTween = seq;
    return seq;
}

}  // namespace game
