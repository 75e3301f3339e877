/*
 * Shows adverts through the mediation when their ready flag is set, and otherwise asks for a load
 * and closes at once. Every full-screen show creates a pending object that owns its signal
 * connections; the hidden or display-failed event removes it and runs the caller's `onClosed`.
 * Flags, settings and pending shows live in the state behind `S()`, which the loading code updates
 * as the mediation answers. `EnsureStarted` has to run before a ready flag is read, because it
 * clears the flags when it meets a new mediation.
 */
#include "sdk/tavo_ads.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "engine/app.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "sdk/ad_mediation.h"
#include "sdk/tavo_ads_state.h"

namespace sdk {

using namespace tavo_ads_detail;

namespace {

void CheckModule() {
    if (!S().settings.enableTavoAds)
        throw std::runtime_error("Tavo Ads is not enabled! Enable it from the Tavo Settings Window.");
}

// Runs ahead of `EnsureStarted` in every show, so a throw leaves no load requested and no flag
// changed.
void CheckUnit(Format f) {
    CheckModule();
    if (!UnitOf(f).empty()) return;
    // Looked up by `Index(f)`, so the order of the texts must follow the format indices.
    static const char* messages[] = {"Rewarded ad unit ID is missing from Tavo Ads settings.",
                                     "Interstitial ad unit ID is missing from Tavo Ads settings.",
                                     "InterOpen ad unit ID is missing from Tavo Ads settings.",
                                     "Banner ad unit ID is missing from Tavo Ads settings."};
    throw std::runtime_error(messages[Index(f)]);
}

// Held by `unique_ptr`, so the object's address stays the same when the vector grows. That address
// is both the owner of the connections and the key `RemovePending` looks for.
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
        // Does nothing while a load is already running, so repeated attempts do not pile up
        // requests.
        RequestLoad(f);
        if (onClosed) onClosed();
        return false;
    }
    // A show without a payload leaves the previous show's data in place.
    if (!payload.IsNull()) s.devData = payload.Clone();
    // A copy, because the handlers below outlive this call while `UnitOf` returns a reference into
    // the editable settings.
    const std::string unit = UnitOf(f);
    engine::Object& show = NewPending();
    // The show leaves the list first, so an `onClosed` that opens another advert no longer finds
    // this one pending.
    auto close = [show = &show, onClosed] {
        RemovePending(show);
        if (onClosed) onClosed();
    };
    auto& events = AdMediation::Get().Interstitial;
    // Interstitials and the inter-open advert share these signals. Without the id check, closing
    // one would also close a pending show of the other.
    events.Hidden.Connect(show, [unit, close](const std::string& id, const AdInfo&) {
        if (id == unit) close();
    });
    // The text is picked at run time, which is why the handler wraps it in `fmt::runtime`: fmt's
    // compile-time check needs a constant.
    const char* failText =
        f == Format::InterOpen ? "InterOpen display failed: {} - {}" : "Interstitial display failed: {} - {}";
    events.DisplayFailed.Connect(show, [unit, close, failText](const std::string& id, const AdError& e, const AdInfo&) {
        if (id != unit) return;
        engine::log::Error(fmt::format(fmt::runtime(failText), e.Code, e.Message));
        close();
    });
    // Stamped on the request, so an advert that then fails to display counts as well.
    s.lastShown = Now();
    // Called after the handlers are connected, so an answer raised inside the call still reaches
    // them.
    AdMediation::Get().ShowInterstitial(unit, placement);
    if (EventsOf(f).show) Report("show", f, placement, "unknown", payload);
    // The loaded advert is spent. With the flag down, the reload on `Hidden` or `DisplayFailed`
    // gets past the ready check in `RequestLoad`.
    SetReady(f, false);
    return true;
}

}  // namespace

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
    // The reward handler uses the payload after this call has returned, so it works from a clone
    // and not from the caller's object.
    engine::Json data = payload.IsNull() ? engine::Json() : payload.Clone();
    if (!payload.IsNull()) s.devData = data;
    engine::Object& show = NewPending();
    auto& events = AdMediation::Get().Rewarded;
    events.ReceivedReward.ConnectOnce(show, [onRewarded, reward, data](const std::string&, const AdInfo& info) {
        // Granted before the report setting is looked at, so switching the analytics event off
        // does not cost the player the reward.
        if (onRewarded) onRewarded();
        if (!S().settings.EventsToFire.rewardedCollect) return;
        // Cloned again so that adding `ad_info` does not change the captured payload; with no
        // payload the report starts from an empty object.
        engine::Json collect = data.IsNull() ? engine::Json::Object() : data.Clone();
        collect.Set("ad_info", ToJson(info));
        TavoAnalytics::RewardVideoCollect(info.Placement.empty() ? "Unknown" : info.Placement, reward, std::nullopt,
                                          collect);
    });
    auto close = [show = &show, onClosed] {
        RemovePending(show);
        if (onClosed) onClosed();
    };
    // No id check here, unlike the interstitial handlers: a single format uses the rewarded
    // signals.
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
    // Recorded before the ready check, because `OnLoaded` reads it to decide whether a banner that
    // arrives later goes on screen.
    s.bannerShouldShow = true;
    if (s.settings.EventsToFire.bannerShowRequested) Report("show_requested", Format::Banner, "", "");
    // Showing a banner does not clear its ready flag, so it can be hidden and shown again without
    // another load.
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
    // Keeps a load still under way from putting the banner up when it finishes, and stops
    // `RetryLater` from asking for another.
    s.bannerShouldShow = false;
    if (s.settings.EventsToFire.bannerHide) Report("hide", Format::Banner, "", "");
    AdMediation::Get().HideBanner(UnitOf(Format::Banner));
}

// The comma operator runs `EnsureStarted` first, so merely asking can subscribe and start loads.
// None of these queries checks the settings, so a disabled module reads as not ready here instead
// of throwing.
bool TavoAds::IsRewardedReady() { return EnsureStarted(), S().ready[Index(Format::Rewarded)]; }
bool TavoAds::IsInterstitialReady() { return EnsureStarted(), S().ready[Index(Format::Interstitial)]; }
bool TavoAds::IsInterOpenReady() { return EnsureStarted(), S().ready[Index(Format::InterOpen)]; }
bool TavoAds::IsBannerReady() { return EnsureStarted(), S().ready[Index(Format::Banner)]; }
bool TavoAds::BannerShouldShow() { return S().bannerShouldShow; }
const AdInfo& TavoAds::LastDisplayedAd() { return S().lastDisplayed; }
std::optional<int64_t> TavoAds::LastShownDateTime() { return S().lastShown; }
engine::Json TavoAds::DevSetAdditionalData() { return S().devData; }
engine::Signal<bool>& TavoAds::OnRewardedStatusChanged() { return S().rewardedStatusChanged; }
// A live reference: edits apply from the next read, since unit ids, cooldowns and event flags are
// looked up at each use.
TavoAdsSettings& TavoAds::Settings() { return S().settings; }

void TavoAds::Reset() {
    auto& s = S();
    // The stored pointer is only compared, not followed, as the mediation it names may have been
    // replaced since.
    if (s.mediation == &AdMediation::Get()) {
        // Cut our listeners off the live mediation before forgetting it.
        auto& m = AdMediation::Get();
        // Covers every signal of the group, including ones not connected under `s`:
        // `ReceivedReward`, for instance, belongs to the single shows.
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
    // A `RetryLater` still waiting would otherwise request a load after the reset.
    engine::StopRoutinesOf(s);
    // With no mediation remembered, the next `EnsureStarted` subscribes afresh.
    s.mediation = nullptr;
    std::fill(std::begin(s.ready), std::end(s.ready), false);
    std::fill(std::begin(s.loading), std::end(s.loading), false);
    s.bannerShouldShow = false;
    s.lastDisplayed = {};
    s.lastShown.reset();
    s.devData = {};
    s.rewardedStatusChanged.Clear();
    s.settings = TavoAdsSettings{};
    // Shows dropped here do not get their `onClosed` call.
    s.pending.clear();
}

namespace {
// Tests start from a facade and a mediation that know nothing.
void ResetAdverts() {
    // Goes first, because it disconnects only from the mediation it subscribed to, which must
    // still be the current one.
    TavoAds::Reset();
    AdMediation::Reset();
}
const engine::app::ResetHook resetAdverts(&ResetAdverts);
}  // namespace

}  // namespace sdk
