/*
 * Runs a purchase from the tap to the reward, and loads the store products that paid purchases
 * need. Products flow from the back end through ProductsLoader to the adapter, whose readiness is
 * then announced by OnPurchaseAdapterInitialized. Purchase branches by price: free and item prices
 * finish within the call, while adverts and the store finish in callbacks. On success the reward
 * is granted first, then the purchase event is sent, the provider reports, and
 * OnStoreItemPurchased is emitted. Initialize must be called before store purchases can work.
 */
#include "liveops/purchase_service.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/random.h"
#include "liveops/balancy_service.h"
#include "liveops/event_service.h"
#include "liveops/inventory_service.h"
#include "sdk/tavo_ads.h"

namespace game {

namespace {
// Builds a random id in the layout of a version 4 UUID from two 64-bit draws.
std::string NewGuid() {
    auto& r = engine::random::Get();
    const uint64_t a = r.Next(), b = r.Next();
    // The literal 4 is the version digit. Masking with 0x3fff and setting 0x8000 fixes the
    // variant, so the fourth group begins with 8, 9, a or b: 0xffff becomes 0xbfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xfff,
                       ((b >> 48) & 0x3fff) | 0x8000, b & 0xffffffffffffULL);
}
}  // namespace

TavoLiveOpsAds::TavoLiveOpsAds() {
    // The new state is dropped on purpose of the signal's type; listeners ask IsRewardedReady
    // again.
    sdk::TavoAds::OnRewardedStatusChanged().Connect(*this, [this](bool) { _changed.Emit(); });
}

bool TavoLiveOpsAds::IsRewardedReady() const {
    try {
        return sdk::TavoAds::IsRewardedReady();
    } catch (const std::exception&) {
        return false;  // the advert module is off or not set up: no advert is ready
    }
}

// Guarantees that a failure to start the advert still reaches the caller as a close, so a purchase
// waiting on it can finish.
void TavoLiveOpsAds::TryShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                     std::function<void()> onClosed, const sdk::Product& reward,
                                     const engine::Json& extra) {
    sdk::analytics::Reward analyticsReward(reward);
    try {
        // `onClosed` is copied because the catch below still needs it; `onRewarded` can be moved,
        // as it is not used again here.
        sdk::TavoAds::TryShowRewarded(placement, std::move(onRewarded), onClosed, analyticsReward, extra);
    } catch (const std::exception& e) {
        engine::log::Warning(std::string("Live-ops: no rewarded advert: ") + e.what());
        if (onClosed) onClosed();
    }
}

// Prefers the advert implementation that was set; otherwise it creates the default one on first
// use and keeps it, so the result is not null.
ILiveOpsAds* PurchaseService::Ads() const {
    if (_ads) return _ads;
    if (!_tavoAds) _tavoAds = std::make_unique<TavoLiveOpsAds>();
    return _tavoAds.get();
}

// The platform number sent with paid purchase reports. It is fixed at build time, and every build
// that is not for Android reports 8.
int BasePurchaseProvider::GetPlatform() {
#ifdef __ANDROID__
    return 7;
#else
    return 8;
#endif
}

// Passes shared ownership of the provider, which keeps it alive through adverts, the store and the
// back end's answer. A provider that is not owned by a shared_ptr throws std::bad_weak_ptr here.
void BasePurchaseProvider::Purchase(engine::Node* collectionPoint, std::function<void()> onComplete) {
    LiveOpsSystem::Get<PurchaseService>().Purchase(shared_from_this(), collectionPoint, std::move(onComplete));
}

// The status is set to LOADING before the request, so ValidateProductsLoaded does not start a
// second one while this is under way.
void ProductsLoader::Load() {
    _status = ProductsLoadStatus::LOADING;
    sdk::backend::Get().RequestProducts(
        *this, [this](bool ok, int errorCode, std::vector<sdk::backend::ProductInfo> products) {
            if (ok) {
                // Set before the signal, so that listeners already see the finished state.
                _status = ProductsLoadStatus::SUCCESS;
                OnProductsLoaded.Emit(products);
                return;
            }
            _status = ProductsLoadStatus::FAILED;
            // Only a failure with code 0 is retried by itself. After other codes the status stays
            // FAILED until ValidateProductsLoaded is called.
            if (errorCode == 0) engine::Start(*this, RetryLater());
        });
}

engine::Routine ProductsLoader::RetryLater() {
    // The interval is in milliseconds and is divided by 1000.f to give fractional seconds.
    co_await engine::Seconds{RELOAD_INTERVAL / 1000.f, true};
    // Checked again after the wait, because another Load may have started or succeeded in the
    // meantime.
    if (_status == ProductsLoadStatus::FAILED) Load();
}

PurchaseService::PurchaseService(BalancyService& balancy, InventoryService& inventory, RewardService& rewards,
                                 EventService& events)
    : _balancy(balancy), _inventory(inventory), _rewards(rewards), _events(events) {
    // Connected once here, so that first loads, retries and later reloads all reach the adapter
    // the same way.
    _loader.OnProductsLoaded.Connect(*this, [this](const std::vector<sdk::backend::ProductInfo>& products) {
        if (!_adapter) return;
        // The adapter may answer after this service is gone; the weak reference turns that answer
        // into nothing.
        engine::Ref<PurchaseService> self(this);
        _adapter->InitializeWithBalancyProducts(products, [self] {
            if (self) self->OnPurchaseAdapterInitialized.Emit();
        });
    });
}

void PurchaseService::Initialize(IPurchaseAdapter& adapter) {
    // Must be set before loading, since products that arrive without an adapter are dropped. The
    // adapter is not owned and must outlive its use here.
    _adapter = &adapter;
    LoadProducts();
}

// Products can be requested only once the back end service is initialized; until then the load is
// put off to its signal, which fires this once.
void PurchaseService::LoadProducts() {
    if (_balancy.IsInitialized())
        _loader.Load();
    else
        _balancy.OnBalancyInitialized.ConnectOnce(*this, [this] { _loader.Load(); });
}

void PurchaseService::ValidateProductsLoaded() {
    if (_loader.Status() == ProductsLoadStatus::FAILED) LoadProducts();
}

bool PurchaseService::IsPurchaseAdapterReady() const { return _adapter && _adapter->IsInitialized(); }

// Falls back to a loading text both while the store is not ready and when it does not know the
// product, so a button has something to show.
std::string PurchaseService::GetPrice(const sdk::backend::StoreItem& item) const {
    if (IsPurchaseAdapterReady())
        if (auto* product = _adapter->GetProduct(item.Price.Product.ProductId)) return product->PriceText;
    return _balancy.Backend().Localize("DEFAULT/Loading...");
}

// Refusals take nothing and grant nothing, yet still tell the provider and call `onFinished`, so a
// waiting button is released.
void PurchaseService::Purchase(std::shared_ptr<BasePurchaseProvider> provider, engine::Node* collectionPoint,
                               std::function<void()> onFinished) {
    // Kept in the service because advert and store rewards are granted later, in callbacks, and
    // need the place to fly from.
    _lastCollectionPoint = collectionPoint;
    const sdk::backend::StoreItem* item = provider ? provider->GetStoreItem() : nullptr;
    if (!item) {
        engine::log::Error("Live-ops: a purchase without a store item was refused");
        if (provider) provider->TrackIAPPurchaseFailure();
        if (onFinished) onFinished();
        return;
    }
    const std::string parent = provider->GetUnnyId();
    // The common ending of free and item purchases. It runs before Purchase returns, so capturing
    // plain `this` is enough here, unlike in the advert and store callbacks.
    auto finishSoft = [this, provider, item, parent, onFinished](bool soft) {
        _rewards.GrantReward(*item, _lastCollectionPoint.Get());
        if (soft)
            _events.SoftPurchase(*item, parent);
        else
            _events.FreePurchase(*item, parent);
        provider->TrackSoftPurchase();
        OnStoreItemPurchased.Emit(*item);
        if (onFinished) onFinished();
    };
    // Comes before the switch, so a free item is granted whatever its price type holds.
    if (item->IsFree()) return finishSoft(false);
    switch (item->Price.Type) {
        case sdk::backend::PriceType::Soft: {
            // Only the first price item is charged, matching what SoftCurrencyPriceProvider shows.
            const auto& price = item->Price.Items.front();
            if (!_inventory.GetItem(price.unnyIdItem)) {
                // An item the game does not hold cannot be paid: nothing is taken or granted.
                engine::log::Error(fmt::format("Live-ops: store item {} asks for unknown item '{}'; refused",
                                               item->unnyId, price.unnyIdItem));
                // Despite its name, this also reports refused purchases that never went near the
                // store.
                provider->TrackIAPPurchaseFailure();
                if (onFinished) onFinished();
                return;
            }
            if (_inventory.GetItem(price.unnyIdItem)->Amount() < price.Count) {
                // Short of the price: nothing is taken and nothing granted, so
                // what is spent always matches what is given.
                engine::log::Warning(
                    fmt::format("Live-ops: store item {} costs more than the player holds; refused", item->unnyId));
                provider->TrackIAPPurchaseFailure();
                if (onFinished) onFinished();
                return;
            }
            // The price is taken after both checks and before the grant: holding 80 with a price
            // of 50 leaves 30, then the reward is added.
            _inventory.RemoveItem(price.unnyIdItem, price.Count);
            return finishSoft(true);
        }
        case sdk::backend::PriceType::Ads:
            return PurchaseWithAds(provider, onFinished);
        case sdk::backend::PriceType::Hard:
            return PurchaseInStore(provider, onFinished);
    }
    engine::log::Error(fmt::format("Live-ops: store item {} has an unknown price kind; refused", item->unnyId));
    provider->TrackIAPPurchaseFailure();
    if (onFinished) onFinished();
}

// One call shows one advert. The reward comes with the advert that completes the price; earlier
// ones are only counted.
void PurchaseService::PurchaseWithAds(std::shared_ptr<BasePurchaseProvider> provider,
                                      std::function<void()> onFinished) {
    const sdk::backend::StoreItem* item = provider->GetStoreItem();
    // Read now and captured, so the later event names the parent as it was when the advert
    // started.
    const std::string parent = provider->GetUnnyId();
    sdk::Product reward = EventExtensions::ToTavoProduct(item->Reward.Items);
    engine::Ref<PurchaseService> self(this);
    Ads()->TryShowRewarded(
        EventConstants::PURCHASE_LOCATION,
        [self, provider, item, parent, onFinished] {
            if (!self) return;
            auto& backend = self->_balancy.Backend();
            // Counted before the check below, so that this advert is included. With a price of 3,
            // the first two views stop here and the third grants the reward.
            backend.AdWatched(*item);
            if (backend.IsAdPriceMet(*item)) {
                self->_rewards.GrantReward(*item, self->_lastCollectionPoint.Get());
                self->_events.AdsPurchase(*item, parent);
                // Advert purchases are reported the same way as item purchases, since no payment
                // is involved.
                provider->TrackSoftPurchase();
                self->OnStoreItemPurchased.Emit(*item);
            }
            if (onFinished) onFinished();
        },
        [onFinished] {
            if (onFinished) onFinished();
        },
        reward, EventAdapter::GetPurchaseAdditionalData(parent, *item));
}

// Store purchases finish in `result`, whether the adapter calls it or the store was not ready. The
// lambda holds the provider, and with it the offer being sold from, until then.
void PurchaseService::PurchaseInStore(std::shared_ptr<BasePurchaseProvider> provider,
                                      std::function<void()> onFinished) {
    const sdk::backend::StoreItem* item = provider->GetStoreItem();
    const std::string productId = item->Price.Product.ProductId;
    const std::string parent = provider->GetUnnyId();
    engine::Ref<PurchaseService> self(this);
    auto result = [self, provider, item, productId, parent, onFinished](bool success) {
        // If the service is gone there is nothing to grant with, and `onFinished` is not called
        // either.
        if (!self) return;
        if (!success) {
            provider->TrackIAPPurchaseFailure();
            if (onFinished) onFinished();
            return;
        }
        self->_rewards.GrantReward(item->Reward, self->_lastCollectionPoint.Get(), true);
        const sdk::StoreProduct* product = self->_adapter->GetProduct(productId);
        self->_events.IAPsPurchase(*item, parent, product);
        // The product may be unknown to the adapter; the purchase is then still reported, with
        // empty payment data.
        sdk::backend::PaymentInfo payment =
            product ? PurchaseExtensions::ToPaymentInfo(*product) : sdk::backend::PaymentInfo{};
        // OnStoreItemPurchased and `onFinished` wait for the back end's answer to the report, so
        // listeners run later here than in the other kinds of purchase.
        provider->TrackIAPPurchaseSuccess(payment, [self, item, onFinished] {
            if (!self) return;
            self->OnStoreItemPurchased.Emit(*item);
            if (onFinished) onFinished();
        });
    };
    if (!IsPurchaseAdapterReady()) return result(false);
    _adapter->Purchase(productId, result);
}

// Reports a payment made outside the offer flow. It grants nothing, names no offer, slot or item,
// and is dropped when the back end service is not initialized.
void PurchaseService::TrackExternalPurchase(const std::string& productId, const std::string& currencyCode,
                                            float price) {
    if (!_balancy.IsInitialized()) return;
    const std::string guid = NewGuid();
    // The generated id fills both places where ToPaymentInfo puts the receipt and the transaction
    // id.
    sdk::backend::PaymentInfo payment{guid, productId, currencyCode, guid, price};
    _balancy.Backend().ReportPaidPurchase({}, payment, BasePurchaseProvider::GetPlatform(), *this, nullptr);
}

std::vector<sdk::ProductDefinition> PurchaseExtensions::ToProductDefinitions(
    const std::vector<sdk::backend::ProductInfo>& products) {
    std::vector<sdk::ProductDefinition> out;
    // The back end's type numbers are one higher than the adapter's: a Type of 1 is passed on as
    // 0.
    for (auto& p : products) out.push_back({p.ProductId, p.ItemId, p.Type - 1});
    return out;
}

sdk::backend::PaymentInfo PurchaseExtensions::ToPaymentInfo(const sdk::StoreProduct& product) {
    return {product.Receipt, product.StoreSpecificId, product.IsoCurrencyCode, product.TransactionId,
            static_cast<float>(product.Price)};
}

}  // namespace game
