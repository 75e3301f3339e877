#pragma once
// The daily reward's small views: one gift of the row with its claim states,
// the link between two neighbouring gifts, and the home screen's side button.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "menu/daily_reward/daily_reward_data.h"
#include "menu/home/side_button.h"

namespace game {

class GameItemView;
class PayButton;

/// One gift: its item, and exactly one of the claim button (claimable), the
/// lock (locked), the cooldown (waiting for its hour) and the claimed mark.
class DailyRewardItemView : public engine::Node {
public:
    DailyRewardItemView(std::string name, const engine::Layout& layout, int index);
    void UpdateItemStateView(DailyRewardItemState state);
    DailyRewardItemState State() const { return _state; }
    void SetItemView(const GameItem& item);
    /// The claim button's side: an advert, or free.
    void SetClaimRVIconEnabled(bool value);
    void SetButtonInteractable(bool value);
    /// The time left on the cooldown plate, as the popup's refresh writes it.
    void SetCooldownText(const std::string& text);
    const std::string& CooldownText() const;
    engine::Tween AnimateToClaimed();
    engine::Tween AnimateToClaimable();

    GameItemView& ItemView() { return _itemView; }
    PayButton& ClaimButton() { return _claimButton; }
    engine::Signal<DailyRewardItemView&> ButtonClickedCallback;

private:
    ui::Image& _frameImage;
    ui::Label& _dayText;
    GameItemView& _itemView;
    ui::Label& _claimedText;
    PayButton& _claimButton;
    ui::Button& _lockedButton;
    engine::Node& _cooldownGO;
    ui::Label& _cooldownText;
    DailyRewardItemState _state = DailyRewardItemState::None;
};

/// The short bar between gift i and gift i + 1: lit once gift i + 1 is open.
class DailyRewardLinkView : public engine::Node {
public:
    DailyRewardLinkView(std::string name, const engine::Layout& layout);
    void SetLinkActive(bool value);
    bool IsLinkActive() const { return _active; }

private:
    ui::Image& _activeGO;
    ui::Image& _inactiveGO;
    bool _active = false;
};

/// The side button on the right rail, with a dot while a gift waits.
class DailyRewardButton : public SideButton {
public:
    DailyRewardButton();
    void SetNotifActive(bool value);
    bool IsNotifActive() const;
    void SetButtonInteractable(bool value);
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
    ui::Image& _notif;
};

}  // namespace game
