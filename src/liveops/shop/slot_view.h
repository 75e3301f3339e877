#pragma once
// The views of what the back end sells: a slot card (a shop slot, or a
// time-limited offer shown as a slot, a banner or a popup's body), the card
// of a chain offer in the shop (which opens the offer's popup), and one
// reward inside a card. Views are made from the back end's templates by name
// (`MakeShopTemplate`); a part whose picture the back end does not name still
// reads, from the item's own icon.
#include <functional>
#include <memory>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "engine/ui/widgets.h"
#include "liveops/asset_loader.h"
#include "liveops/offer_data.h"

namespace game {

class BuyButton;
class OfferBadgeView;
class ShopSlotBadgeView;
class TimerView;

/// One reward: its icon and count ("500", "x3", "7 days").
class RewardView : public engine::Node {
public:
    RewardView(std::string name = "RewardCell", const engine::Layout& layout = engine::Center({94, 98}));
    void Init(const sdk::backend::ItemWithAmount& item, const QIV::Shop::ItemUI* overrideInfo);
    ui::Label& Text() { return _text; }
    ui::Image& Icon() { return _icon; }

private:
    ui::Image& _background;
    ui::Image& _icon;
    ui::Label& _text;
};

/// Empties `row` and puts one `RewardView` per reward item in it, each from
/// the item's own icon.
void FillRewardViews(engine::Node& row, const sdk::backend::Reward& reward);
/// Calls off `loader`'s load and empties `row`. When `look` names templates,
/// starts loading one per reward item of `item` and, once they have come,
/// puts their views in `row` in order (a template that fails to load is left
/// out) and tells `done` how many it made. False, with nothing started, when
/// there is no look or it names no template.
bool LoadRewardViews(RewardViewsLoader& loader, engine::Node& row, const QIV::RewardsUI* look,
                     const sdk::backend::StoreItem& item, std::function<void(int made)> done = {});

/// A card: badge, name, picture, count or rewards, description, countdown and
/// the buy button. Destroyed, it drops its pending reward-template load.
class SlotView : public engine::Node {
public:
    static constexpr engine::Vec2 CardSize{316, 540};
    SlotView(std::string name = "ShopSlot", const engine::Layout& layout = engine::Center(CardSize));
    ~SlotView() override;

    void InitShopSlot(const sdk::backend::Slot& slot);
    void InitTLOView(std::shared_ptr<const TLOData> tloData, const QIV::ViewUI* viewUI);
    void InitTLOPopup(std::shared_ptr<const TLOData> tloData, const QIV::Offers::TLOPopupUI* popupUI);
    void SetIcon(const sdk::backend::UnnyObject& image);
    void SetDescription(const std::string& text);
    /// Lays the card out as a wide strip, as a banner under a dialog shows it:
    /// the picture on the left, name, count or rewards and countdown in the
    /// middle, the buy button on the right.
    void UseStripLayout();
    /// Lays the parts out for a card of `size` that is a popup's body: a
    /// large picture, the rewards in a row under it, the description, the
    /// countdown and a wide buy button; the name is left to the popup's title.
    void UsePopupLayout(engine::Vec2 size);

    BuyButton& GetBuyButton() { return _buyButton; }
    ui::Label& SlotName() { return _slotName; }
    ui::Label& Count() { return _count; }
    ShopSlotBadgeView& SlotBadge() { return _shopSlotBadgeView; }
    OfferBadgeView& OfferBadge() { return _offerBadgeView; }
    TimerView& Timer() { return _timerView; }
    engine::Node& ContentLayout() { return _contentLayout; }

private:
    void InitTloData(const std::shared_ptr<const TLOData>& tloData, const QIV::ViewUI* look,
                     const sdk::backend::StoreItem* item);
    void UpdateView(const sdk::backend::StoreItem& item, const QIV::ViewUI* look);
    void DisplayOfferBadge(const QIV::OfferBadgeUI* badge);
    /// The item's own picture; with none, its first reward's icon.
    void ShowItemPicture(const sdk::backend::StoreItem* item);
    void ArrangeBody(bool rewardsShown);

    ui::Image& _background;
    ui::Image& _innerBackground;
    ui::Image& _cooldownBackground;
    ui::Label& _slotName;
    ui::Image& _icon;
    ui::Label& _count;
    ui::LayoutGroup& _contentLayout;
    ui::Label& _slotDescription;
    TimerView& _timerView;
    BuyButton& _buyButton;
    ShopSlotBadgeView& _shopSlotBadgeView;
    OfferBadgeView& _offerBadgeView;
    RewardViewsLoader _assetLoader;
    bool _stripLayout = false;
};

/// A chain offer's card in the shop: a press opens the offer's popup.
class COShopSlotView : public engine::Node {
public:
    COShopSlotView(std::string name = "COShopSlot", const engine::Layout& layout = engine::Center(SlotView::CardSize));
    void Init(std::shared_ptr<const COData> coData, const QIV::Offers::COShopSlotUI* shopSlotUI);
    ui::Button& GetButton() { return _button; }

private:
    ui::Image& _background;
    ui::Label& _slotName;
    ui::Image& _icon;
    ui::Label& _slotDescription;
    TimerView& _timerView;
    ui::Button& _button;
    std::shared_ptr<const COData> _offerData;
};

/// A view made from a back-end template ({"Template": "ShopSlot" | "COShopSlot"
/// | "RewardCell"}); null for a template this game does not draw.
std::unique_ptr<engine::Node> MakeShopTemplate(const engine::Json& asset);

/// Makes the template's view under `parent` and gives it as T, or null (and
/// nothing made) when the template is not a T.
template <class T>
T* AddElement(engine::Node& parent, const engine::Json& asset) {
    auto made = MakeShopTemplate(asset);
    if (!dynamic_cast<T*>(made.get())) return nullptr;
    return dynamic_cast<T*>(&parent.Adopt(std::move(made)));
}

}  // namespace game
