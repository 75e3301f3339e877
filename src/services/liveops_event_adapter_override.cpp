/*
 * Reports live-ops purchases as analytics events, with one method per way of paying. Free and soft
 * purchases become economy events that differ only in the spent side, advert purchases become a
 * rewarded-video event, and store purchases go through validation, whose callbacks then tell the
 * game's analytics. All four attach the JSON built by ExtraData, so the mission data comes from
 * whichever provider is set at the moment of the purchase.
 */
#include "services/liveops_event_adapter_override.h"

#include "engine/log.h"
#include "sdk/iap_validation.h"
#include "sdk/tavo_analytics.h"

namespace game {

engine::Json LiveOpsEventAdapterOverride::ExtraData(const std::string& parentId,
                                                    const sdk::backend::StoreItem& item) const {
    // The purchase data is made first and the provider then writes into the same object; with no
    // provider set it goes out as it is.
    engine::Json extra = GetPurchaseAdditionalData(parentId, item);
    if (_provider) _provider->FillAddiMissionData(extra, engine::Json());
    return extra;
}

void LiveOpsEventAdapterOverride::FreePurchase(const sdk::backend::StoreItem& item, const std::string& parentId) {
    sdk::Product spent;
    spent.items.emplace_back("free", 1);
    SendEconomy(item, spent, ExtraData(parentId, item));
}

void LiveOpsEventAdapterOverride::SoftPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) {
    SendEconomy(item, EventExtensions::ToTavoProduct(item.Price.Items), ExtraData(parentId, item));
}

void LiveOpsEventAdapterOverride::AdsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) {
    sdk::analytics::Reward reward(EventExtensions::ToTavoProduct(item.Reward.Items));
    reward.rewardName = EventExtensions::ToEventParameter(item.Name);
    sdk::TavoAnalytics::RewardVideoCollect(EventConstants::PURCHASE_LOCATION, reward, std::nullopt,
                                           ExtraData(parentId, item));
}

void LiveOpsEventAdapterOverride::IAPsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId,
                                               const sdk::StoreProduct* product) {
    if (!product) return;
    // Copied because the validation callbacks may run after this call has returned, when the
    // caller's pointer may no longer be valid.
    const sdk::StoreProduct kept = *product;
    // The store's own id wins and the general one stands in when it is empty. Success and failure
    // report the same id.
    const std::string id = kept.StoreSpecificId.empty() ? kept.Id : kept.StoreSpecificId;
    engine::log::Crash("IAP Purchase: QIV - " + id);
    const sdk::Product received = EventExtensions::ToTavoProduct(item.Reward.Items);
    sdk::IAPGameplayInfo gameplay{received.items, received.virtualCurrencies, EventConstants::PURCHASE_LOCATION};
    // The callbacks hold this reference instead of the adapter itself, and skip the report if the
    // analytics object is gone by then.
    engine::Ref<AnalyticManager> analytics = _analytics;
    sdk::IAPValidation::ValidateAndLog(
        kept, gameplay,
        [analytics, kept, id] {
            if (auto* a = analytics.Get())
                a->IAPPurchase(kept.Title, id, kept.IsoCurrencyCode, static_cast<float>(kept.Price),
                               kept.TransactionId);
        },
        [analytics, id](sdk::ValidationStatus) {
            if (auto* a = analytics.Get()) a->IAPFail(id);
        },
        ExtraData(parentId, item));
}

}  // namespace game
