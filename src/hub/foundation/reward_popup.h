#pragma once
// The chest-opening dialog: the chest flies from the screen's chest image into
// the dialog, shakes open with a burst, the items pop out and the currencies
// among them fly to their counters. The owner grants the items itself and
// uses the popup only to show them.
#include <functional>
#include <vector>

#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/reward_collect.h"

namespace game {

class DialogFrame;
class GameItemView;

/// Chest dialog. `SetData` before each `AnimateShow`. A confirm tap hides it
/// and then raises `ConfirmClickedCallback`; a double tap only runs the
/// owner's double action (the dialog stays; the owner grants again and
/// replays `AnimateCollectReward`).
class RewardPopup : public Popup {
public:
    static constexpr const char* AnimParamIsOpen = "IsOpen";
    static constexpr const char* AnimNameIdle = "Idle";
    static constexpr int ItemViewCount = 4;

    explicit RewardPopup(std::string name = "RewardPopup", AudioManager* sounds = nullptr);

    /// The chest starts exactly over `chestImage`; counters show `inventories`.
    void SetData(const ui::Image& chestImage, std::vector<GameItem> inventories, std::vector<GameItem> rewards,
                 std::function<void()> onDouble = {});
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    void ImmediateShow(std::function<void()> onHide = {}) override;
    engine::Tween AnimateCollectReward();
    /// Each item view of a kind in `rewards` shows that list's first item of its kind.
    void RefreshRewardItemViews(const std::vector<GameItem>& rewards);
    void SetButtonsInteractable(bool value);

    CurrencyView& CoinView() { return _counters.Coin(); }
    CurrencyView& HammerView() { return _counters.Hammer(); }
    CurrencyView& IngotView() { return _counters.Ingot(); }
    const std::vector<GameItemView*>& ItemViews() const { return _itemViews; }
    ui::Button& ConfirmButton() { return _confirmButton; }
    ui::Button& DoubleButton() { return _doubleButton; }
    /// The chest that flies in and opens.
    const ui::Image& ChestIcon() const { return _chestIcon; }

    engine::Signal<> ConfirmClickedCallback;

private:
    void SetStage(engine::Node& stage, float opacity, bool interactive);

    AudioManager* _audioManager;
    DialogFrame& _frame;
    engine::Node& _closedStage;
    engine::Node& _chestPlace;
    engine::Node& _openedStage;
    engine::Node& _itemList;
    std::vector<GameItemView*> _itemViews;
    ui::Button& _confirmButton;
    ui::Button& _doubleButton;
    RewardCounters _counters;
    ui::Image& _chestIcon;
    ui::Particles& _burst;
    engine::Tween _chestShake;
    std::vector<GameItem> _inventories, _rewards;
    std::function<void()> _onDouble;
};

}  // namespace game
