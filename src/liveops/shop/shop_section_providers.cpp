/*
 * Fills shop sections with cards, from a store page or from the offer service. Both providers work
 * alike: drop the load in progress, clear the old cards, load the templates, build a view for each
 * result and report through OnSlotsRefreshed. The window counts those reports to know when its
 * content is complete, so an empty list must report too. The section that owns a provider calls
 * OnSectionDestroyed before it goes, which ends the load whose callback points back here.
 */
#include "liveops/shop/shop_section_providers.h"

#include "hub/foundation/node_extension.h"
#include "liveops/offer_service.h"
#include "liveops/shop/shop_window.h"
#include "liveops/shop/slot_view.h"

namespace game {

BaseShopSectionProvider::BaseShopSectionProvider(ShopSection& section, ShopSectionHeader* header,
                                                 std::function<void()> onSlotsRefreshed)
    : _section(section), _header(header), OnSlotsRefreshed(std::move(onSlotsRefreshed)) {}

// The header is optional and held by a weak reference, so it is looked up each time and may be
// null.
void BaseShopSectionProvider::DisplayUI(bool isDisplay) {
    _section.SetActive(isDisplay);
    if (auto* header = _header.Get()) header->SetActive(isDisplay);
}

void BaseShopSectionProvider::RemoveSlots() { NodeExtension::DestroyAllChilds(_section); }

// ---- a store page ---------------------------------------------------------------

ShopSectionProvider::ShopSectionProvider(const sdk::backend::Page& page, ShopSection& section,
                                         ShopSectionHeader* header, std::function<void()> onSlotsRefreshed)
    : BaseShopSectionProvider(section, header, std::move(onSlotsRefreshed)), _page(&page) {}

void ShopSectionProvider::Init() {
    // The back end announces changes of a page through the whole store, which
    // rebuilds the window; a page has no news of its own to follow.
    Refresh(*_page);
}

void ShopSectionProvider::Refresh(const sdk::backend::Page& page) {
    // Cancelled before the reset, so an older load cannot deliver its cards on top of the newer
    // ones.
    if (_assetLoader) _assetLoader->CancelLoad();
    _assetLoader.reset();
    _page = &page;
    std::vector<const sdk::backend::Slot*> slots;
    // Null slots are dropped before the emptiness test, so a page holding nothing else is hidden
    // like an empty one.
    for (auto* slot : page.Slots())
        if (slot) slots.push_back(slot);
    if (slots.empty()) {
        DisplayUI(false);
        // Reported although nothing was loaded; the window would otherwise wait for this page and
        // keep its loading text.
        if (OnSlotsRefreshed) OnSlotsRefreshed();
        _isRefreshing = false;
        return;
    }
    _isRefreshing = true;
    RemoveSlots();
    _assetLoader = std::make_unique<Loader>(AssetLoaderShopSlotExtensions::ToAssetData(slots));
    _assetLoader->Load([this](const Loader::Results& results) {
        _assetLoader.reset();  // the results are the callback's own
        for (auto& result : results) {
            // A card whose template did not load is left out and the rest still appear; the page
            // reports either way.
            if (!result.Template || !result.AssetData.Data) continue;
            if (auto* view = AddElement<SlotView>(_section, *result.Template))
                view->InitShopSlot(*result.AssetData.Data);
        }
        _isRefreshing = false;
        if (OnSlotsRefreshed) OnSlotsRefreshed();
        // Shown after the report, which works because the window waits a frame before it measures
        // and reveals the content.
        DisplayUI(true);
    });
}

// The page pointer is cleared as well, because the provider does not own the page; Init and
// Refresh are not meant to follow this call.
void ShopSectionProvider::OnSectionDestroyed() {
    if (_assetLoader) _assetLoader->CancelLoad();
    _assetLoader.reset();
    _page = nullptr;
}

// ---- the offers -----------------------------------------------------------------

OfferShopSectionProvider::OfferShopSectionProvider(OfferService& offers, ShopSection& section,
                                                   ShopSectionHeader* header, std::function<void()> onSlotsRefreshed)
    : BaseShopSectionProvider(section, header, std::move(onSlotsRefreshed)), _offerService(offers) {}

void OfferShopSectionProvider::Init() {
    // An update while the cards load starts the load again with the new list:
    // an offer bought or ended meanwhile must not come back in the shop.
    _offersUpdated = _offerService.OnOffersUpdated.Connect(*this, [this] { Refresh(); });
    Refresh();
}

// Runs at Init and on each offers update. Unlike a page, the section is shown before its cards
// load, and the old cards go first, even when the new list is empty.
void OfferShopSectionProvider::Refresh() {
    if (_assetLoader) _assetLoader->CancelLoad();
    _assetLoader.reset();
    RemoveSlots();
    const auto& offers = _offerService.ShopSlotOffers();
    if (offers.empty()) {
        DisplayUI(false);
        if (OnSlotsRefreshed) OnSlotsRefreshed();
        _isRefreshing = false;
        return;
    }
    DisplayUI(true);
    _isRefreshing = true;
    _assetLoader = std::make_unique<Loader>(AssetLoaderOfferDataExtensions::ToAssetData(offers));
    _assetLoader->Load([this](const Loader::Results& results) {
        _assetLoader.reset();  // the results are the callback's own
        for (auto& result : results) {
            const OfferPtr& offer = result.AssetData.Data;
            if (!offer || !result.Template) continue;
            // The kind of offer decides which view its template must carry. An offer that is
            // neither kind gets no card, and neither does a template without the expected view.
            if (auto tlo = std::dynamic_pointer_cast<const TLOData>(offer)) {
                if (auto* view = AddElement<SlotView>(_section, *result.Template))
                    view->InitTLOView(tlo, tlo->OfferTLO().ShopSlotUI());
            } else if (auto co = std::dynamic_pointer_cast<const COData>(offer)) {
                if (auto* view = AddElement<COShopSlotView>(_section, *result.Template))
                    view->Init(co, co->OfferCO().ShopSlotUI());
            }
        }
        _isRefreshing = false;
        // Also reported for updates long after the window opened, so that the window measures its
        // content again for the new cards.
        if (OnSlotsRefreshed) OnSlotsRefreshed();
    });
}

// Disconnected first, so an offers update cannot start a new load for a section that is going
// away.
void OfferShopSectionProvider::OnSectionDestroyed() {
    _offersUpdated.Disconnect();
    if (_assetLoader) _assetLoader->CancelLoad();
    _assetLoader.reset();
}

}  // namespace game
