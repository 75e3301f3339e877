#pragma once
// Every live-ops purchase goes through `PurchaseService::Purchase`: by the
// price it grants at once, takes items, shows rewarded adverts or buys through
// the game's store bridge; then grants the reward, reports it and raises
// `OnStoreItemPurchased`. It also loads the back end's products into the bridge.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "liveops/live_ops_system.h"
#include "sdk/liveops_backend.h"
#include "sdk/purchase_store.h"
#include "sdk/tavo_analytics_records.h"

namespace game {

class BalancyService;
class InventoryService;
class RewardService;
class EventService;

/// The game's store bridge.
class IPurchaseAdapter {
public:
    virtual ~IPurchaseAdapter() = default;
    virtual bool IsInitialized() const = 0;
    virtual void InitializeWithBalancyProducts(const std::vector<sdk::backend::ProductInfo>& products,
                                               std::function<void()> onInitialized) = 0;
    /// Answers exactly once, on a later frame.
    virtual void Purchase(const std::string& productId, std::function<void(bool success)> done) = 0;
    virtual const sdk::StoreProduct* GetProduct(const std::string& productId) const = 0;
};

/// Rewarded adverts as the package needs them: the game plugs in its facade.
class ILiveOpsAds {
public:
    virtual ~ILiveOpsAds() = default;
    virtual bool IsRewardedReady() const = 0;
    /// Shows a rewarded advert; `onRewarded` when earned, `onClosed` when it closes.
    virtual void TryShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                 std::function<void()> onClosed, const sdk::Product& reward,
                                 const engine::Json& extra) = 0;
    virtual engine::Signal<>& RewardedStatusChanged() = 0;
};

/// The publisher's advert facade as the package's rewarded adverts.
class TavoLiveOpsAds : public engine::Object, public ILiveOpsAds {
public:
    TavoLiveOpsAds();
    bool IsRewardedReady() const override;
    void TryShowRewarded(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onClosed,
                         const sdk::Product& reward, const engine::Json& extra) override;
    engine::Signal<>& RewardedStatusChanged() override { return _changed; }

private:
    engine::Signal<> _changed;
};

/// Knows what is sold and how to report it (offers, shop slots, plain store items).
class BasePurchaseProvider : public std::enable_shared_from_this<BasePurchaseProvider> {
public:
    virtual ~BasePurchaseProvider() = default;
    virtual bool IsPurchaseAvailable() const { return true; }
    virtual bool IsTimeLogicValid() const { return true; }
    virtual int GetSecondsLeftUntilAvailable() const { return 0; }
    virtual std::string GetHintText() const { return {}; }
    virtual const sdk::backend::StoreItem* GetStoreItem() const = 0;
    virtual std::string GetUnnyId() const = 0;
    virtual void TrackSoftPurchase() = 0;
    /// Must call `onFinished` once its reporting is done.
    virtual void TrackIAPPurchaseSuccess(const sdk::backend::PaymentInfo& payment,
                                         std::function<void()> onFinished) = 0;
    virtual void TrackIAPPurchaseFailure() = 0;
    /// Hands this provider to the purchase service (it must be held by a shared pointer).
    void Purchase(engine::Node* collectionPoint, std::function<void()> onComplete);
    /// 7 on Android (Google Play), otherwise 8 (App Store).
    static int GetPlatform();
};

enum class ProductsLoadStatus : int { NONE = 0, LOADING = 1, SUCCESS = 2, FAILED = 3 };

class ProductsLoader : public engine::Object {
public:
    static constexpr int RELOAD_INTERVAL = 5000;
    engine::Signal<const std::vector<sdk::backend::ProductInfo>&> OnProductsLoaded;
    ProductsLoadStatus Status() const { return _status; }
    void Load();

private:
    engine::Routine RetryLater();
    ProductsLoadStatus _status = ProductsLoadStatus::NONE;
};

class PurchaseService : public LiveOpsService {
public:
    PurchaseService(BalancyService& balancy, InventoryService& inventory, RewardService& rewards, EventService& events);
    engine::Signal<> OnPurchaseAdapterInitialized;
    engine::Signal<const sdk::backend::StoreItem&> OnStoreItemPurchased;

    void Initialize(IPurchaseAdapter& adapter);
    IPurchaseAdapter* PurchaseAdapter() const { return _adapter; }
    /// Replaces the rewarded adverts (the publisher's advert facade by default).
    void SetAds(ILiveOpsAds* ads) { _ads = ads; }
    ILiveOpsAds* Ads() const;
    /// `provider` must outlive the purchase (keep it with something that outlives the screen).
    /// An unknown price kind or price item finishes as a failure and takes nothing.
    void Purchase(std::shared_ptr<BasePurchaseProvider> provider, engine::Node* collectionPoint,
                  std::function<void()> onFinished);
    bool IsPurchaseAdapterReady() const;
    std::string GetPrice(const sdk::backend::StoreItem& item) const;
    void ValidateProductsLoaded();
    void TrackExternalPurchase(const std::string& productId, const std::string& currencyCode, float price);
    ProductsLoader& Loader() { return _loader; }

private:
    void LoadProducts();
    void PurchaseWithAds(std::shared_ptr<BasePurchaseProvider> provider, std::function<void()> onFinished);
    void PurchaseInStore(std::shared_ptr<BasePurchaseProvider> provider, std::function<void()> onFinished);
    BalancyService& _balancy;
    InventoryService& _inventory;
    RewardService& _rewards;
    EventService& _events;
    ProductsLoader _loader;
    engine::Ref<engine::Node> _lastCollectionPoint;
    IPurchaseAdapter* _adapter = nullptr;
    ILiveOpsAds* _ads = nullptr;
    mutable std::unique_ptr<TavoLiveOpsAds> _tavoAds;
};

namespace PurchaseExtensions {
std::vector<sdk::ProductDefinition> ToProductDefinitions(const std::vector<sdk::backend::ProductInfo>& products);
sdk::backend::PaymentInfo ToPaymentInfo(const sdk::StoreProduct& product);
}  // namespace PurchaseExtensions

}  // namespace game
