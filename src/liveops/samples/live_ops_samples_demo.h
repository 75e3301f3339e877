#pragma once
// The live-ops samples' own wiring: a pretend inventory, reward granting,
// store purchases and analytics, plugged into the live-ops services in place
// of the game's. They show how a game plugs into the services, and they only
// ever run in the samples' own run (`--debug --liveops-samples`), with a data
// folder of their own: the game's run keeps its real adapters and saves.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "liveops/event_service.h"
#include "liveops/inventory_service.h"
#include "liveops/purchase_service.h"
#include "sdk/purchase_store.h"

namespace game {

class BalancyService;

/// One item of the sample inventory, as the samples list it.
struct InventoryItem {
    std::string UnnyId, Name;
    engine::Sprite Icon;
};

struct ItemData {
    InventoryItem Item;
    int32_t Amount = 0;
    engine::Sprite Icon;
};

/// The sample inventory: every listed item starts at 1000, with no floor.
class InventoryDemo : public engine::Node, public IInventoryAdapter {
public:
    static constexpr int32_t StartAmount = 1000;
    explicit InventoryDemo(std::vector<InventoryItem> items);
    /// The samples' item list (content/samples/liveops_items.json); an
    /// entry without an id is logged and skipped.
    static std::vector<InventoryItem> LoadItems();

    const std::vector<InventoryItem>& Items() const { return _items; }
    const ItemData* Find(const std::string& unnyId) const;
    void AddItem(const std::string& unnyId, int32_t amount);
    void RemoveItem(const std::string& unnyId, int amount) override;
    std::unique_ptr<UnnyInventoryItem> CreateInventoryItem(const std::string& unnyId) override;
    engine::Signal<const std::string&, int>& OnItemAmountChangedEvent() override { return _onItemAmountChanged; }

private:
    std::vector<InventoryItem> _items;
    std::map<std::string, ItemData> _itemsData;
    engine::Signal<const std::string&, int> _onItemAmountChanged;
};

/// Grants a reward into the sample inventory.
class RewardDemo : public IRewardAdapter {
public:
    explicit RewardDemo(InventoryDemo& inventory) : _inventoryDemo(inventory) {}
    void GrantReward(RewardInfo& reward) override;

private:
    InventoryDemo& _inventoryDemo;
};

/// Store purchases on the local test store, with events any screen may follow.
class IAPManagerDemo : public engine::Object, public IPurchaseAdapter, public sdk::StoreListener {
public:
    static engine::Signal<>& OnPurchaseStart();
    static engine::Signal<>& OnPurchasesRestored();
    static engine::Signal<>& OnPurchaseSuccess();
    static engine::Signal<sdk::PurchaseFailureReason>& OnPurchaseFailure();

    bool IsInitialized() const override { return _initialized; }
    void InitializeWithBalancyProducts(const std::vector<sdk::backend::ProductInfo>& products,
                                       std::function<void()> onInitialized) override;
    void Purchase(const std::string& productId, std::function<void(bool success)> done) override;
    const sdk::StoreProduct* GetProduct(const std::string& productId) const override;
    /// Asks the store to deliver past purchases again; only once it is up.
    void RestorePurchases();

    void OnInitialized() override;
    void OnInitializeFailed(sdk::InitializationFailureReason) override {}
    Processing ProcessPurchase(const sdk::StoreProduct& product) override;
    void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) override;

private:
    std::function<void()> _onInitialized;
    std::function<void(bool)> _onLastPurchaseFinished;
    bool _initialized = false, _isRestoringPurchase = false;
};

/// Reports as the package's own adapter does, except advert purchases: none.
class EventAdapterOverride : public EventAdapter {
public:
    void AdsPurchase(const sdk::backend::StoreItem&, const std::string&) override {}
};

/// Listens for the configuration; the samples need nothing of it.
class BalancyRemoteConfigProvider : public engine::Object {
public:
    explicit BalancyRemoteConfigProvider(BalancyService& service);
};

/// Keeps the sample player's profile at level 0.
class BalancyProfileDataProvider : public engine::Object {
public:
    explicit BalancyProfileDataProvider(BalancyService& service);
    /// The samples set no custom values: only readiness is checked.
    bool SetCustomParameter(const std::string& name, const std::string& value) const;

private:
    static inline BalancyService* _service = nullptr;
};

/// Whether this run is the samples' own (set once at start-up).
bool IsLiveOpsSamplesRun();
void SetLiveOpsSamplesRun(bool samples);

/// Wires the sample adapters into the live-ops services and starts the back
/// end, once per run. The services keep what they are given for the run, so
/// the adapters live as long: the inventory under the persistent root, the
/// rest with the run. In the game's run it does nothing: the game's adapters stay.
class LiveOpsSystemDemo : public engine::Node {
public:
    /// Wires at once, so the pages made after it find the sample inventory.
    LiveOpsSystemDemo();
    /// The wired sample inventory; null in the game's run.
    static InventoryDemo* Inventory();
};

}  // namespace game
