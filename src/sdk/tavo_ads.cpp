#include "sdk/tavo_ads.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "sdk/ad_mediation.h"

namespace sdk {

namespace {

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

State& S() {
    static State state;
    return state;
}

int Index(Format f) { return static_cast<int>(f); }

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
    return s.BannerUnitId();
}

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

const TavoAdsEventList::Format& EventsOf(Format f) {
    auto& e = S().settings.EventsToFire;
    return f == Format::Rewarded ? e.rewarded : f == Format::InterOpen ? e.interOpen : e.interstitial;
}

const char* Prefix(Format f) {
    switch (f) {
        case Format::Rewarded:
            return "rewarded";
        case Format::Interstitial:
            return "interstitial";
        case Format::InterOpen:
            return "inter_open";
        case Format::Banner:
            return "banner";
    }
    return "";
}

void Report(const char* event, Format f, const std::string& placement, const std::string& network,
            const engine::Json& data = {}) {
    TavoAnalytics::AdEvent(std::string(Prefix(f)) + "_" + event, placement, network, data);
}

engine::Json ToJson(const AdInfo& info) {
    return engine::Json::Object()
        .Set("ad_unit_id", info.AdUnitIdentifier)
        .Set("format", info.AdFormat)
        .Set("network", info.NetworkName)
        .Set("placement", info.Placement)
        .Set("revenue", info.Revenue);
}

void SetReady(Format f, bool value) {
    auto& s = S();
    bool changed = s.ready[Index(f)] != value;
    s.ready[Index(f)] = value;
    if (changed && f == Format::Rewarded) s.rewardedStatusChanged.Emit(value);
}

void RequestLoad(Format f) {
    auto& s = S();
    const std::string& unit = UnitOf(f);
    if (!s.settings.enableTavoAds || unit.empty() || s.loading[Index(f)] || s.ready[Index(f)]) return;
    s.loading[Index(f)] = true;
    auto& m = AdMediation::Get();
    switch (f) {
        case Format::Rewarded:
            m.LoadRewardedAd(unit);
            break;
        case Format::Interstitial:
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
    if (f != Format::Banner || S().bannerShouldShow) RequestLoad(f);
}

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
    s.loading[Index(f)] = false;
    SetReady(f, false);
    bool report = f == Format::Banner ? s.settings.EventsToFire.bannerLoadFail : EventsOf(f).loadFail;
    if (report) Report("load_fail", f, "", "", engine::Json::Object().Set("code", error.Code));
    engine::Start(s, RetryLater(f, CooldownOf(f)));
}

/// The full-screen format of an interstitial-format unit id, if it is one of ours.
std::optional<Format> InterFormatOf(const std::string& unit) {
    if (unit == UnitOf(Format::Interstitial)) return Format::Interstitial;
    if (unit == UnitOf(Format::InterOpen)) return Format::InterOpen;
    return std::nullopt;
}

void EnsureStarted() {
    auto& s = S();
    auto& m = AdMediation::Get();
    if (s.mediation == &m) return;
    s.mediation = &m;
    std::fill(std::begin(s.loading), std::end(s.loading), false);
    std::fill(std::begin(s.ready), std::end(s.ready), false);

    m.Rewarded.Loaded.Connect(s, [](const std::string&, const AdInfo&) { OnLoaded(Format::Rewarded); });
    m.Rewarded.LoadFailed.Connect(s, [](const std::string&, const AdError& e) { OnLoadFailed(Format::Rewarded, e); });
    m.Rewarded.Displayed.Connect(s, [](const std::string&, const AdInfo& info) {
        S().lastDisplayed = info;
        if (EventsOf(Format::Rewarded).start) Report("start", Format::Rewarded, info.Placement, info.NetworkName);
    });
    m.Rewarded.Hidden.Connect(s, [](const std::string&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).end) Report("end", Format::Rewarded, info.Placement, info.NetworkName);
        RequestLoad(Format::Rewarded);
    });
    m.Rewarded.DisplayFailed.Connect(s, [](const std::string&, const AdError&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).showFail) Report("show_fail", Format::Rewarded, info.Placement, "unknown");
        RequestLoad(Format::Rewarded);
    });
    m.Rewarded.RevenuePaid.Connect(s, [](const std::string&, const AdInfo& info) {
        if (EventsOf(Format::Rewarded).revenuePaid)
            Report("revenue_paid", Format::Rewarded, info.Placement, info.NetworkName, ToJson(info));
    });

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

    m.Banner.Loaded.Connect(s, [](const std::string&, const AdInfo&) { OnLoaded(Format::Banner); });
    m.Banner.LoadFailed.Connect(s, [](const std::string&, const AdError& e) { OnLoadFailed(Format::Banner, e); });
    m.Banner.RevenuePaid.Connect(s, [](const std::string&, const AdInfo& info) {
        if (S().settings.EventsToFire.bannerRevenuePaid)
            Report("revenue_paid", Format::Banner, info.Placement, info.NetworkName, ToJson(info));
    });

    m.AvailabilityChanged.Connect(s, [] {
        for (auto f : {Format::Rewarded, Format::Interstitial, Format::InterOpen}) RequestLoad(f);
        if (S().bannerShouldShow) RequestLoad(Format::Banner);
    });

    for (auto f : {Format::Rewarded, Format::Interstitial, Format::InterOpen}) RequestLoad(f);
}

void CheckModule() {
    if (!S().settings.enableTavoAds)
        throw std::runtime_error("Tavo Ads is not enabled! Enable it from the Tavo Settings Window.");
}

void CheckUnit(Format f) {
    CheckModule();
    if (!UnitOf(f).empty()) return;
    static const char* names[] = {"Rewarded", "Interstitial", "InterOpen", "Banner"};
    throw std::runtime_error(std::string(names[Index(f)]) + " ad unit ID is missing from Tavo Ads settings.");
}

engine::Object& NewPending() {
    auto& pending = S().pending;
    pending.push_back(std::make_unique<engine::Object>());
    return *pending.back();
}

void RemovePending(const engine::Object* show) {
    std::erase_if(S().pending, [show](const auto& p) { return p.get() == show; });
}

int64_t Now() { return engine::clock::Get().UtcMicros(); }

/// The interstitial-format show shared by interstitials and the inter-open advert.
bool TryShowInter(Format f, const std::string& placement, TavoAds::Callback onClosed, const engine::Json& payload) {
    CheckUnit(f);
    EnsureStarted();
    auto& s = S();
    if (!s.ready[Index(f)]) {
        RequestLoad(f);
        if (onClosed) onClosed();
        return false;
    }
    if (!payload.IsNull()) s.devData = payload.Clone();
    const std::string unit = UnitOf(f);
    engine::Object& show = NewPending();
    auto close = [show = &show, onClosed] {
        RemovePending(show);
        if (onClosed) onClosed();
    };
    auto& events = AdMediation::Get().Interstitial;
    events.Hidden.Connect(show, [unit, close](const std::string& id, const AdInfo&) {
        if (id == unit) close();
    });
    const char* failText =
        f == Format::InterOpen ? "InterOpen display failed: {} - {}" : "Interstitial display failed: {} - {}";
    events.DisplayFailed.Connect(show, [unit, close, failText](const std::string& id, const AdError& e, const AdInfo&) {
        if (id != unit) return;
        engine::log::Error(fmt::format(fmt::runtime(failText), e.Code, e.Message));
        close();
    });
    s.lastShown = Now();
    AdMediation::Get().ShowInterstitial(unit, placement);
    if (EventsOf(f).show) Report("show", f, placement, "unknown", payload);
    SetReady(f, false);
    return true;
}

}  // namespace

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

void TavoAds::Initialize() { EnsureStarted(); }

bool TavoAds::TryShowRewarded(const std::string& placement, Callback onRewarded, Callback onClosed,
                              const analytics::Reward& reward, const engine::Json& payload) {
    CheckUnit(Format::Rewarded);
    EnsureStarted();
    auto& s = S();
    if (!s.ready[Index(Format::Rewarded)]) {
        RequestLoad(Format::Rewarded);
        if (onClosed) onClosed();
        return false;
    }
    engine::Json data = payload.IsNull() ? engine::Json() : payload.Clone();
    if (!payload.IsNull()) s.devData = data;
    engine::Object& show = NewPending();
    auto& events = AdMediation::Get().Rewarded;
    events.ReceivedReward.ConnectOnce(show, [onRewarded, reward, data](const std::string&, const AdInfo& info) {
        if (onRewarded) onRewarded();
        if (!S().settings.EventsToFire.rewardedCollect) return;
        engine::Json collect = data.IsNull() ? engine::Json::Object() : data.Clone();
        collect.Set("ad_info", ToJson(info));
        TavoAnalytics::RewardVideoCollect(info.Placement.empty() ? "Unknown" : info.Placement, reward, std::nullopt,
                                          collect);
    });
    auto close = [show = &show, onClosed] {
        RemovePending(show);
        if (onClosed) onClosed();
    };
    events.Hidden.Connect(show, [close](const std::string&, const AdInfo&) { close(); });
    events.DisplayFailed.Connect(show, [close](const std::string&, const AdError& e, const AdInfo&) {
        engine::log::Error(fmt::format("Rewarded display failed: {} - {}", e.Code, e.Message));
        close();
    });
    s.lastShown = Now();
    AdMediation::Get().ShowRewardedAd(s.settings.RewardedUnitId(), placement);
    if (EventsOf(Format::Rewarded).show) Report("show", Format::Rewarded, placement, "unknown", data);
    SetReady(Format::Rewarded, false);
    return true;
}

bool TavoAds::TryShowInterstitial(const std::string& placement, Callback onClosed, const engine::Json& payload) {
    return TryShowInter(Format::Interstitial, placement, std::move(onClosed), payload);
}

bool TavoAds::TryShowInterOpen(const std::string& placement, Callback onClosed, const engine::Json& payload) {
    return TryShowInter(Format::InterOpen, placement, std::move(onClosed), payload);
}

bool TavoAds::ShowBanner() {
    CheckUnit(Format::Banner);
    EnsureStarted();
    auto& s = S();
    s.bannerShouldShow = true;
    if (s.settings.EventsToFire.bannerShowRequested) Report("show_requested", Format::Banner, "", "");
    if (s.ready[Index(Format::Banner)])
        AdMediation::Get().ShowBanner(UnitOf(Format::Banner));
    else
        RequestLoad(Format::Banner);
    return true;
}

void TavoAds::HideBanner() {
    CheckModule();
    EnsureStarted();
    auto& s = S();
    s.bannerShouldShow = false;
    if (s.settings.EventsToFire.bannerHide) Report("hide", Format::Banner, "", "");
    AdMediation::Get().HideBanner(UnitOf(Format::Banner));
}

bool TavoAds::IsRewardedReady() { return EnsureStarted(), S().ready[Index(Format::Rewarded)]; }
bool TavoAds::IsInterstitialReady() { return EnsureStarted(), S().ready[Index(Format::Interstitial)]; }
bool TavoAds::IsInterOpenReady() { return EnsureStarted(), S().ready[Index(Format::InterOpen)]; }
bool TavoAds::IsBannerReady() { return EnsureStarted(), S().ready[Index(Format::Banner)]; }
bool TavoAds::BannerShouldShow() { return S().bannerShouldShow; }
const AdInfo& TavoAds::LastDisplayedAd() { return S().lastDisplayed; }
std::optional<int64_t> TavoAds::LastShownDateTime() { return S().lastShown; }
engine::Json TavoAds::DevSetAdditionalData() { return S().devData; }
engine::Signal<bool>& TavoAds::OnRewardedStatusChanged() { return S().rewardedStatusChanged; }
TavoAdsSettings& TavoAds::Settings() { return S().settings; }

void TavoAds::Reset() {
    auto& s = S();
    if (s.mediation == &AdMediation::Get()) {
        // Cut our listeners off the live mediation before forgetting it.
        auto& m = AdMediation::Get();
        for (auto* events : {&m.Rewarded, &m.Interstitial, &m.Banner}) {
            events->Loaded.DisconnectOwner(s);
            events->LoadFailed.DisconnectOwner(s);
            events->Displayed.DisconnectOwner(s);
            events->DisplayFailed.DisconnectOwner(s);
            events->Hidden.DisconnectOwner(s);
            events->RevenuePaid.DisconnectOwner(s);
            events->ReceivedReward.DisconnectOwner(s);
        }
        m.AvailabilityChanged.DisconnectOwner(s);
    }
    engine::StopRoutinesOf(s);
    s.mediation = nullptr;
    std::fill(std::begin(s.ready), std::end(s.ready), false);
    std::fill(std::begin(s.loading), std::end(s.loading), false);
    s.bannerShouldShow = false;
    s.lastDisplayed = {};
    s.lastShown.reset();
    s.devData = {};
    s.rewardedStatusChanged.Clear();
    s.settings = TavoAdsSettings{};
    s.pending.clear();
}

}  // namespace sdk
