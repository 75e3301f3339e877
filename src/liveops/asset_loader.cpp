#include "liveops/asset_loader.h"

namespace game {

std::vector<BalancyAssetData<RewardUIDataHolder>> AssetLoaderRewardsUtils::GetAssetData(
    const QIV::RewardsUI& rewardsUI, const sdk::backend::StoreItem& item) {
    std::vector<BalancyAssetData<RewardUIDataHolder>> out;
    const auto& looks = rewardsUI.UI;
    for (size_t i = 0; i < item.Reward.Items.size(); ++i) {
        // Without looks there is nothing to draw the item with; it gets no entry.
        if (looks.empty()) break;
        const QIV::Shop::ItemUI& look = looks[std::min(i, looks.size() - 1)];
        out.push_back({static_cast<int>(i), look.Asset.Name, {&look, item.Reward.Items[i]}});
    }
    return out;
}

}  // namespace game
