#pragma once
// The package's view of the game's items. The game owns the items; the
// inventory service mirrors one `UnnyInventoryItem` per live-ops item, the
// bundle service expands bundle items, and the reward service turns store
// rewards into a `RewardInfo` for the game, adding ad-free time first.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "liveops/live_ops_system.h"
#include "sdk/base_models.h"

namespace game {

class BalancyService;
class NoAdsService;

/// A live-ops item: id, amount and icon.
class UnnyInventoryItem : public engine::Object {
public:
    UnnyInventoryItem(std::string unnyId, int amount, engine::Sprite icon)
        : _unnyId(std::move(unnyId)), _amount(amount), _icon(std::move(icon)) {}
    engine::Signal<> OnAmountChanged;
    const std::string& UnnyId() const { return _unnyId; }
    int Amount() const { return _amount; }
    const engine::Sprite& Icon() const { return _icon; }
    /// Sets the amount; raises `OnAmountChanged` when it differs.
    void OverrideAmount(int amount);

private:
    std::string _unnyId;
    int _amount;
    engine::Sprite _icon;
};

/// Implemented by the game's inventory.
class IInventoryAdapter {
public:
    virtual ~IInventoryAdapter() = default;
    /// Raised with (unny id, new amount) whenever a live-ops item's amount changes.
    virtual engine::Signal<const std::string&, int>& OnItemAmountChangedEvent() = 0;
    virtual std::unique_ptr<UnnyInventoryItem> CreateInventoryItem(const std::string& unnyId) = 0;
    virtual void RemoveItem(const std::string& unnyId, int amount) = 0;
};

class InventoryService : public LiveOpsService {
public:
    explicit InventoryService(BalancyService& balancy) : _balancy(balancy) {}
    void Initialize(IInventoryAdapter& adapter);
    UnnyInventoryItem* GetItem(const std::string& unnyId) const;
    void RemoveItem(const std::string& unnyId, int amount);
    bool IsLoaded() const { return _loaded; }

private:
    void Load();
    std::map<std::string, std::unique_ptr<UnnyInventoryItem>> _items;
    BalancyService& _balancy;
    IInventoryAdapter* _adapter = nullptr;
    bool _loaded = false;
};

class ItemsBundleService : public LiveOpsService {
public:
    explicit ItemsBundleService(BalancyService& balancy);
    /// Bundle entries become one entry per member with the bundle's count (one level deep).
    std::vector<sdk::backend::ItemWithAmount> ToSeparateItems(
        const std::vector<sdk::backend::ItemWithAmount>& items) const;

private:
    void Prepare();
    std::map<std::string, std::vector<std::string>> _bundles;  // bundle item id -> member ids
};

/// What the game's reward adapter receives. `Items` carry the counts granted.
struct RewardInfo {
    std::vector<std::unique_ptr<UnnyInventoryItem>> Items;
    engine::Ref<engine::Node> CollectionPoint;
    bool IsIAPReward = false;
};

class IRewardAdapter {
public:
    virtual ~IRewardAdapter() = default;
    virtual void GrantReward(RewardInfo& reward) = 0;
};

class RewardService : public LiveOpsService {
public:
    RewardService(InventoryService& inventory, NoAdsService& noAds, ItemsBundleService& bundles)
        : _inventory(inventory), _noAds(noAds), _bundles(bundles) {}
    void Initialize(IRewardAdapter& adapter) { _adapter = &adapter; }
    bool IsInitialized() const { return _adapter != nullptr; }
    void GrantReward(const sdk::backend::StoreItem& item, engine::Node* collectionPoint);
    void GrantReward(const sdk::backend::Reward& reward, engine::Node* collectionPoint, bool isIAP);

private:
    InventoryService& _inventory;
    NoAdsService& _noAds;
    IRewardAdapter* _adapter = nullptr;
    ItemsBundleService& _bundles;
};

}  // namespace game
