/*
 * Draws the parts of the daily reward: a gift's plate, the bar that links two gifts and the home
 * screen's side button. The views decide nothing about claims; callers push in a state, an item or
 * a text, and touches go out through signals. Refreshing a gift's state sets which of its parts
 * show and resets their scale, while the two animations only move between such looks. The owner
 * should therefore set the new state once an animation has ended.
 */
#include "menu/daily_reward/daily_reward_views.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/game_item_view.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/pay_button.h"
#include "hub/foundation/string_extension.h"
#include "hub/foundation/theme.h"
#include "menu/home/home_entries.h"

namespace game {

namespace {
// Cream with a gold edge for an unlocked gift, shaded with a grey one otherwise.
ui::ShapeStyle FrameStyle(bool active) {
    ui::ShapeStyle s = theme::Flat(active ? theme::Cream : theme::CreamShade, 28);
    s.stroke = active ? theme::Gold : theme::Disabled;
    s.strokeWidth = 6;
    return s;
}
}  // namespace

// ---- one gift ----------------------------------------------------------------------

DailyRewardItemView::DailyRewardItemView(std::string name, const engine::Layout& layout, int index)
    : Node(std::move(name), layout),
      _frameImage(Add<ui::Image>("Frame", FrameStyle(false), engine::Fill())),
      _dayText(
          _frameImage
              .Add<ui::Image>("Number",
                              ui::ShapeStyle{theme::NightDeep, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, true},
                              engine::Left(30, {84, 84}))
              .Add<ui::Label>("NumberText", theme::Number, engine::Fill())),
      _itemView(
          _frameImage.Add<GameItemView>("Item", engine::Layout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {150, 0}, {230, 130}})),
      _claimedText(_frameImage.Add<ui::Label>("Claimed", theme::Sized(theme::Body, theme::TextButton),
                                              engine::Right(30, {330, 110}))),
      _claimButton(_frameImage.Add<PayButton>("ClaimButton", PaySide::Free, engine::Right(24, {330, 116}))),
      _lockedButton(
          _frameImage.Add<ui::Button>("LockedButton", theme::GoldButton, engine::Right(24, {330, 116}), "\U0001F512")),
      _cooldownGO(
          _frameImage.Add<ui::Image>("Cooldown", theme::Flat(theme::NightDeep, 28), engine::Right(24, {330, 100}))),
      _cooldownText(_cooldownGO.Add<ui::Label>("CooldownText", theme::Number, engine::Fill(10, 0, 10, 0))) {
    // The frame, number and item let touches through, which leaves the claim button as the part of
    // the plate that answers.
    _frameImage.SetRaycastTarget(false);
    // Its place in the row, which opens from the first gift down.
    _dayText.SetText(std::to_string(index + 1));
    // The label sits inside the round badge, so its parent is the node to make untouchable.
    if (engine::Node* badge = _dayText.GetParent()) badge->SetTouchable(false);
    _itemView.SetTouchable(false);
    // The amount reads beside the icon rather than under it, in a low row.
    _itemView.IconImage().SetLayout(engine::Left(0, {110, 110}));
    _itemView.GetText().SetLayout(engine::Fill(116, 0, 0, 0));
    _claimedText.SetText("\u2714\uFE0F " + L10NString("UI/daily_reward.claimed", "Claimed").LocalizedValue());
    // The lock is a button for its looks only and never takes a press.
    _lockedButton.SetInteractable(false);
    _cooldownGO.SetTouchable(false);
    // Starts as a free, locked gift, so the view is whole before its first refresh; the state is
    // then Locked and no longer the field's initial None.
    SetClaimRVIconEnabled(false);
    _claimButton.Pressed.Connect(*this, [this] { ButtonClickedCallback.Emit(*this); });
    UpdateItemStateView(DailyRewardItemState::Locked);
}

// The claimed text, claim button, lock and cooldown plate share the right end of the plate, so at
// most one may show. A state outside the four, such as None, hides them all.
void DailyRewardItemView::UpdateItemStateView(DailyRewardItemState state) {
    _state = state;
    const bool unlocked = IsUnlocked(state);
    _frameImage.SetShape(FrameStyle(unlocked));
    _claimedText.SetActive(state == DailyRewardItemState::Claimed);
    _claimButton.SetActive(state == DailyRewardItemState::Claimable);
    _lockedButton.SetActive(state == DailyRewardItemState::Locked);
    _cooldownGO.SetActive(state == DailyRewardItemState::Cooldown);
    // The animations leave the part they replace at scale 0. Without this reset, a claim button
    // shrunk by one claim would still be invisible when the gift is claimable again.
    _claimedText.SetScale(1);
    _claimButton.SetScale(1);
    _lockedButton.SetScale(1);
}

void DailyRewardItemView::SetItemView(const GameItem& item) { _itemView.UpdateView(item); }

// Sets only how the button looks; whether an advert is really needed is decided by the reward
// service.
void DailyRewardItemView::SetClaimRVIconEnabled(bool value) {
    _claimButton.SetSide(value ? PaySide::Advert : PaySide::Free);
    // The price alone ("Free", or a film and "Free"): a longer text would
    // shrink below the size at which white reads on green.
    _claimButton.SetOffer("");
}

// Touches the claim button alone, as the lock must stay without a press.
void DailyRewardItemView::SetButtonInteractable(bool value) { _claimButton.SetInteractable(value); }

void DailyRewardItemView::SetCooldownText(const std::string& text) { _cooldownText.SetText(text); }

const std::string& DailyRewardItemView::CooldownText() const { return _cooldownText.GetText(); }

// Shrinks the claim button over 0.4 s while the claimed text pops up from 0.25 s to 0.75 s,
// overshooting a little. The stored state does not change here, and a refresh that still says
// Claimable would hide the text again midway.
engine::Tween DailyRewardItemView::AnimateToClaimed() {
    _claimedText.SetActive(true);
    // Set to 0 before the sequence starts, or the text would flash at full size during its delay.
    _claimedText.SetScale(0);
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_claimButton, 0, 0.4f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(_claimedText, 1, 0.5f).Eased(engine::Ease::OutBack, 2).Delay(0.25f));
    return seq;
}

// The same exchange from lock to claim button, with a stronger overshoot. The lock stays active at
// scale 0 until the next UpdateItemStateView hides it.
engine::Tween DailyRewardItemView::AnimateToClaimable() {
    _claimButton.SetActive(true);
    _claimButton.SetScale(0);
    auto seq = engine::Sequence(*this);
    seq.Append(engine::tween::Scale(_lockedButton, 0, 0.4f).Eased(engine::Ease::Linear));
    seq.Join(engine::tween::Scale(_claimButton, 1, 0.5f).Eased(engine::Ease::OutBack, 2.5f).Delay(0.25f));
    return seq;
}

// ---- the link ------------------------------------------------------------------------

DailyRewardLinkView::DailyRewardLinkView(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _activeGO(Add<ui::Image>("Active", theme::Flat(theme::Green, 8), engine::Fill())),
      _inactiveGO(Add<ui::Image>("Inactive", theme::Flat(theme::Disabled, 8), engine::Fill())) {
    SetTouchable(false);
    SetLinkActive(false);
}

// Both bars fill the same place, so one is switched on as the other goes off.
void DailyRewardLinkView::SetLinkActive(bool value) {
    _active = value;
    _activeGO.SetActive(value);
    _inactiveGO.SetActive(!value);
}

// ---- the side button ------------------------------------------------------------------

DailyRewardButton::DailyRewardButton()
    : SideButton("DailyRewardButton", HomeRail::Right, 10),
      _button(Add<ui::Button>("DailyRewardOpenButton", theme::IconButton, engine::Top(0, {180, 180}), "\U0001F381")),
      _notif(Add<ui::Image>("Notif", theme::BadgeDot, engine::TopLeft({-8, -8}, {56, 56}))) {
    _button.GetLabel().SetFontSize(96);
    // The dot overlaps the button's corner and must not swallow touches meant for it.
    _notif.SetRaycastTarget(false);
    _notif.Add<ui::Label>("Mark", theme::Number, engine::Fill()).SetText("!");
    // Passes the press on as the view's own signal, so the owner need not know the inner button.
    _button.Clicked.Connect(*this, [this] { ButtonClickedCallback.Emit(); });
}

void DailyRewardButton::SetNotifActive(bool value) { _notif.SetActive(value); }
bool DailyRewardButton::IsNotifActive() const { return _notif.IsActiveSelf(); }
void DailyRewardButton::SetButtonInteractable(bool value) { _button.SetInteractable(value); }

}  // namespace game
