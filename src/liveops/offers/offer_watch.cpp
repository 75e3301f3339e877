/*
 * Joins two signals, offer list updates and purchases, into one action, and filters offer lists
 * down to those still active.
 */
#include "liveops/offers/offer_watch.h"

#include <algorithm>

#include "liveops/live_ops_system.h"
#include "liveops/offer_service.h"
#include "liveops/purchase_service.h"

namespace game {

OfferService* OfferWatch::Start(const engine::Object& owner, const std::function<void()>& changed) {
    // Dropping the old connections first keeps a second Start from running the action twice per
    // change.
    Stop();
    auto* offers = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<OfferService>() : nullptr;
    if (!offers) return nullptr;
    _offersUpdated = offers->OnOffersUpdated.Connect(owner, changed);
    // Without a purchase service the watch still follows the offer lists.
    if (auto* purchases = LiveOpsSystem::Find<PurchaseService>())
        _purchased =
            purchases->OnStoreItemPurchased.Connect(owner, [changed](const sdk::backend::StoreItem&) { changed(); });
    return offers;
}

void OfferWatch::Stop() {
    _offersUpdated.Disconnect();
    _purchased.Disconnect();
}

std::vector<OfferPtr> ActiveOffers(const OfferService& service, std::vector<OfferPtr> offers) {
    std::erase_if(offers, [&](const OfferPtr& o) { return !o || !service.IsOfferActive(*o); });
    return offers;
}

}  // namespace game
