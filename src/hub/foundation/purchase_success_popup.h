#pragma once
// The dialog that confirms a purchase or a live-ops reward: every received
// item, the currencies flying to their counters, then an OK button.
#include <vector>

#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/reward_collect.h"

namespace game {

class DialogFrame;
class GameItemView;

/// Filled and shown once per grant; a new grant refills it and restarts the
/// show. Item views are made as needed and kept (deactivated) for smaller
/// rewards. An OK tap hides it and then raises `ButtonClickedCallback`.
class PurchaseSuccessPopup : public Popup {
public:
    explicit PurchaseSuccessPopup(std::string name = "PurchaseSuccessPopup", AudioManager* sounds = nullptr);

    void SetData(std::vector<GameItem> inventories, std::vector<GameItem> rewards);
    void UpdateItemViews(const std::vector<GameItem>& items);
    void PrepareItemViews(int count);
    GameItemView* GetItemView(GameItemType type);
    engine::Tween AnimateShow(std::function<void()> onHide = {}) override;
    void ImmediateShow(std::function<void()> onHide = {}) override;
    engine::Tween AnimateCollectReward();

    CurrencyView& CoinView() { return _counters.Coin(); }
    CurrencyView& HammerView() { return _counters.Hammer(); }
    CurrencyView& IngotView() { return _counters.Ingot(); }
    const std::vector<GameItemView*>& ItemViews() const { return _itemViews; }
    ui::Button& OkButton() { return _okButton; }

    engine::Signal<> ButtonClickedCallback;

private:
    AudioManager* _audioManager;
    DialogFrame& _frame;
    engine::Node& _itemList;
    ui::Button& _okButton;
    RewardCounters _counters;
    std::vector<GameItem> _initInventories, _rewards;
    std::vector<GameItemView*> _itemViews;
};

}  // namespace game
