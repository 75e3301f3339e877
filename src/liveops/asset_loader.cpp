/*
 * Turns offers, shop slots and reward items into entries for the asset loader: a position, a
 * template name and the payload. A null offer or a slot without looks gets an empty name, which
 * the loader counts as done without loading.
 */
#include "liveops/asset_loader.h"

namespace game {

std::vector<BalancyAssetData<OfferPtr>> AssetLoaderOfferDataExtensions::ToAssetData(
    const std::vector<OfferPtr>& offers) {
    std::vector<BalancyAssetData<OfferPtr>> out;
    for (size_t i = 0; i < offers.size(); ++i)
        out.push_back({static_cast<int>(i), offers[i] ? offers[i]->GetShopSlotAssetName() : std::string(), offers[i]});
    return out;
}

std::vector<BalancyAssetData<const QIV::Shop::MyShopSlot*>> AssetLoaderShopSlotExtensions::ToAssetData(
    const std::vector<const sdk::backend::Slot*>& slots) {
    std::vector<BalancyAssetData<const QIV::Shop::MyShopSlot*>> out;
    for (const sdk::backend::Slot* slot : slots) {
        auto* mine = dynamic_cast<const QIV::Shop::MyShopSlot*>(slot);
        // Slots of other types, and null ones, are passed over, so positions stay without gaps:
        // with the second of three foreign, the others get 0 and 1.
        if (!mine) continue;
        const QIV::Shop::ShopSlotUI* ui = mine->SlotUI();
        out.push_back({static_cast<int>(out.size()), ui ? ui->Asset.Name : std::string(), mine});
    }
    return out;
}

std::vector<BalancyAssetData<RewardUIDataHolder>> AssetLoaderRewardsUtils::GetAssetData(
    const QIV::RewardsUI& rewardsUI, const sdk::backend::StoreItem& item) {
    std::vector<BalancyAssetData<RewardUIDataHolder>> out;
    const auto& looks = rewardsUI.UI;
    for (size_t i = 0; i < item.Reward.Items.size(); ++i) {
        // Without looks there is nothing to draw the item with; it gets no entry.
        if (looks.empty()) break;
        const QIV::Shop::ItemUI& look = looks[std::min(i, looks.size() - 1)];
        // The entry points at the look inside rewardsUI, so that must outlive the entries.
        out.push_back({static_cast<int>(i), look.Asset.Name, {&look, item.Reward.Items[i]}});
    }
    return out;
}

}  // namespace game
