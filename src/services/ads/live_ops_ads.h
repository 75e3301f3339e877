#pragma once
// The publisher advert facade as the live-ops package's rewarded adverts
// (store items paid by watching an advert).
#include "engine/object.h"
#include "liveops/purchase_service.h"

namespace game {

/// Plug into `PurchaseService::SetAds`. A facade error (advert module off, unit
/// id missing) is logged and counts as no advert: `onClosed` runs at once.
class LiveOpsTavoAds : public ILiveOpsAds, public engine::Object {
public:
    LiveOpsTavoAds();
    bool IsRewardedReady() const override;
    void TryShowRewarded(const std::string& placement, std::function<void()> onRewarded, std::function<void()> onClosed,
                         const sdk::Product& reward, const engine::Json& extra) override;
    engine::Signal<>& RewardedStatusChanged() override { return _statusChanged; }

private:
    engine::Signal<> _statusChanged;
};

}  // namespace game
