#pragma once
// The daily reward's dialog: the row of gifts with the links between them,
// the time until the row resets, and the claim's flight to the counters.
#include <vector>

#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/reward_collect.h"

namespace game {

class AudioManager;
class CountdownLabel;
class CurrencyView;
class DialogFrame;
class DailyRewardItemView;
class DailyRewardLinkView;
class GameDailyRewardManager;
class SpawnExplodeSpawner;

/// One gift view for every gift the service lists (made again when the
/// list's length changes) and one link fewer. It refreshes itself once a
/// second while shown. It holds no rules: `ItemClickedCallback` gives the
/// index of a touched claimable gift to its owner.
class DailyRewardPopup : public Popup {
public:
    explicit DailyRewardPopup(GameDailyRewardManager* rewards, AudioManager* sounds = nullptr);

    void StartUpdateViewScheduler();
    void StopUpdateViewScheduler();
    bool IsUpdating() const { return _updateViewScheduler.IsValid(); }
    /// Reads the service: with `updateItems` the gifts themselves, always
    /// their states, the links, the cooldown and the reset time.
    void UpdateViewByCurrentData(bool updateItems);
    void SetButtonsInteractable(bool value);
    /// Null outside the views.
    DailyRewardItemView* GetItemView(int index);
    int GetItemIndex(const DailyRewardItemView& view) const;
    int ItemViewCount() const { return static_cast<int>(_itemViews.size()); }
    DailyRewardLinkView* GetLinkView(int index);
    engine::Tween AnimateReward(int index, const std::vector<GameItem>& inventories, const GameItem& gift);
    /// Flying pieces of a gift: coins 3 below 9, else quantity / 3 up to 15;
    /// hammers 2 below 2, the quantity below 10, else 10; 0 for other kinds.
    static int FlyingIconCount(const GameItem& gift);

    engine::Signal<> CloseClickedCallback;
    engine::Signal<int> ItemClickedCallback;

protected:
    void OnPopupPreshow() override;
    void OnPopupPrehide() override;

private:
    /// Makes as many gift views (and links) as there are gifts.
    void BuildItemViews(int count);

    GameDailyRewardManager* _rewards;
    AudioManager* _audioManager;
    /// The counters a gift lands in, over the dialog, and their spawners.
    RewardCounters _counters;
    CurrencyView& _coinView;
    CurrencyView& _hammerView;
    DialogFrame& _frame;
    CountdownLabel& _resetText;
    engine::Node& _list;
    std::vector<DailyRewardItemView*> _itemViews;
    std::vector<DailyRewardLinkView*> _itemLinks;
    SpawnExplodeSpawner& _coinExploder;
    SpawnExplodeSpawner& _hammerExploder;
    engine::Tween _updateViewScheduler;
};

}  // namespace game
