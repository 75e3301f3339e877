/*
 * Turns purchases, offer missions, start-up times, errors and A/B tests into analytics calls.
 * Names first become lower-case identifiers from the English text, so that reports do not depend
 * on the player's language. Free and soft purchases meet in SendEconomy, which pairs what was
 * spent with what was received, while store purchases go through receipt validation. The offer
 * mission methods differ in the stage and the transaction id they hand to SendMission.
 */
#include "liveops/event_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/log.h"
#include "liveops/inventory_service.h"
#include "liveops/models/data_editor.h"
#include "liveops/offer_data.h"
#include "liveops/offer_service.h"
#include "sdk/iap_validation.h"
#include "sdk/tavo_analytics.h"

namespace game {

std::string EventExtensions::RemoveHtmlTags(const std::string& text) {
    // Shortest runs from '<' to the next '>'; '.' stops at a line end.
    static const std::regex tags("<.*?>");
    // The text between tags stays, and so does a '<' with no '>' after it on its line.
    return std::regex_replace(text, tags, "");
}

// Builds a name from the English text, whatever language is in use: "Gold Pack" gives "gold_pack".
// Without an English text the key stands in; it keeps its tags, if it has them, but is lower-cased
// and underscored the same way.
std::string EventExtensions::ToEventParameter(const sdk::backend::LocalizedString& text) {
    std::string value = sdk::backend::Get().LocalizeIn("en", text.Key);
    if (value.empty()) {
        engine::log::Warning("[LiveOps System] No English localization value found for key: " + text.Key);
        value = text.Key;
    } else {
        value = RemoveHtmlTags(value);
    }
    // Works byte by byte. The unsigned char matters, as tolower is undefined for the negative
    // values that a plain char can hold in UTF-8 text.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return c == ' ' ? '_' : static_cast<char>(std::tolower(c)); });
    return value;
}

// Sorts goods into virtual currencies and plain items. With coins listed as soft and hammers in
// neither list, 100 coins and 2 hammers give a soft currency entry of 100 and an item entry of 2.
// Without shop settings both lists stay empty and everything counts as an item.
sdk::Product EventExtensions::ToTavoProduct(const std::vector<sdk::backend::ItemWithAmount>& items) {
    sdk::Product product;
    auto* settings = DataEditor::Get<QIV::Shop::ShopSettings>();
    auto contains = [](const std::vector<const QIV::Items::MyItem*>& list, const sdk::backend::Item* item) {
        // Matches by address, so the settings and the entry must refer to the same item object; a
        // null item matches nothing.
        return item && std::find(list.begin(), list.end(), item) != list.end();
    };
    std::vector<const QIV::Items::MyItem*> soft, hard;
    if (settings) {
        soft = settings->SoftCurrencies();
        hard = settings->HardCurrencies();
    }
    for (auto& entry : LiveOpsSystem::Get<ItemsBundleService>().ToSeparateItems(items)) {
        const sdk::backend::Item* item = entry.Item();
        // An entry whose item is not found keeps its id as the name, so it is still reported.
        const std::string name = item ? ToEventParameter(item->Name) : entry.unnyIdItem;
        // Soft is tested first: an item in both lists counts as soft.
        if (contains(soft, item))
            product.virtualCurrencies.emplace_back(name, "soft", entry.Count);
        else if (contains(hard, item))
            product.virtualCurrencies.emplace_back(name, "hard", entry.Count);
        else
            product.items.emplace_back(name, entry.Count);
    }
    return product;
}

engine::Json EventAdapter::GetPurchaseAdditionalData(const std::string&, const sdk::backend::StoreItem& item) {
    engine::Json data = engine::Json::Object();
    data.Set("store_item_name", EventExtensions::ToEventParameter(item.Name));
    data.Set("unny_id", item.unnyId);
    engine::Json extra = engine::Json::Object();
    extra.Set("balancy_data", data);
    return extra;
}

void EventAdapter::TrackInitializationData(const std::string& mode, float total, float sdkTime, float profile,
                                           float smartObjects) {
    engine::Json extra = engine::Json::Object();
    extra.Set("balancy_connection_mode", mode);
    extra.Set("balancy_init_time_total", total);
    extra.Set("balancy_init_time_sdk", sdkTime);
    extra.Set("balancy_init_time_profile", profile);
    extra.Set("balancy_init_time_smart_objects", smartObjects);
    sdk::TavoAnalytics::DebugEvent("balancy_init", extra);
}

void EventAdapter::SendErrorEvent(const std::string& title, int code, const std::string& message) {
    engine::Json extra = engine::Json::Object();
    extra.Set("code", fmt::format("{}", code));
    extra.Set("message", message);
    sdk::TavoAnalytics::ErrorEvent(sdk::ErrorEventType::Error, title, extra);
}

void EventAdapter::TrackABTestData(const sdk::backend::AbTest& test) {
    // Repeats the A/B tracker's own filter, so that a direct caller is held to it too.
    if (test.Status != sdk::backend::AbTestStatus::Active && test.Status != sdk::backend::AbTestStatus::Collect) return;
    sdk::TavoAnalytics::AbCohort(test.Name, test.Variant);
}

void EventAdapter::ShopEnter(const std::string& shopName, const std::string& source) {
    engine::Json shop = engine::Json::Object();
    shop.Set("source", source);
    engine::Json extra = engine::Json::Object();
    extra.Set("shop_data", shop);
    sdk::TavoAnalytics::ShopEntered(shopName, "", "", extra);
}

void EventAdapter::SendEconomy(const sdk::backend::StoreItem& item, const sdk::Product& spent,
                               const engine::Json& extra) {
    // Free and soft purchases bring no store receipt, hence NoValidation.
    sdk::TavoAnalytics::EconomyEvent(
        EventExtensions::ToEventParameter(item.Name), spent, EventExtensions::ToTavoProduct(item.Reward.Items),
        EventConstants::PURCHASE_LOCATION, "", "", extra, sdk::ReceiptStatus::NoValidation);
}

void EventAdapter::FreePurchase(const sdk::backend::StoreItem& item, const std::string& parentId) {
    sdk::Product spent;
    // One "free" item takes the place of a price, so the spent side is not empty.
    spent.items.emplace_back("free", 1);
    SendEconomy(item, spent, GetPurchaseAdditionalData(parentId, item));
}

void EventAdapter::SoftPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) {
    SendEconomy(item, EventExtensions::ToTavoProduct(item.Price.Items), GetPurchaseAdditionalData(parentId, item));
}

void EventAdapter::IAPsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId,
                                const sdk::StoreProduct* product) {
    // Without a store product there is nothing to validate, and nothing is sent.
    if (!product) return;
    const sdk::Product received = EventExtensions::ToTavoProduct(item.Reward.Items);
    sdk::IAPGameplayInfo gameplay{received.items, received.virtualCurrencies, EventConstants::PURCHASE_LOCATION};
    sdk::IAPValidation::ValidateAndLog(*product, gameplay, nullptr, nullptr, GetPurchaseAdditionalData(parentId, item));
}

void EventAdapter::SendMission(Mission stage, const OfferData& offer, const OfferTrackingInfo& info,
                               const std::string& source, const std::string* transactionId) {
    engine::Json data = engine::Json::Object();
    // Only a null pointer leaves the id out; an empty string is still sent.
    if (transactionId) data.Set("transaction_id", *transactionId);
    data.Set("source", source);
    // A negative step is left out of the data, while step 0 is sent.
    if (offer.GetMissionStep() >= 0) data.Set("step", offer.GetMissionStep());
    engine::Json extra = engine::Json::Object();
    extra.Set("live_ops_data", data);
    const std::string name = EventExtensions::ToEventParameter(offer.GetOfferName());
    // The mission id is the counter as text, 7 as "7"; the attempt counter goes along separately.
    const std::string id = fmt::format("{}", info.MissionCounter);
    using A = sdk::TavoAnalytics;
    // There is no default, so that a compiler can warn when a new stage lacks its case; such a
    // stage would send nothing.
    switch (stage) {
        case Mission::Started:
            return A::MissionStarted(false, "live_ops", name, id, info.AttemptCounter, extra);
        case Mission::Abandoned:
            return A::MissionAbandoned(false, "live_ops", name, id, 0, info.AttemptCounter, extra);
        case Mission::Completed:
            return A::MissionCompleted(false, "live_ops", name, id, 0, info.AttemptCounter, extra);
        case Mission::Step:
            return A::MissionStep(false, "live_ops", name, id, 0, info.AttemptCounter, extra);
        case Mission::Failed:
            return A::MissionFailed(false, "live_ops", name, id, 0, info.AttemptCounter, extra);
    }
}

void EventAdapter::OfferMissionStarted(const OfferData& o, const OfferTrackingInfo& i, const std::string& s) {
    SendMission(Mission::Started, o, i, s, nullptr);
}
void EventAdapter::OfferMissionAbandoned(const OfferData& o, const OfferTrackingInfo& i, const std::string& s) {
    SendMission(Mission::Abandoned, o, i, s, nullptr);
}
void EventAdapter::OfferMissionCompleted(const OfferData& o, const OfferTrackingInfo& i, const std::string& s,
                                         const std::string& tx) {
    SendMission(Mission::Completed, o, i, s, &tx);
}
void EventAdapter::OfferMissionStep(const OfferData& o, const OfferTrackingInfo& i, const std::string& s,
                                    const std::string& tx) {
    SendMission(Mission::Step, o, i, s, &tx);
}
void EventAdapter::OfferMissionFailed(const OfferData& o, const OfferTrackingInfo& i, const std::string& s) {
    SendMission(Mission::Failed, o, i, s, nullptr);
}

}  // namespace game
