/*
 * Passes the live-ops rewarded adverts on to the publisher facade and relays its readiness changes
 * as a signal without the flag, so listeners ask `IsRewardedReady` for the current state.
 */
#include "services/ads/live_ops_ads.h"

#include <stdexcept>

#include "engine/log.h"
#include "sdk/tavo_ads.h"

namespace game {

LiveOpsTavoAds::LiveOpsTavoAds() {
    sdk::TavoAds::OnRewardedStatusChanged().Connect(*this, [this](bool) { _statusChanged.Emit(); });
}

bool LiveOpsTavoAds::IsRewardedReady() const { return sdk::TavoAds::IsRewardedReady(); }

void LiveOpsTavoAds::TryShowRewarded(const std::string& placement, std::function<void()> onRewarded,
                                     std::function<void()> onClosed, const sdk::Product& reward,
                                     const engine::Json& extra) {
    try {
        // `onClosed` goes in as a copy because the catch block still needs it; `onRewarded` has no
        // later use and can be moved.
        sdk::TavoAds::TryShowRewarded(placement, std::move(onRewarded), onClosed, sdk::analytics::Reward(reward),
                                      extra);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
        if (onClosed) onClosed();
    }
}

}  // namespace game
