#pragma once
// What fills a shop section: the cards of one store page, or the offers that
// have a shop-card look. Each loads its card templates, places them, and
// reports to the window; updates that arrive while a load runs are dropped
// (the next update shows the newer state).
#include <functional>
#include <memory>

#include "engine/object.h"
#include "liveops/asset_loader.h"
#include "liveops/offer_data.h"

namespace game {

class OfferService;
class ShopSection;
class ShopSectionHeader;

class BaseShopSectionProvider : public engine::Object {
public:
    BaseShopSectionProvider(ShopSection& section, ShopSectionHeader* header, std::function<void()> onSlotsRefreshed);
    virtual void Init() = 0;
    virtual void OnSectionDestroyed() = 0;
    /// Shows or hides the section and its header.
    void DisplayUI(bool isDisplay);

protected:
    void RemoveSlots();
    ShopSection& _section;
    engine::Ref<ShopSectionHeader> _header;
    std::function<void()> OnSlotsRefreshed;
    bool _isRefreshing = false;
};

/// A store page: its section shows once its cards are placed; a page without
/// active slots hides section and header.
class ShopSectionProvider : public BaseShopSectionProvider {
public:
    ShopSectionProvider(const sdk::backend::Page& page, ShopSection& section, ShopSectionHeader* header,
                        std::function<void()> onSlotsRefreshed);
    void Init() override;
    void OnSectionDestroyed() override;
    void Refresh(const sdk::backend::Page& page);

private:
    using Loader = BalancyAssetLoader<const QIV::Shop::MyShopSlot*>;
    const sdk::backend::Page* _page;
    std::unique_ptr<Loader> _assetLoader;
};

/// The offers with a shop card, in the offer service's order.
class OfferShopSectionProvider : public BaseShopSectionProvider {
public:
    OfferShopSectionProvider(OfferService& offers, ShopSection& section, ShopSectionHeader* header,
                             std::function<void()> onSlotsRefreshed);
    void Init() override;
    void OnSectionDestroyed() override;
    void Refresh();

private:
    using Loader = BalancyAssetLoader<OfferPtr>;
    OfferService& _offerService;
    std::unique_ptr<Loader> _assetLoader;
    engine::Connection _offersUpdated;
};

}  // namespace game
