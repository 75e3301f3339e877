#pragma once
// The badges of the shop and the offers, and the marker beside the game's
// shop entry that lights while the shop holds a slot asking for attention.
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "liveops/models/qiv_models.h"
#include "liveops/remote_shop_service.h"

namespace game {

/// An offer's badge: a title over a subtitle ("Limited" / "time", "First
/// purchase" / "x2") on a red ribbon that rocks a little.
class OfferBadgeView : public engine::Node {
public:
    /// Wide enough for a title of two words on one line in every language.
    static constexpr engine::Vec2 Size{244, 96};
    static constexpr float SingleLineHeight = 64;
    OfferBadgeView(std::string name, const engine::Layout& layout);
    void SetText(const std::string& title, const std::string& subTitle);
    void SetBackground(const sdk::backend::UnnyObject& image);

private:
    ui::Image& _background;
    ui::Label& _title;
    ui::Label& _subTitle;
};

/// The ribbon naming a slot's kind ("Popular", "Best", "Free").
class ShopSlotBadgeView : public engine::Node {
public:
    ShopSlotBadgeView(std::string name, const engine::Layout& layout);
    /// The first badge entry of that kind shows; `Default` and kinds without an
    /// entry leave the view as it is (hidden when new).
    void HandleSlotType(sdk::backend::SlotType slotType);
    void ApplySlotBadge(const sdk::backend::Slot& slot) { HandleSlotType(slot.Type); }
    const std::string& GetText() const;

private:
    ui::Image& _background;
    ui::Label& _text;
};

namespace ShopNotificationIconStatus {
/// A slot of the default store that can be bought now and is marked to light
/// the marker.
bool HasNotificationShopSlot();
}  // namespace ShopNotificationIconStatus

/// A red dot. It re-reads the store when it is enabled, when the shop closes,
/// when a shop registers while it waits for one and when the back end's
/// configuration is ready; not while the shop stays open.
class ShopNotificationIcon : public engine::Node, public IShopNotificationIcon {
public:
    ShopNotificationIcon(std::string name, const engine::Layout& layout);
    void RefreshIconState();
    void Refresh() override { RefreshIconState(); }
    bool IsLit() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WatchShop(IRemoteShop& shop);
    ui::Image& _icon;
    engine::Ref<IRemoteShop> _watchedShop;
    engine::Connection _shopClosed, _statusChanged, _configReady;
    bool _pendingShopSlotAvailability = false;
};

}  // namespace game
