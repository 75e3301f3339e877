#pragma once
// The popup of a choose-one offer: a few store items side by side, of which
// the player buys one, and optionally a button that buys them all at once
// (the group's last store item, whose reward becomes the sum of the others).
#include <array>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/asset_loader.h"
#include "liveops/offers/base_offer_popup.h"

namespace game {

class BuyButton;
class OfferBadgeView;
class TimerView;

/// One option: its name, badge, rewards (drawn from the slot look's reward
/// templates, which arrive later) and buy button. Destroyed, it drops a
/// pending template load.
class ChooseOneSlotView : public engine::Node {
public:
    static constexpr engine::Vec2 Size{390, 560};
    ChooseOneSlotView(std::string name, const engine::Layout& layout);
    ~ChooseOneSlotView() override;
    void Init(std::shared_ptr<const ChooseOneOfferData> offer, const sdk::backend::StoreItem& storeItem,
              const QIV::Offers::ChooseOneSlotUI* slotUI);
    BuyButton& GetBuyButton() { return _buyButton; }
    ui::LayoutGroup& ContentLayout() { return _contentLayout; }
    ui::Label& BadgeTitle() { return _badgeTitle; }
    engine::Node& BadgeContainer() { return _badgeContainer; }

private:
    ui::Label& _name;
    ui::LayoutGroup& _contentLayout;
    engine::Node& _badgeContainer;
    ui::Label& _badgeTitle;
    BuyButton& _buyButton;
    const sdk::backend::StoreItem* _storeItem = nullptr;
    std::shared_ptr<const ChooseOneOfferData> _chooseOneOfferData;
    RewardViewsLoader _assetLoader;
};

/// Stays open after a purchase while the offer runs; a purchase that ends it
/// (one is all a choose-one offer sells) closes it. An offer whose time runs
/// out leaves it open, its countdown hidden, until the player closes it.
class ChooseOnePopup : public BaseOfferPopup {
public:
    static constexpr int SlotCount = 2;
    ChooseOnePopup();
    void Init(const OfferPtr& offer, OfferService& offers, OfferPopupService& popups) override;
    void OnStoreItemPurchased(const sdk::backend::StoreItem& item) override;

    ChooseOneSlotView& Slot(int i) { return *_slots[static_cast<size_t>(i)]; }
    /// The slots bound to an option (the rest are hidden).
    int ShownSlots() const { return _shownSlots; }
    BuyButton& UnlockAllButton() { return _unlockAllBuyButton; }
    engine::Node& UnlockAll() { return _unlockAll; }
    ui::Label& Description() { return _description; }
    TimerView& Timer() { return _timerView; }

    /// The rewards of every store item but the last, one entry per item with
    /// its total, in the order each item first occurs.
    static sdk::backend::Reward CombineRewardsExceptLast(const std::vector<const sdk::backend::StoreItem*>& items);

private:
    void BindUnlockAll(const std::vector<const sdk::backend::StoreItem*>& items);

    ui::Label& _description;
    TimerView& _timerView;
    OfferBadgeView& _offerBadgeView;
    std::array<ChooseOneSlotView*, SlotCount> _slots{};
    engine::Node& _unlockAll;
    ui::Label& _unlockAllName;
    ui::LayoutGroup& _unlockAllRewards;
    BuyButton& _unlockAllBuyButton;
    std::shared_ptr<const ChooseOneOfferData> _chooseOneOfferData;
    bool _isUnlockAll = false;
    int _shownSlots = 0;
};

}  // namespace game
