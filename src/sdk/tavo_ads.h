#pragma once
// The publisher's advert facade over the advert mediation: keeps one advert
// of each full-screen format loaded ahead, shows rewarded videos,
// interstitials, the inter-open (resume) advert and the banner, and reports
// the advert events to the publisher analytics.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/json.h"
#include "engine/signal.h"
#include "sdk/ad_info.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_settings.h"

namespace sdk {

/// Which advert events the facade reports to the publisher analytics.
struct TavoAdsEventList {
    struct Format {
        bool click = true, end = true, load = true, loadFail = true, show = true, showFail = true, start = true,
             revenuePaid = true;
    };
    Format interstitial, interOpen, rewarded;
    bool rewardedCollect = true;
    bool bannerShowRequested = true, bannerLoad = true, bannerLoadFail = true, bannerHide = true,
         bannerRevenuePaid = true;
};

/// The advert settings. The four unit ids of a platform differ from each other;
/// the game's advert managers are given the same ids.
struct TavoAdsSettings : ITavoSettingsInfo {
    bool enableTavoAds = true;
    std::string rewardedAdUnitIdAndroid = "casebook-rewarded-android";
    std::string interstitialAdUnitIdAndroid = "casebook-interstitial-android";
    std::string bannerAdUnitIdAndroid = "casebook-banner-android";
    std::string interOpenAdUnitIdAndroid = "casebook-interopen-android";
    std::string rewardedAdUnitIdIOS = "casebook-rewarded-ios";
    std::string interstitialAdUnitIdIOS = "casebook-interstitial-ios";
    std::string bannerAdUnitIdIOS = "casebook-banner-ios";
    std::string interOpenAdUnitIdIOS = "casebook-interopen-ios";
    std::string amazonRewardedAdUnitIdAndroid, amazonInterstitialAdUnitIdAndroid, amazonBannerAdUnitIdAndroid;
    std::string amazonRewardedAdUnitIdIOS, amazonInterstitialAdUnitIdIOS, amazonBannerAdUnitIdIOS;
    float RewardedAdLoadCooldown = 5, InterstitialAdLoadCooldown = 5, BannerAdLoadCooldown = 5;
    enum class BannerPosition { Bottom, Top } bannerPosition = BannerPosition::Bottom;
    bool adjustSafeAreaWithBannerAds = true;
    TavoAdsEventList EventsToFire;

    /// The running platform's unit ids.
    const std::string& RewardedUnitId() const;
    const std::string& InterstitialUnitId() const;
    const std::string& BannerUnitId() const;
    const std::string& InterOpenUnitId() const;
};

/// Static facade. Main thread only.
///
/// Every show first checks the settings and throws `std::runtime_error` with
/// "Tavo Ads is not enabled! Enable it from the Tavo Settings Window." when the
/// module is off, or "<Format> ad unit ID is missing from Tavo Ads settings."
/// when the format's unit id is empty; callers catch it and treat the advert as
/// not ready. A show while no advert is ready requests one, calls `onClosed` at
/// once and returns false. Otherwise `onClosed` runs exactly once per show
/// (watched, closed early or failed to display) and `onRewarded` only when the
/// reward is granted, always before `onClosed`.
class TavoAds {
public:
    using Callback = std::function<void()>;

    /// Subscribes to the mediation and starts loading; every other operation
    /// does this first if it has not happened.
    static void Initialize();

    static bool TryShowRewarded(const std::string& placement, Callback onRewarded, Callback onClosed,
                                const analytics::Reward& reward, const engine::Json& payload = {});
    static bool TryShowInterstitial(const std::string& placement, Callback onClosed, const engine::Json& payload = {});
    static bool TryShowInterOpen(const std::string& placement, Callback onClosed, const engine::Json& payload = {});
    /// Asks for the banner; it shows once loaded unless `HideBanner` came in between.
    static bool ShowBanner();
    static void HideBanner();

    static bool IsRewardedReady();
    static bool IsInterstitialReady();
    static bool IsInterOpenReady();
    static bool IsBannerReady();
    static bool BannerShouldShow();
    static const AdInfo& LastDisplayedAd();
    /// UTC microseconds of the last show request.
    static std::optional<int64_t> LastShownDateTime();
    /// The payload of the last show that passed one.
    static engine::Json DevSetAdditionalData();
    /// Raised with the new value whenever `IsRewardedReady` changes.
    static engine::Signal<bool>& OnRewardedStatusChanged();

    static TavoAdsSettings& Settings();
    /// Forgets every flag, pending show and listener (tests).
    static void Reset();
};

}  // namespace sdk
