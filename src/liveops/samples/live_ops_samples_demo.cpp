/*
 * Plugs a pretend inventory, reward granting and a simulated store into the live-ops services;
 * making a LiveOpsSystemDemo does the wiring. A purchase goes from the service to IAPManagerDemo,
 * on to the store, and back through ProcessPurchase or OnPurchaseFailed to the waiting callback.
 * Rewards end in InventoryDemo::AddItem, which raises the amount signal that screens redraw from.
 * The wired objects are reached through one static holder, because the services go on using them
 * after the wiring node's constructor has returned.
 */
#include "liveops/samples/live_ops_samples_demo.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/log.h"
#include "engine/scene.h"
#include "liveops/balancy_service.h"

namespace game {

namespace {
bool samplesRun = false;

/// What the services were given: it lives as long as they do, the run.
struct Wiring {
    engine::Ref<InventoryDemo> inventory;
    std::unique_ptr<BalancyRemoteConfigProvider> remoteConfig;
    std::unique_ptr<BalancyProfileDataProvider> profileData;
    std::unique_ptr<IAPManagerDemo> purchases;
    std::unique_ptr<RewardDemo> rewards;
};
// Built on the first call with everything in it null, so Inventory() may be asked before any
// wiring and answers null.
Wiring& TheWiring() {
    static Wiring wiring;
    return wiring;
}

// Sums in 64 bits and then clamps, so the narrowing cast can't change the value: 2147483000 plus
// 1000 gives 2147484000, which becomes 2147483647.
int32_t Added(int32_t amount, int64_t change) {
    const int64_t sum = static_cast<int64_t>(amount) + change;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

bool IsLiveOpsSamplesRun() { return samplesRun; }
void SetLiveOpsSamplesRun(bool samples) { samplesRun = samples; }

// ---- InventoryDemo -------------------------------------------------------------

InventoryDemo::InventoryDemo(std::vector<InventoryItem> items)
    : engine::Node("InventoryDemo"), _items(std::move(items)) {
    // Reads _items, since the parameter has been moved from. If an id is listed twice, the later
    // entry replaces the earlier one here, while _items keeps both.
    for (const InventoryItem& item : _items) _itemsData[item.UnnyId] = {item, StartAmount, item.Icon};
}

std::vector<InventoryItem> InventoryDemo::LoadItems() {
    std::vector<InventoryItem> items;
    engine::Json json;
    if (!engine::assets::ReadJson("samples", "liveops_items", json)) {
        engine::log::Error("Live-ops samples: content/samples/liveops_items.json is missing");
        return items;
    }
    engine::Json list = json["items"];
    for (size_t i = 0; i < list.Size(); ++i) {
        const std::string id = list[i]["unnyId"].AsString();
        if (id.empty()) {
            engine::log::Error(fmt::format("Live-ops samples: item {} has no unnyId", i));
            continue;
        }
        items.push_back({id, list[i]["name"].AsString(id), engine::Sprite::Named(list[i]["icon"].AsString())});
    }
    return items;
}

// The pointer stays good as long as the inventory does: entries are made only in the constructor,
// and a map doesn't move them when amounts change.
const ItemData* InventoryDemo::Find(const std::string& unnyId) const {
    auto it = _itemsData.find(unnyId);
    return it == _itemsData.end() ? nullptr : &it->second;
}

void InventoryDemo::AddItem(const std::string& unnyId, int32_t amount) {
    auto it = _itemsData.find(unnyId);
    // An unknown id is dropped with no signal, so a reward naming an unlisted item changes
    // nothing.
    if (it == _itemsData.end()) return;
    // No floor: a sample inventory may go below zero, but never wraps.
    it->second.Amount = Added(it->second.Amount, amount);
    // Sends the new total, not the change, and only after storing it, so a listener calling Find
    // reads the same amount.
    _onItemAmountChanged.Emit(unnyId, it->second.Amount);
}

// Negates in 64 bits, because the lowest int has no positive twin: removing -2147483648 becomes
// 2147483648, clamped to 2147483647, which is then added.
void InventoryDemo::RemoveItem(const std::string& unnyId, int amount) { AddItem(unnyId, Added(0, -int64_t{amount})); }

// An unknown id gives an item with amount 0 and an empty picture, not null.
std::unique_ptr<UnnyInventoryItem> InventoryDemo::CreateInventoryItem(const std::string& unnyId) {
    const ItemData* data = Find(unnyId);
    return std::make_unique<UnnyInventoryItem>(unnyId, data ? data->Amount : 0, data ? data->Icon : engine::Sprite{});
}

// ---- RewardDemo ----------------------------------------------------------------

void RewardDemo::GrantReward(RewardInfo& reward) {
    for (const auto& item : reward.Items)
        if (item) _inventoryDemo.AddItem(item->UnnyId(), item->Amount());
}

// ---- IAPManagerDemo ------------------------------------------------------------

engine::Signal<>& IAPManagerDemo::OnPurchaseStart() {
    static engine::Signal<> signal;
    return signal;
}
engine::Signal<>& IAPManagerDemo::OnPurchasesRestored() {
    static engine::Signal<> signal;
    return signal;
}
engine::Signal<>& IAPManagerDemo::OnPurchaseSuccess() {
    static engine::Signal<> signal;
    return signal;
}
engine::Signal<sdk::PurchaseFailureReason>& IAPManagerDemo::OnPurchaseFailure() {
    static engine::Signal<sdk::PurchaseFailureReason> signal;
    return signal;
}

void IAPManagerDemo::InitializeWithBalancyProducts(const std::vector<sdk::backend::ProductInfo>& products,
                                                   std::function<void()> onInitialized) {
    // The local store is always the simulated one: nothing is charged.
    _onInitialized = std::move(onInitialized);
    // The callback is stored before this call because the store answers through OnInitialized,
    // which runs it.
    sdk::store::Get().Initialize(PurchaseExtensions::ToProductDefinitions(products), *this);
}

void IAPManagerDemo::OnInitialized() {
    _initialized = true;
    if (_onInitialized) _onInitialized();
}

// Holds one waiting callback, so a purchase must finish before the next begins: a second call
// replaces the first callback. It also ends restore mode, in which the answer would be taken for a
// restored purchase.
void IAPManagerDemo::Purchase(const std::string& productId, std::function<void(bool success)> done) {
    _isRestoringPurchase = false;
    _onLastPurchaseFinished = std::move(done);
    sdk::store::Get().InitiatePurchase(productId);
    OnPurchaseStart().Emit();
}

const sdk::StoreProduct* IAPManagerDemo::GetProduct(const std::string& productId) const {
    return sdk::store::Get().GetProduct(productId);
}

void IAPManagerDemo::RestorePurchases() {
    if (!_initialized) return;
    _isRestoringPurchase = true;
    // Captured so that an answer arriving after this object is gone does nothing.
    engine::Ref<IAPManagerDemo> self(*this);
    sdk::store::Get().RestoreTransactions([self](bool) {
        if (!self) return;
        OnPurchasesRestored().Emit();
        // Until this is cleared, deliveries count as restored ones: they are completed with no
        // callback and no success signal.
        self->_isRestoringPurchase = false;
    });
}

sdk::StoreListener::Processing IAPManagerDemo::ProcessPurchase(const sdk::StoreProduct&) {
    if (!_isRestoringPurchase) {
        // Taken out and cleared before it runs: if the callback starts another purchase, the
        // callback stored by that one is not wiped by this cleanup.
        auto done = std::move(_onLastPurchaseFinished);
        _onLastPurchaseFinished = nullptr;
        if (done) done(true);
        OnPurchaseSuccess().Emit();
    }
    return Processing::Complete;
}

void IAPManagerDemo::OnPurchaseFailed(const sdk::StoreProduct&, sdk::PurchaseFailureReason reason) {
    if (_isRestoringPurchase) return;
    auto done = std::move(_onLastPurchaseFinished);
    _onLastPurchaseFinished = nullptr;
    if (done) done(false);
    OnPurchaseFailure().Emit(reason);
}

// ---- data providers ------------------------------------------------------------

BalancyRemoteConfigProvider::BalancyRemoteConfigProvider(BalancyService& service) {
    service.OnSmartObjectsInitialized.Connect(*this, [] {});
}

BalancyProfileDataProvider::BalancyProfileDataProvider(BalancyService& service) {
    _service = &service;
    service.OnProfileLoaded.Connect(*this, [] {
        if (_service && _service->IsProfileReady()) _service->Backend().SetLevel(0);
    });
}

bool BalancyProfileDataProvider::SetCustomParameter(const std::string&, const std::string&) const {
    return _service && _service->IsProfileReady();
}

// ---- LiveOpsSystemDemo ---------------------------------------------------------

InventoryDemo* LiveOpsSystemDemo::Inventory() { return TheWiring().inventory.Get(); }

LiveOpsSystemDemo::LiveOpsSystemDemo() : engine::Node("LiveOpsSystemDemo") {
    Wiring& wiring = TheWiring();
    if (!IsLiveOpsSamplesRun()) {
        engine::log::Info("Live-ops samples: the game's own inventory, store and analytics stay wired in this run");
        return;
    }
    if (wiring.inventory) return;  // once per run: the services keep what they were first given
    if (!LiveOpsSystem::IsInitialized()) LiveOpsSystem::Initialize();
    auto& balancy = LiveOpsSystem::Get<BalancyService>();
    wiring.remoteConfig = std::make_unique<BalancyRemoteConfigProvider>(balancy);
    wiring.profileData = std::make_unique<BalancyProfileDataProvider>(balancy);
    // Both providers are connected before this, so neither misses a signal raised while the back
    // end starts.
    if (!balancy.IsInitializationStarted()) balancy.Initialize();
    auto& inventory = engine::scenes::Persistent().Add<InventoryDemo>(InventoryDemo::LoadItems());
    wiring.inventory = inventory;
    LiveOpsSystem::Get<InventoryService>().Initialize(inventory);
    wiring.purchases = std::make_unique<IAPManagerDemo>();
    LiveOpsSystem::Get<PurchaseService>().Initialize(*wiring.purchases);
    wiring.rewards = std::make_unique<RewardDemo>(inventory);
    LiveOpsSystem::Get<RewardService>().Initialize(*wiring.rewards);
    LiveOpsSystem::Get<EventService>().OverrideAdapter(std::make_unique<EventAdapterOverride>());
}

}  // namespace game
