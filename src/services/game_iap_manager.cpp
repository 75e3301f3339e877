/*
 * Runs each purchase from request to answer. StartPurchase records who is waiting under the
 * product id and opens the store; the store then calls back into ProcessPurchase or
 * OnPurchaseFailed, which take that entry out and answer it. An entry in _waiting therefore means
 * a purchase is running and blocks the next one. Deliveries without an entry go to _pending, from
 * where a later StartPurchase serves them. A restore sets a flag that makes both store callbacks
 * skip this handling.
 */
#include "services/game_iap_manager.h"

#include "engine/app.h"
#include "engine/log.h"
#include "sdk/iap_validation.h"

namespace game {

// The signals are function-local statics, created on the first call, so a listener can connect
// before any manager exists.
engine::Signal<const std::string&>& GameIAPManager::OnPurchaseStart() {
    static engine::Signal<const std::string&> s;
    return s;
}
engine::Signal<const std::string&>& GameIAPManager::OnPurchaseSuccess() {
    static engine::Signal<const std::string&> s;
    return s;
}
engine::Signal<const std::string&, sdk::PurchaseFailureReason>& GameIAPManager::OnPurchaseFailure() {
    static engine::Signal<const std::string&, sdk::PurchaseFailureReason> s;
    return s;
}
engine::Signal<>& GameIAPManager::OnPurchasesRestored() {
    static engine::Signal<> s;
    return s;
}

GameIAPManager::GameIAPManager() = default;
GameIAPManager::~GameIAPManager() = default;

// The callback is stored before the store starts, so it is in place whenever OnInitialized
// arrives, even during the call.
void GameIAPManager::InitializeWithBalancyProducts(const std::vector<sdk::backend::ProductInfo>& products,
                                                   std::function<void()> onInitialized) {
    _onInitialized = std::move(onInitialized);
    sdk::store::Get().Initialize(PurchaseExtensions::ToProductDefinitions(products), *this);
    if (auto* a = _analytics.Get()) a->IAPInitialize();
}

const sdk::StoreProduct* GameIAPManager::GetProduct(const std::string& productId) const {
    return _initialized ? sdk::store::Get().GetProduct(productId) : nullptr;
}

void GameIAPManager::Purchase(const std::string& productId, std::function<void(bool)> done) {
    StartPurchase(productId, std::move(done), true);
}

// Before initialisation this answers false at once, inside the call; the refusals in StartPurchase
// are answered later.
void GameIAPManager::PurchaseNonLO(const std::string& productId, std::function<void(bool)> done) {
    if (!_initialized) {
        if (done) done(false);
        return;
    }
    StartPurchase(productId, std::move(done), false);
}

void GameIAPManager::StartPurchase(const std::string& productId, std::function<void(bool)> done, bool isLiveOps) {
    if (!_waiting.empty() || !_initialized) {
        // One purchase at a time: the running one keeps its callback.
        engine::app::Later(*this, [done] {
            if (done) done(false);
        });
        return;
    }
    // Left set, the flag would make ProcessPurchase complete the new delivery without granting it.
    _isRestoringPurchase = false;
    Waiting waiting{std::move(done), isLiveOps};
    OnPurchaseStart().Emit(productId);
    auto pending = _pending.find(productId);
    if (pending != _pending.end()) {
        // Already paid for: hand the earlier delivery over, without a second charge.
        sdk::StoreProduct product = pending->second;
        // product is a copy because erasing destroys the map entry.
        _pending.erase(pending);
        // The store is told only after Delivered has run the buyer's callback, so the purchase
        // stays unconfirmed until it has been handed over.
        engine::app::Later(*this, [this, product, waiting] {
            Delivered(product, waiting);
            sdk::store::Get().ConfirmPendingPurchase(product.TransactionId);
        });
        return;
    }
    // The entry must exist before InitiatePurchase: a delivery that finds none is put in _pending
    // instead of being granted.
    _waiting[productId] = std::move(waiting);
    // The store's sheet sends the game to the background; coming back from it shows no resume advert.
    _isAppOpenPausing = true;
    sdk::store::Get().InitiatePurchase(productId);
}

void GameIAPManager::RestorePurchases() {
    if (!_initialized) return;
    _isRestoringPurchase = true;
    // The store's result is not looked at, so the signal means that the restore has ended, not
    // that it found something.
    sdk::store::Get().RestoreTransactions([this](bool) {
        _isRestoringPurchase = false;
        OnPurchasesRestored().Emit();
    });
}

void GameIAPManager::OnInitialized() {
    // Set before the callbacks, so that they can already call GetProduct or start a purchase.
    _initialized = true;
    if (_onInitialized) _onInitialized();
    if (auto* a = _analytics.Get()) a->IAPInitializeSuccess();
    InitializedCallback.Emit();
}

// The names follow the order of the enum's values, so index 1 reports "NoProductsAvailable" and
// anything outside 0 to 2 reports "Unknown". _initialized stays false and the stored callback is
// not run.
void GameIAPManager::OnInitializeFailed(sdk::InitializationFailureReason reason) {
    static const char* names[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    const int i = static_cast<int>(reason);
    if (auto* a = _analytics.Get()) a->IAPInitializeFail(i >= 0 && i < 3 ? names[i] : "Unknown");
}

sdk::StoreListener::Processing GameIAPManager::ProcessPurchase(const sdk::StoreProduct& product) {
    // Past purchases that a restore delivers again were granted long ago.
    if (_isRestoringPurchase) return Processing::Complete;
    auto it = _waiting.find(product.Id);
    if (it == _waiting.end()) {
        // Nobody is waiting to grant it: it stays pending with the store until
        // the next purchase of this product takes it.
        _pending[product.Id] = product;
        engine::log::Warning("IAP: a delivery of " + product.Id + " arrived with no purchase waiting; kept pending");
        return Processing::Pending;
    }
    // The entry is moved out and erased before Delivered runs, so the buyer's callback can start
    // another purchase without being refused as a second one.
    Waiting waiting = std::move(it->second);
    _waiting.erase(it);
    Delivered(product, std::move(waiting));
    return Processing::Complete;
}

// The buyer's callback comes first, so the items are granted before the reports and before
// listeners of OnPurchaseSuccess react.
void GameIAPManager::Delivered(const sdk::StoreProduct& product, Waiting waiting) {
    if (waiting.done) waiting.done(true);
    if (!waiting.isLiveOps) ReportDirect(product);
    OnPurchaseSuccess().Emit(product.Id);
}

void GameIAPManager::ReportDirect(const sdk::StoreProduct& product) {
    engine::log::Crash("IAP Purchase: NOT QIV - " + (product.Id.empty() ? std::string("-") : product.Id));
    if (LiveOpsSystem::IsInitialized())
        LiveOpsSystem::Get<PurchaseService>().TrackExternalPurchase(product.Id, product.IsoCurrencyCode,
                                                                    static_cast<float>(product.Price));
    sdk::IAPInfo info{product.TransactionId,
                      product.Id,
                      product.Receipt,
                      product.IsoCurrencyCode,
                      product.Price,
                      product.Id,
                      static_cast<sdk::LoggedProductType>(product.Type)};
    sdk::IAPGameplayInfo gameplay{{}, {}, "shop"};
    // Validation may answer after this call has returned, so its callbacks hold a Ref and test it,
    // and keep their own copy of the product data. A failed validation is only reported: the buyer
    // was already answered true in Delivered.
    engine::Ref<GameIAPManager> self(this);
    sdk::IAPValidation::ValidateAndLog(
        info, gameplay,
        [self, product] {
            if (auto* a = self ? self->_analytics.Get() : nullptr)
                a->IAPPurchase(product.Id, product.Id, product.IsoCurrencyCode, static_cast<float>(product.Price),
                               product.TransactionId);
        },
        [self, id = product.Id](sdk::ValidationStatus) {
            if (auto* a = self ? self->_analytics.Get() : nullptr) a->IAPFail(id);
        });
}

void GameIAPManager::OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) {
    if (_isRestoringPurchase) return;
    auto it = _waiting.find(product.Id);
    std::function<void(bool)> done;
    if (it != _waiting.end()) {
        // As with a delivery, the entry is gone before the callback runs, so a retry from inside
        // it is accepted. The failure signal is sent even when nobody was waiting.
        done = std::move(it->second.done);
        _waiting.erase(it);
    }
    if (done) done(false);
    OnPurchaseFailure().Emit(product.Id, reason);
}

}  // namespace game
