#pragma once
// Inside the advert facade: its state, and the loading that keeps one advert
// of each format ready. Only tavo_ads*.cpp include this.
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "sdk/ad_info.h"
#include "sdk/tavo_ads.h"

namespace sdk::tavo_ads_detail {

enum class Format { Rewarded, Interstitial, InterOpen, Banner };

struct State : engine::Object {
    AdMediation* mediation = nullptr;  // the one subscribed to
    bool ready[4]{};
    bool loading[4]{};
    bool bannerShouldShow = false;
    AdInfo lastDisplayed;
    std::optional<int64_t> lastShown;
    engine::Json devData;
    engine::Signal<bool> rewardedStatusChanged;
    TavoAdsSettings settings;
    /// One owner per pending show: destroying it removes that show's handlers.
    std::vector<std::unique_ptr<engine::Object>> pending;
};

State& S();
inline int Index(Format f) { return static_cast<int>(f); }
const std::string& UnitOf(Format f);
const TavoAdsEventList::Format& EventsOf(Format f);
/// Reports "<format>_<event>" to the publisher analytics.
void Report(const char* event, Format f, const std::string& placement, const std::string& network,
            const engine::Json& data = {});
engine::Json ToJson(const AdInfo& info);
/// Sets a ready flag; the rewarded one raises its event when it changes.
void SetReady(Format f, bool value);
/// Asks the mediation for an advert of the format unless one is ready or coming.
void RequestLoad(Format f);
/// Subscribes to the current mediation (once per mediation) and starts loading.
void EnsureStarted();

}  // namespace sdk::tavo_ads_detail
