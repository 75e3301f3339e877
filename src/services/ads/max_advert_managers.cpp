/*
 * Connects the game's four advert managers to the publisher facade, which shows the adverts, and
 * to the mediation, whose events report what became of them. Each `Initialize` starts the facade
 * and then subscribes to the events of its format; the handlers update counters, cooldown or
 * placement and re-emit the event as the manager's own global signal. Each full-screen `Show`
 * stores the placement and its other details first, so that handlers firing later can read them
 * from the manager, and then calls the facade through `Guarded`. The banner has no close callback
 * and follows its own show and hide path.
 */
#include "services/ads/max_advert_managers.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/game_item_list.h"
#include "sdk/ad_mediation.h"
#include "sdk/tavo_ads.h"

namespace game {

namespace {

/// Runs a facade call; its error is logged and turns into "not ready".
template <class Fn>
bool Guarded(Fn&& fn, const AdClose& closeCallback) {
    // Only an exception runs `closeCallback` here. A plain false from `fn` is handed on without
    // it, so callers pass the same callback to the facade as well. The callback may be empty, as
    // it is for the banner.
    try {
        return fn();
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
        if (closeCallback) closeCallback();
        return false;
    }
}

}  // namespace

// Reads the settings at the time of the call. A manager built with the default argument keeps its
// own copy of the two ids, so a later change to the settings does not reach it.
PlatformToken RewardedUnitToken() {
    auto& s = sdk::TavoAds::Settings();
    return {s.rewardedAdUnitIdAndroid, s.rewardedAdUnitIdIOS};
}
PlatformToken InterstitialUnitToken() {
    auto& s = sdk::TavoAds::Settings();
    return {s.interstitialAdUnitIdAndroid, s.interstitialAdUnitIdIOS};
}
PlatformToken InterOpenUnitToken() {
    auto& s = sdk::TavoAds::Settings();
    return {s.interOpenAdUnitIdAndroid, s.interOpenAdUnitIdIOS};
}
PlatformToken BannerUnitToken() {
    auto& s = sdk::TavoAds::Settings();
    return {s.bannerAdUnitIdAndroid, s.bannerAdUnitIdIOS};
}

// ---- app-open --------------------------------------------------------------

MAXAppOpenAdManager::MAXAppOpenAdManager(PlatformToken adUnit) : _adUnitPlatformToken(std::move(adUnit)) {}

void MAXAppOpenAdManager::Initialize() {
    sdk::TavoAds::Initialize();
    auto& events = sdk::AdMediation::Get().Interstitial;
    // Interstitials of the other manager arrive through this same event, so without the unit check
    // every closed interstitial would also be reported as the end of an app-open advert.
    events.Hidden.Connect(*this, [this](const std::string& unit, const sdk::AdInfo&) {
        if (_adUnitPlatformToken.HasToken(unit)) GlobalEndCallback.Emit(*this);
    });
    events.RevenuePaid.Connect(*this, [this](const std::string& unit, const sdk::AdInfo& info) {
        if (_adUnitPlatformToken.HasToken(unit)) GlobalRevenuePaidCallback.Emit(*this, &info);
    });
}

bool MAXAppOpenAdManager::Show(const std::string& placement, AdClose closeCallback) {
    CurrentPlacement = placement;
    // Set before the facade call and from readiness, so a show with no advert loaded passes false
    // instead of marking a pause for an advert that will not appear.
    SetIsAppOpenPausing(IsReady());
    return Guarded([&] { return sdk::TavoAds::TryShowInterOpen(placement, closeCallback); }, closeCallback);
}

bool MAXAppOpenAdManager::IsReady() const { return sdk::TavoAds::IsInterOpenReady(); }

// ---- interstitial ----------------------------------------------------------

MaxIntAdManager::MaxIntAdManager(PlatformToken adUnit) : _adUnitPlatformToken(std::move(adUnit)) {}

void MaxIntAdManager::Initialize() {
    IntAdManager::Initialize();
    sdk::TavoAds::Initialize();
    auto& events = sdk::AdMediation::Get().Interstitial;
    events.Displayed.Connect(*this, [this](const std::string& unit, const sdk::AdInfo&) {
        if (!_adUnitPlatformToken.HasToken(unit)) return;
        // Counts adverts that were really displayed, not calls to `Show`, and stores the new total
        // at once.
        ++_showCount;
        engine::prefs::SetInt(PrefKeyShowCount, _showCount);
        GlobalShowCallback.Emit(*this);
    });
    events.Hidden.Connect(*this, [this](const std::string& unit, const sdk::AdInfo&) {
        if (!_adUnitPlatformToken.HasToken(unit)) return;
        // The cooldown restarts at its full interval when the advert closes, not when it opens, so
        // viewing time does not use it up. It is set ahead of the signal so that listeners already
        // see the new value.
        _cooldownTick = _cooldownInterval;
        GlobalEndCallback.Emit(*this);
    });
    events.RevenuePaid.Connect(*this, [this](const std::string& unit, const sdk::AdInfo& info) {
        if (_adUnitPlatformToken.HasToken(unit)) GlobalRevenuePaidCallback.Emit(*this, &info);
    });
}

bool MaxIntAdManager::Show(const std::string& placement, AdClose closeCallback, const AddiData& addiData) {
    CurrentPlacement = placement;
    CurrentAddiData = addiData;
    SetIsAppOpenPausing(IsReady());
    return Guarded([&] { return sdk::TavoAds::TryShowInterstitial(placement, closeCallback, addiData); },
                   closeCallback);
}

bool MaxIntAdManager::IsReady() const { return sdk::TavoAds::IsInterstitialReady(); }

// ---- rewarded --------------------------------------------------------------

MaxRVAdManager::MaxRVAdManager(PlatformToken adUnit) : _adUnitPlatformToken(std::move(adUnit)) {}

void MaxRVAdManager::TakePlacement(const sdk::AdInfo& info) {
    // Runs before the emit in each rewarded handler, because listeners read `CurrentPlacement`
    // from the manager: the cooldown extender picks its duration by it. After `Show("shop")`, an
    // event reporting "revive" changes it to "revive", while one with an empty placement leaves
    // "shop".
    if (!info.Placement.empty()) CurrentPlacement = info.Placement;
}

void MaxRVAdManager::Initialize() {
    RVAdManager::Initialize();
    sdk::TavoAds::Initialize();
    auto& events = sdk::AdMediation::Get().Rewarded;
    events.Displayed.Connect(*this, [this](const std::string&, const sdk::AdInfo& info) {
        TakePlacement(info);
        ++_showCount;
        engine::prefs::SetInt(PrefKeyShowCount, _showCount);
        GlobalShowCallback.Emit(*this);
    });
    events.Hidden.Connect(*this, [this](const std::string&, const sdk::AdInfo& info) {
        TakePlacement(info);
        GlobalEndCallback.Emit(*this);
    });
    // This signal serves listeners interested in any rewarded video; the callback of a single show
    // goes to the facade in `Show`.
    events.ReceivedReward.Connect(*this, [this](const std::string&, const sdk::AdInfo& info) {
        TakePlacement(info);
        GlobalReceiveRewardEvent.Emit(*this);
    });
    events.RevenuePaid.Connect(*this, [this](const std::string&, const sdk::AdInfo& info) {
        TakePlacement(info);
        GlobalRevenuePaidCallback.Emit(*this, &info);
    });
}

bool MaxRVAdManager::Show(const std::string& placement, const std::vector<GameItem>& rewards, AdClose rewardCallback,
                          AdClose closeCallback, const AddiData& addiData) {
    CurrentPlacement = placement;
    CurrentRewards = rewards;
    CurrentAddiData = addiData;
    // Describes the reward to the facade, named after the placement. Nothing is granted here; that
    // is left to `rewardCallback`.
    sdk::analytics::Reward reward(GameItemExtension::ToTavoProduct(rewards));
    reward.rewardName = placement;
    SetIsAppOpenPausing(IsReady());
    return Guarded(
        [&] { return sdk::TavoAds::TryShowRewarded(placement, rewardCallback, closeCallback, reward, addiData); },
        closeCallback);
}

bool MaxRVAdManager::IsReady() const { return sdk::TavoAds::IsRewardedReady(); }

// ---- banner ----------------------------------------------------------------

MaxBannerAdManager::MaxBannerAdManager(PlatformToken adUnit, engine::Color background)
    : _adUnitPlatformToken(std::move(adUnit)), _backgroundColor(background) {}

void MaxBannerAdManager::Initialize() {
    sdk::TavoAds::Initialize();
    auto& events = sdk::AdMediation::Get().Banner;
    events.Loaded.Connect(*this, [this](const std::string& unit, const sdk::AdInfo&) {
        if (!_adUnitPlatformToken.HasToken(unit)) return;
        GlobalLoadCallback.Emit(*this);
        // Runs on every load of this unit, so the colour is applied again whenever a new banner
        // arrives.
        sdk::AdMediation::Get().SetBannerBackgroundColor(GetAdUnitId(), _backgroundColor);
    });
    events.RevenuePaid.Connect(
        *this, [this](const std::string&, const sdk::AdInfo& info) { GlobalRevenuePaidCallback.Emit(*this, &info); });
}

bool MaxBannerAdManager::IsReady() const { return sdk::TavoAds::IsBannerReady(); }

void MaxBannerAdManager::Show(const std::string& placement) {
    // When the facade refuses or throws, the method stops here, and neither the mediation's
    // placement nor the base class's state changes.
    if (!Guarded([] { return sdk::TavoAds::ShowBanner(); }, {})) return;
    // Compared before the base call below, which is handed the new placement; an unchanged
    // placement is not sent again.
    if (CurrentPlacement != placement) sdk::AdMediation::Get().SetBannerPlacement(GetAdUnitId(), placement);
    BannerAdManager::Show(placement);
}

void MaxBannerAdManager::Hide() {
    // The base state changes first, so the banner counts as hidden for the game even if the facade
    // call throws.
    BannerAdManager::Hide();
    Guarded(
        [] {
            // `Guarded` returns the result of its function, hence the fixed true; the result is
            // not used.
            sdk::TavoAds::HideBanner();
            return true;
        },
        {});
}

// Calls to the mediation need one id, that of the running platform, whereas the event checks
// accept either platform's.
std::string MaxBannerAdManager::GetAdUnitId() const { return _adUnitPlatformToken.GetToken(); }

float MaxBannerAdManager::GetBannerCanvasHeight() const {
    auto& m = sdk::AdMediation::Get();
    // Multiplying by the density gives the height to convert to canvas units: 50 at density 3
    // becomes 150.
    return GetHeightInCanvas(m.GetAdaptiveBannerHeight(-1) * m.GetScreenDensity());
}

}  // namespace game
