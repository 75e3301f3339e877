/*
 * Plays out test adverts: a load marks a unit as ready, a show checks that mark, and listeners
 * learn the outcome from signals raised mostly in callbacks deferred with engine::app::Later. A
 * full-screen show uses the mark up, so the unit must be loaded again, while a banner stays
 * loaded. The callbacks read the behaviour when they run, so a change made after the call still
 * decides the answer. _showing is set from the display until the deferred end of Finish and keeps
 * full-screen adverts from overlapping.
 */
#include "sdk/ad_mediation.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/enum_names.h"
#include "engine/global_slot.h"
#include "engine/log.h"

namespace sdk {

namespace {
constexpr auto Slot = engine::GlobalSlot<AdMediation>;
constexpr int NoFillCode = 204;
constexpr int NotReadyCode = -5001;
constexpr int DisplayErrorCode = -4205;

void SetAppPaused(bool paused) {
    // Without an App the advert still runs through its events; only the pause is left out.
    if (engine::app::Exists()) engine::app::Get().SetPaused(paused);
}
}  // namespace

namespace {
// Both AdBehaviourName and ParseAdBehaviour read this table, so a new behaviour needs a row here.
constexpr engine::EnumName<AdBehaviour> kBehaviours[] = {{AdBehaviour::Reward, "reward"},
                                                         {AdBehaviour::Skip, "skip"},
                                                         {AdBehaviour::Fail, "fail"},
                                                         {AdBehaviour::None, "none"}};
}  // namespace

std::string_view AdBehaviourName(AdBehaviour behaviour) { return engine::NameOf(kBehaviours, behaviour); }

bool ParseAdBehaviour(std::string_view text, AdBehaviour& out) {
    auto parsed = engine::ParseName(kBehaviours, text);
    // An unknown text leaves `out` as the caller had it.
    if (parsed) out = *parsed;
    return parsed.has_value();
}

AdMediation& AdMediation::Get() { return engine::GlobalInstance<AdMediation>(); }

void AdMediation::Reset() { Slot().reset(); }

AdInfo AdMediation::Info(const std::string& unitId, const char* format, const std::string& placement) {
    return {unitId, format, NetworkName, placement, TestRevenue};
}

void AdMediation::Load(FormatEvents& events, const std::string& unitId, const char* format) {
    engine::app::Later(*this, [this, &events, unitId, format] {
        if (_behaviour == AdBehaviour::None) {
            _loaded.erase(unitId);
            events.LoadFailed.Emit(unitId, {NoFillCode, "No fill"});
            return;
        }
        // The format's events are kept with the unit so that SetBehaviour can later report its
        // withdrawal to the right listeners.
        _loaded[unitId] = &events;
        events.Loaded.Emit(unitId, Info(unitId, format, ""));
    });
}

void AdMediation::LoadRewardedAd(const std::string& unitId) { Load(Rewarded, unitId, "REWARDED"); }
void AdMediation::LoadInterstitial(const std::string& unitId) { Load(Interstitial, unitId, "INTER"); }
void AdMediation::LoadBanner(const std::string& unitId) {
    _bannerUnit = unitId;
    Load(Banner, unitId, "BANNER");
}

void AdMediation::ShowFullScreen(FormatEvents& events, const std::string& unitId, const std::string& placement,
                                 const char* format, bool rewarded) {
    // Taken at the call, not in the callback: IsLoaded turns false at once, and a second show of
    // the same unit in this frame gets NotReadyCode. A display that fails uses the advert up as
    // well.
    bool wasLoaded = _loaded.erase(unitId) > 0;
    AdInfo info = Info(unitId, format, placement);
    engine::app::Later(*this, [this, &events, info, wasLoaded, rewarded] {
        // Tested here because an earlier callback may have just put an advert up: of two loaded
        // units shown in one frame, the first displays and the second gets DisplayErrorCode.
        if (!wasLoaded || _showing || _behaviour == AdBehaviour::Fail) {
            AdError error = wasLoaded ? AdError{DisplayErrorCode, "Test advert failed to display"}
                                      : AdError{NotReadyCode, "No advert is ready"};
            events.DisplayFailed.Emit(info.AdUnitIdentifier, error, info);
            return;
        }
        _showing = true;
        ++_displayed;
        SetAppPaused(true);
        events.Displayed.Emit(info.AdUnitIdentifier, info);
        events.RevenuePaid.Emit(info.AdUnitIdentifier, info);
        if (_presenter) {
            _presenter->ShowFullScreen(info, rewarded,
                                       [life = std::weak_ptr(GetLife()), this, &events, info, rewarded](bool watched) {
                                           // The presenter may answer after this mediation is
                                           // gone, so `this` and `events` are touched only while
                                           // the life object still holds it.
                                           auto alive = life.lock();
                                           if (alive && alive->object) Finish(events, info, rewarded && watched);
                                       });
        } else {
            // Without a presenter only Reward counts as watched. An advert whose show was already
            // under way when the behaviour became None still displays, but earns nothing.
            bool watched = _behaviour == AdBehaviour::Reward;
            engine::app::Later(*this,
                               [this, &events, info, rewarded, watched] { Finish(events, info, rewarded && watched); });
        }
    });
}

void AdMediation::Finish(FormatEvents& events, const AdInfo& info, bool rewarded) {
    if (rewarded) events.ReceivedReward.Emit(info.AdUnitIdentifier, info);
    engine::app::Later(*this, [this, &events, info] {
        // Cleared and resumed before Hidden, so its listeners find the game running and IsShowing
        // false.
        _showing = false;
        SetAppPaused(false);
        events.Hidden.Emit(info.AdUnitIdentifier, info);
    });
}

void AdMediation::ShowRewardedAd(const std::string& unitId, const std::string& placement) {
    ShowFullScreen(Rewarded, unitId, placement, "REWARDED", true);
}

void AdMediation::ShowInterstitial(const std::string& unitId, const std::string& placement) {
    ShowFullScreen(Interstitial, unitId, placement, "INTER", false);
}

void AdMediation::ShowBanner(const std::string& unitId) {
    if (!IsLoaded(unitId)) return;
    _bannerUnit = unitId;
    _bannerShown = true;
    if (_presenter) _presenter->ShowBanner(Info(unitId, "BANNER", _bannerPlacement), _bannerColor);
    engine::app::Later(*this, [this, unitId] {
        // A banner hidden before this callback runs earns no revenue. The placement is read now,
        // so one set after ShowBanner is the one reported.
        if (_bannerShown) Banner.RevenuePaid.Emit(unitId, Info(unitId, "BANNER", _bannerPlacement));
    });
}

void AdMediation::HideBanner(const std::string& unitId) {
    if (!_bannerShown) return;
    _bannerShown = false;
    if (_presenter) _presenter->HideBanner();
}

void AdMediation::SetBannerPlacement(const std::string& unitId, const std::string& placement) {
    _bannerPlacement = placement;
}

void AdMediation::SetBannerBackgroundColor(const std::string& unitId, engine::Color color) { _bannerColor = color; }

float AdMediation::GetAdaptiveBannerHeight(float width) const { return 50; }

float AdMediation::GetScreenDensity() const {
    // Points to pixels: a phone-like 2.75 at 1080 pixels across, scaled with the window.
    if (!engine::app::Exists()) return 2.75f;
    auto size = engine::app::Get().ScreenSize();
    // A window 540 pixels wide gives 540 / 1080 * 2.75 = 1.375; a width of 0 falls back to 2.75.
    return size.x > 0 ? size.x / 1080.f * 2.75f : 2.75f;
}

void AdMediation::SetBehaviour(AdBehaviour behaviour) {
    if (behaviour == _behaviour) return;
    _behaviour = behaviour;
    // Adverts already loaded are withdrawn when none may be shown.
    if (behaviour == AdBehaviour::None && !_loaded.empty()) {
        auto loaded = std::move(_loaded);
        // A moved-from map has no guaranteed content; clearing it makes IsLoaded false at once,
        // ahead of the deferred LoadFailed events.
        _loaded.clear();
        engine::app::Later(*this, [loaded] {
            for (auto& [unit, events] : loaded) events->LoadFailed.Emit(unit, {NoFillCode, "Advert expired"});
        });
    }
    // Raised inside the call, so listeners hear of the change before the withdrawn units report
    // LoadFailed.
    AvailabilityChanged.Emit();
}

void AdMediation::ShowMediationDebugger() const {
    std::string units;
    for (const auto& [unit, events] : _loaded) units += (units.empty() ? "" : ", ") + unit;
    engine::log::Info(fmt::format("Mediation debugger: {}, answering \"{}\", loaded: [{}], banner {}, displayed {}",
                                  NetworkName, AdBehaviourName(_behaviour), units, _bannerShown ? "shown" : "hidden",
                                  _displayed));
}

}  // namespace sdk
