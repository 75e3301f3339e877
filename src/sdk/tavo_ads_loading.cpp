// Inside the advert facade: the loading that keeps one advert of each format
// ready, with its retries, and the reports of what the mediation does.
#include <fmt/format.h>

#include "engine/enum_names.h"
#include "engine/routine.h"
#include "sdk/ad_mediation.h"
#include "sdk/tavo_ads_state.h"

namespace sdk::tavo_ads_detail {

// The one state shared by the facade and the loading code, built on first call so that use during
// static initialisation finds it ready.
State& S() {
    static State state;
    return state;
}

// Returns a reference into the settings, so a changed id shows at once; copy it where the old
// value has to last.
const std::string& UnitOf(Format f) {
    auto& s = S().settings;
    switch (f) {
        case Format::Rewarded:
            return s.RewardedUnitId();
        case Format::Interstitial:
            return s.InterstitialUnitId();
        case Format::InterOpen:
            return s.InterOpenUnitId();
        case Format::Banner:
            return s.BannerUnitId();
    }
    // Reached only by a value outside the four formats; without it the function could end with no
    // return.
    return s.BannerUnitId();
}

// Seconds to wait after a failed load. The inter-open advert has no setting of its own and takes
// the interstitial one through the default case.
float CooldownOf(Format f) {
    auto& s = S().settings;
    switch (f) {
        case Format::Rewarded:
            return s.RewardedAdLoadCooldown;
        case Format::Banner:
            return s.BannerAdLoadCooldown;
        default:
            return s.InterstitialAdLoadCooldown;
    }
}

// A banner would get the interstitial list here, so banner code reads its own `banner...` flags
// instead of calling this.
const TavoAdsEventList::Format& EventsOf(Format f) {
    auto& e = S().settings.EventsToFire;
    return f == Format::Rewarded ? e.rewarded : f == Format::InterOpen ? e.interOpen : e.interstitial;
}

/// What each format's reports begin with.
constexpr engine::EnumName<Format> kPrefixes[] = {{Format::Rewarded, "rewarded"},
                                                  {Format::Interstitial, "interstitial"},
                                                  {Format::InterOpen, "inter_open"},
                                                  {Format::Banner, "banner"}};

// Joins prefix and event with an underscore: `InterOpen` with "load_fail" is reported as
// "inter_open_load_fail".
void Report(const char* event, Format f, const std::string& placement, const std::string& network,
            const engine::Json& data) {
    TavoAnalytics::AdEvent(std::string(engine::NameOf(kPrefixes, f)) + "_" + event, placement, network, data);
}

engine::Json ToJson(const AdInfo& info) {
    return engine::Json::Object()
        .Set("ad_unit_id", info.AdUnitIdentifier)
        .Set("format", info.AdFormat)
        .Set("network", info.NetworkName)
        .Set("placement", info.Placement)
        .Set("revenue", info.Revenue);
}

// The flag is stored before the signal goes out, so a listener that calls `IsRewardedReady` sees
// the new value. Setting the same value again raises nothing.
void SetReady(Format f, bool value) {
    auto& s = S();
    bool changed = s.ready[Index(f)] != value;
    s.ready[Index(f)] = value;
    if (changed && f == Format::Rewarded) s.rewardedStatusChanged.Emit(value);
}

// The single gate for loads. It ignores a format that is switched off, has no unit id, is already
// loading or is ready, so callers can ask freely without checking first.
void RequestLoad(Format f) {
    auto& s = S();
    const std::string& unit = UnitOf(f);
    if (!s.settings.enableTavoAds || unit.empty() || s.loading[Index(f)] || s.ready[Index(f)]) return;
    // Set before the mediation is called: if the answer came inside that call, setting it
    // afterwards would leave the format marked as loading and block later requests.
    s.loading[Index(f)] = true;
    auto& m = AdMediation::Get();
    switch (f) {
        case Format::Rewarded:
            m.LoadRewardedAd(unit);
            break;
        case Format::Interstitial:
        // Both formats load as interstitials; only the unit id tells their answers apart.
        case Format::InterOpen:
            m.LoadInterstitial(unit);
            break;
        case Format::Banner:
            m.LoadBanner(unit);
            break;
    }
}

engine::Routine RetryLater(Format f, float seconds) {
    co_await engine::Seconds{seconds, true};
    // The wish is read after the wait, so a banner hidden during the cooldown is not loaded again.
    // Full-screen formats retry regardless.
    if (f != Format::Banner || S().bannerShouldShow) RequestLoad(f);
}

// Ends the loading state and marks the format ready before reporting. A banner goes on screen here
// if `ShowBanner` was called and not withdrawn while it loaded.
void OnLoaded(Format f) {
    auto& s = S();
    s.loading[Index(f)] = false;
    SetReady(f, true);
    if (f == Format::Banner) {
        if (s.settings.EventsToFire.bannerLoad) Report("load", f, "", "");
        if (s.bannerShouldShow) AdMediation::Get().ShowBanner(UnitOf(f));
    } else if (EventsOf(f).load) {
        Report("load", f, "", "");
    }
}

void OnLoadFailed(Format f, const AdError& error) {
    auto& s = S();
    // Must be cleared before the retry, which `RequestLoad` would otherwise drop as a load still
    // running.
    s.loading[Index(f)] = false;
    SetReady(f, false);
    bool report = f == Format::Banner ? s.settings.EventsToFire.bannerLoadFail : EventsOf(f).loadFail;
    if (report) Report("load_fail", f, "", "", engine::Json::Object().Set("code", error.Code));
    // A failed retry comes back here, so attempts go on at a fixed interval with no limit: with
    // the default cooldown, 5 seconds after each failure. `s` owns the routine, which lets `Reset`
    // stop it.
    engine::Start(s, RetryLater(f, CooldownOf(f)));
}

/// The full-screen format of an interstitial-format unit id, if it is one of ours.
std::optional<Format> InterFormatOf(const std::string& unit) {
    // Interstitial is compared first, so if both settings held the same id every event would count
    // as an interstitial and the inter-open format would never become ready. An id that matches
    // neither is ignored by the listeners.
    if (unit == UnitOf(Format::Interstitial)) return Format::Interstitial;
    if (unit == UnitOf(Format::InterOpen)) return Format::InterOpen;
    return std::nullopt;
}

// Cheap to call repeatedly: it returns at once while the mediation is the one already subscribed
// to. A different instance gets new listeners and cleared flags, since the old flags described
// adverts of the previous one.
void EnsureStarted() {
    auto& s = S();
    auto& m = AdMediation::Get();
    if (s.mediation == &m) return;
    // Stored before anything is connected or loaded, so a nested call from a listener returns
    // early instead of connecting everything twice.
    s.mediation = &m;
    std::fill(std::begin(s.loading), std::end(s.loading), false);
    std::fill(std::begin(s.ready), std::end(s.ready), false);

    m.Rewarded.Loaded.Connect(s, [](const std::string&, const AdInfo&) { OnLoaded(Format::Rewarded); });
    m.Rewarded.LoadFailed.Connect(s, [](const std::string&, const AdError& e) { OnLoadFailed(Format::Rewarded, e); });
    m.Rewarded.Displayed.Connect(s, [](const std::string&, const AdInfo& info) {
        // Kept whether or not the start event is reported.
        S().lastDisplayed = info;
        if (EventsOf(Format::Rewarded).start) Report("start", Format::Rewarded, info.Placement, info.NetworkName);
    });
    m.Rewarded.Hidden.Connect(s, [](const std::string&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).end) Report("end", Format::Rewarded, info.Placement, info.NetworkName);
        // Loads the next advert as soon as this one closes. The show has already cleared the ready
        // flag, so the request goes through.
        RequestLoad(Format::Rewarded);
    });
    // A failed display also uses up the advert, so it reloads just as closing does, directly and
    // without the cooldown that follows a failed load.
    m.Rewarded.DisplayFailed.Connect(s, [](const std::string&, const AdError&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).showFail) Report("show_fail", Format::Rewarded, info.Placement, "unknown");
        RequestLoad(Format::Rewarded);
    });
    m.Rewarded.RevenuePaid.Connect(s, [](const std::string&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).revenuePaid)
            Report("revenue_paid", Format::Rewarded, info.Placement, info.NetworkName, ToJson(info));
    });

    // One set of signals serves two formats here, so each handler first maps the unit id to its
    // format and skips ids that belong to neither.
    m.Interstitial.Loaded.Connect(s, [](const std::string& unit, const AdInfo&) {
        if (auto f = InterFormatOf(unit)) OnLoaded(*f);
    });
    m.Interstitial.LoadFailed.Connect(s, [](const std::string& unit, const AdError& e) {
        if (auto f = InterFormatOf(unit)) OnLoadFailed(*f, e);
    });
    m.Interstitial.Displayed.Connect(s, [](const std::string& unit, const AdInfo& info) {
        if (auto f = InterFormatOf(unit)) {
            S().lastDisplayed = info;
            if (EventsOf(*f).start) Report("start", *f, info.Placement, info.NetworkName);
        }
    });
    m.Interstitial.Hidden.Connect(s, [](const std::string& unit, const AdInfo& info) {
        if (auto f = InterFormatOf(unit)) {
            if (EventsOf(*f).end) Report("end", *f, info.Placement, info.NetworkName);
            RequestLoad(*f);
        }
    });
    m.Interstitial.DisplayFailed.Connect(s, [](const std::string& unit, const AdError&, const AdInfo& info) {
        if (auto f = InterFormatOf(unit)) {
            if (EventsOf(*f).showFail) Report("show_fail", *f, info.Placement, "unknown");
            RequestLoad(*f);
        }
    });
    m.Interstitial.RevenuePaid.Connect(s, [](const std::string& unit, const AdInfo& info) {
        if (auto f = InterFormatOf(unit); f && EventsOf(*f).revenuePaid)
            Report("revenue_paid", *f, info.Placement, info.NetworkName, ToJson(info));
    });

    // The banner needs no reload on closing, because hiding it leaves it loaded and ready.
    m.Banner.Loaded.Connect(s, [](const std::string&, const AdInfo&) { OnLoaded(Format::Banner); });
    m.Banner.LoadFailed.Connect(s, [](const std::string&, const AdError& e) { OnLoadFailed(Format::Banner, e); });
    m.Banner.RevenuePaid.Connect(s, [](const std::string&, const AdInfo& info) {
        if (S().settings.EventsToFire.bannerRevenuePaid)
            Report("revenue_paid", Format::Banner, info.Placement, info.NetworkName, ToJson(info));
    });

    // Asks again for whatever is missing; formats that are loading or ready are skipped by
    // `RequestLoad`, and the banner is included only while it is wanted.
    m.AvailabilityChanged.Connect(s, [] {
        for (auto f : {Format::Rewarded, Format::Interstitial, Format::InterOpen}) RequestLoad(f);
        if (S().bannerShouldShow) RequestLoad(Format::Banner);
    });

    // Comes after all the connections so that no answer is missed. The banner is left out and
    // loads only once `ShowBanner` asks for it.
    for (auto f : {Format::Rewarded, Format::Interstitial, Format::InterOpen}) RequestLoad(f);
}

}  // namespace sdk::tavo_ads_detail

namespace sdk {

// The platform is fixed at compile time. `__APPLE__` is defined for macOS as well as iOS, so both
// use the iOS ids, and every other target, desktop builds included, uses the Android ones. The
// three getters below choose the same way.
const std::string& TavoAdsSettings::RewardedUnitId() const {
#if defined(__APPLE__)
    return rewardedAdUnitIdIOS;
#else
    return rewardedAdUnitIdAndroid;
#endif
}
const std::string& TavoAdsSettings::InterstitialUnitId() const {
#if defined(__APPLE__)
    return interstitialAdUnitIdIOS;
#else
    return interstitialAdUnitIdAndroid;
#endif
}
const std::string& TavoAdsSettings::BannerUnitId() const {
#if defined(__APPLE__)
    return bannerAdUnitIdIOS;
#else
    return bannerAdUnitIdAndroid;
#endif
}
const std::string& TavoAdsSettings::InterOpenUnitId() const {
#if defined(__APPLE__)
    return interOpenAdUnitIdIOS;
#else
    return interOpenAdUnitIdAndroid;
#endif
}

}  // namespace sdk
