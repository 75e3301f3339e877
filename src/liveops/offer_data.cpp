/*
 * Answers questions about active offers by combining their models with back end state, and mixes
 * offer lists without breaking up priority groups.
 */
#include "liveops/offer_data.h"

#include <map>

#include "engine/random.h"

namespace game {

int64_t OfferData::GetSecondsLeftBeforeDeactivation() const { return sdk::backend::Get().SecondsLeft(GetInstanceID()); }

std::string TLOData::GetShopSlotAssetName() const {
    // The look is optional; an empty name tells the caller there is none.
    auto* look = _offer.ShopSlotUI();
    return look ? look->Asset.Name : std::string();
}

std::string COData::GetShopSlotAssetName() const {
    auto* look = _offer.ShopSlotUI();
    return look ? look->Asset.Name : std::string();
}

int COData::GetMissionStep() const {
    auto items = _offer.StoreItems();
    if (items.empty()) return -1;
    auto& backend = sdk::backend::Get();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && backend.CanPurchase(_info, *items[i])) return static_cast<int>(i);
    // Reached when nothing can be bought now. With three items and the last one bought the step is
    // 3, while a blocked chain gives -1.
    if (items.back() && _info.WasBought(*items.back())) return static_cast<int>(items.size());
    return -1;
}

std::vector<OfferPtr> OfferDataExtension::RandomizeOrderByPriority(const std::vector<OfferPtr>& offers) {
    std::vector<int> priorities;
    std::map<int, std::vector<OfferPtr>> groups;
    // The map sorts by key, so first-seen order is kept separately: priorities 1, 5, 1 come out as
    // 1, 1, 5.
    for (auto& offer : offers) {
        if (!groups.count(offer->GetPriority())) priorities.push_back(offer->GetPriority());
        groups[offer->GetPriority()].push_back(offer);
    }
    engine::Random random(engine::random::Get().Next());
    std::vector<OfferPtr> out;
    for (int p : priorities) {
        auto group = groups[p];
        random.Shuffle(group);
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

bool OfferDataExtension::IsEqual(const OfferData* a, const OfferData* b) {
    // Compares ids because rebuilt lists may hold new objects; two nulls are not equal.
    return a && b && a->GetInstanceID() == b->GetInstanceID();
}

}  // namespace game
