#pragma once
// The game's one connection to the platform's purchase store. It registers
// the products the back end lists, buys them for the live-ops purchase
// service and for the game's two direct products, restores purchases and
// reports direct purchases. One purchase at a time: a second purchase asked
// while one runs is answered false. A delivery with nobody waiting for it (the
// game closed between payment and delivery) stays pending with the store and
// is handed to the next purchase of that product without a second charge.
#include <map>
#include <string>

#include "engine/object.h"
#include "engine/signal.h"
#include "liveops/purchase_service.h"
#include "sdk/purchase_store.h"
#include "services/ads/app_open_pause_ignorer.h"
#include "services/analytics/analytic_manager.h"

namespace game {

class GameIAPManager : public engine::Object,
                       public IPurchaseAdapter,
                       public sdk::StoreListener,
                       public IAppOpenPauseIgnorer {
public:
    GameIAPManager();
    ~GameIAPManager() override;
    static engine::Signal<const std::string&>& OnPurchaseStart();
    static engine::Signal<const std::string&>& OnPurchaseSuccess();
    static engine::Signal<const std::string&, sdk::PurchaseFailureReason>& OnPurchaseFailure();
    static engine::Signal<>& OnPurchasesRestored();
    engine::Signal<> InitializedCallback;
    /// Every analytics report is skipped while none is set.
    void SetAnalyticManager(AnalyticManager* analytics) { _analytics = analytics; }

    // For the live-ops purchase service.
    bool IsInitialized() const override { return _initialized; }
    void InitializeWithBalancyProducts(const std::vector<sdk::backend::ProductInfo>& products,
                                       std::function<void()> onInitialized) override;
    void Purchase(const std::string& productId, std::function<void(bool)> done) override;
    const sdk::StoreProduct* GetProduct(const std::string& productId) const override;

    // For the game's direct purchases (piggy bank, calendar unlock).
    void PurchaseNonLO(const std::string& productId, std::function<void(bool)> done);
    void RestorePurchases();
    /// Set when a purchase opens the store's sheet, so that coming back from it
    /// shows no resume advert; the hub clears it on the next resume.
    bool IsAppOpenPausing() const override { return _isAppOpenPausing; }
    void SetIsAppOpenPausing(bool pausing) override { _isAppOpenPausing = pausing; }
    bool IsRestoring() const { return _isRestoringPurchase; }

    // The store's listener.
    void OnInitialized() override;
    void OnInitializeFailed(sdk::InitializationFailureReason reason) override;
    Processing ProcessPurchase(const sdk::StoreProduct& product) override;
    void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) override;

private:
    struct Waiting {
        std::function<void(bool)> done;
        bool isLiveOps = false;
    };
    void StartPurchase(const std::string& productId, std::function<void(bool)> done, bool isLiveOps);
    void Delivered(const sdk::StoreProduct& product, Waiting waiting);
    void ReportDirect(const sdk::StoreProduct& product);
    engine::Ref<AnalyticManager> _analytics;
    std::function<void()> _onInitialized;
    std::map<std::string, Waiting> _waiting;            ///< product id -> the purchase waiting for it
    std::map<std::string, sdk::StoreProduct> _pending;  ///< product id -> a paid delivery nobody took
    bool _initialized = false, _isRestoringPurchase = false, _isAppOpenPausing = false;
};

}  // namespace game
