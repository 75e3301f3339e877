#pragma once
// The game's live-ops event adapter: the package's reports, plus the current
// screen's mission data on purchases, advert purchases as rewarded-video
// rewards, and store purchases passed to the game's analytics once their
// receipt is validated.
#include "engine/object.h"
#include "liveops/event_service.h"
#include "services/analytics/addi_provider.h"
#include "services/analytics/analytic_manager.h"

namespace game {

class LiveOpsEventAdapterOverride : public EventAdapter {
public:
    void Initialize(AnalyticManager* analytics) { _analytics = analytics; }
    /// The screen that fills the mission data; none clears it.
    void SetAddiProvider(ITAAddiProvider* provider) { _provider = provider; }
    ITAAddiProvider* AddiProvider() const { return _provider; }

    void FreePurchase(const sdk::backend::StoreItem& item, const std::string& parentId) override;
    void SoftPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) override;
    void AdsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId) override;
    void IAPsPurchase(const sdk::backend::StoreItem& item, const std::string& parentId,
                      const sdk::StoreProduct* product) override;

private:
    engine::Json ExtraData(const std::string& parentId, const sdk::backend::StoreItem& item) const;
    engine::Ref<AnalyticManager> _analytics;
    ITAAddiProvider* _provider = nullptr;
};

}  // namespace game
