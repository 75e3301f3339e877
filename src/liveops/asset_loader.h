#pragma once
// Loads several named templates at once and hands them back sorted by their
// position in the request, exactly once, after the last has arrived or been
// skipped. Entries without a name are counted as done and give no result.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "liveops/models/qiv_models.h"
#include "liveops/offer_data.h"
#include "sdk/liveops_backend.h"

namespace game {

template <class T>
struct BalancyAssetData {
    int Index = 0;
    std::string AssetName;
    T Data{};
};

template <class T>
struct BalancyAssetResult {
    int Index = 0;
    BalancyAssetData<T> AssetData;
    std::optional<engine::Json> Template;  ///< none when the asset failed to load
};

template <class T>
class BalancyAssetLoader : public engine::Object {
public:
    using Results = std::vector<BalancyAssetResult<T>>;
    explicit BalancyAssetLoader(std::vector<BalancyAssetData<T>> entries)
        : _entries(std::move(entries)), _loadCounter(static_cast<int>(_entries.size())) {}
    ~BalancyAssetLoader() override { CancelLoad(); }

    void Load(std::function<void(const Results&)> onFinished) {
        _onFinished = std::move(onFinished);
        if (TryFinish()) return;
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].AssetName.empty()) {
                --_loadCounter;
                if (TryFinish()) return;
                continue;
            }
            _handles[i] =
                sdk::backend::Get().LoadAsset(_entries[i].AssetName, *this, [this, i](const engine::Json* asset) {
                    --_loadCounter;
                    BalancyAssetResult<T> r{_entries[i].Index, _entries[i], {}};
                    if (asset) r.Template = *asset;
                    _results.push_back(std::move(r));
                    _handles.erase(i);
                    TryFinish();
                });
        }
    }
    bool TryFinish() {
        if (_loadCounter != 0) return false;
        std::stable_sort(_results.begin(), _results.end(),
                         [](const auto& a, const auto& b) { return a.Index < b.Index; });
        _loadCounter = -1;  // finished: never again
        // Handed over as the callback's own, so that its owner may drop this loader first thing.
        Results results = std::move(_results);
        if (auto done = std::move(_onFinished)) done(results);
        return true;
    }
    void CancelLoad() {
        for (auto& [i, handle] : _handles) handle.Cancel();
        _handles.clear();
    }

private:
    std::vector<BalancyAssetData<T>> _entries;
    Results _results;
    std::map<size_t, sdk::backend::LoadHandle> _handles;
    std::function<void(const Results&)> _onFinished;
    int _loadCounter;
};

/// Payload of reward-cell batches.
struct RewardUIDataHolder {
    const QIV::Shop::ItemUI* ItemUI = nullptr;
    sdk::backend::ItemWithAmount Reward;
};
/// The pending load of a row's reward-view templates, held by the view that
/// owns the row; dropping it calls the load off.
using RewardViewsLoader = std::unique_ptr<BalancyAssetLoader<RewardUIDataHolder>>;

namespace AssetLoaderOfferDataExtensions {
/// Entry i is offer i with its shop-slot template (none for a choose-one offer).
std::vector<BalancyAssetData<OfferPtr>> ToAssetData(const std::vector<OfferPtr>& offers);
}  // namespace AssetLoaderOfferDataExtensions

namespace AssetLoaderShopSlotExtensions {
/// Only the game's own slots are taken, numbered from 0 as they are taken.
std::vector<BalancyAssetData<const QIV::Shop::MyShopSlot*>> ToAssetData(
    const std::vector<const sdk::backend::Slot*>& slots);
}  // namespace AssetLoaderShopSlotExtensions

namespace AssetLoaderRewardsUtils {
/// Reward item i takes look i, or the last look past the end.
std::vector<BalancyAssetData<RewardUIDataHolder>> GetAssetData(const QIV::RewardsUI& rewardsUI,
                                                               const sdk::backend::StoreItem& item);
}  // namespace AssetLoaderRewardsUtils

}  // namespace game
