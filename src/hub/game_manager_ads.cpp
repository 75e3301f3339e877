// The hub's advert gating: game-wide rules for rewarded adverts,
// interstitials, banners and the advert shown when the player returns.
#include <fmt/format.h>

#include "engine/log.h"
#include "engine/tween.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/loading_views.h"
#include "hub/foundation/tip_popup.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/no_ads_service.h"
#include "sdk/ad_info.h"
#include "sdk/tavo_core.h"
#include "services/ads/advert_managers.h"
#include "services/ads/rv_cap_manager.h"
#include "services/analytics/analytic_manager.h"

namespace game {

// Decides when adverts may show and turns the advert managers' callbacks into analytics, watch
// records and cooldown changes. Interstitials must pass the ad-free, cooldown and readiness tests,
// banners the shop, placement and level tests, while a rewarded advert goes straight to its
// manager. Pausing stores the game time; resuming measures the gap and, if the conditions hold,
// runs an app-open advert behind the loading view. That last path shares the ad-free test with
// interstitials.
bool GameManager::TryShowRV(const std::string& placement, std::function<void()> rewardCallback,
                            const std::vector<GameItem>& rewards, const engine::Json& addiData) {
    bool shown = _rvAds->Show(placement, rewards, std::move(rewardCallback), {}, addiData);
    // A refusal is answered with the tip here, so callers need no message of their own; they only
    // have to cope with the false result.
    if (!shown) {
        _tipPopup->SetupWithTemplate(TipTemplateType::AdsUnavailable);
        _tipPopup->AnimateShow();
    }
    return shown;
}

bool GameManager::CanShowIntersttial() const {
    if (GetNoAdsDurationState().first) return false;
    if (_intAds->IsCooldown()) return false;
    return _intAds->IsReady();
}

// When the gate refuses, closeCallback is dropped without being run, so a caller that continues
// from it must carry on by itself on false.
bool GameManager::TryShowInterstitial(const std::string& placement, std::function<void()> closeCallback,
                                      const engine::Json& addiData) {
    if (!CanShowIntersttial()) return false;
    return _intAds->Show(placement, std::move(closeCallback), addiData);
}

bool GameManager::TryShowBanner() { return TryShowBanner(GameConstants::BannerAdPlacement); }

// False also covers a banner already up at this placement, so it does not mean that no banner is
// visible. True means the request was passed on, whatever Show made of it.
bool GameManager::TryShowBanner(const std::string& placement) {
    if (IsShopOpened) return false;
    if (_bannerAds->IsShow() && _bannerAds->CurrentPlacement == placement) return false;
    // The minimum level itself is still refused: with a minimum of 10, level 10 gets no banner and
    // level 11 does.
    if (_mainLevels->LevelNumber() <= _mainLevels->IntAdMinLevel()) return false;
    _bannerAds->Show(placement);
    return true;
}

void GameManager::HideBanner() { _bannerAds->Hide(); }

std::pair<bool, int64_t> GameManager::GetNoAdsDurationState() const {
    // The service pointer starts out null, so it is tested before use; until the service is there
    // and initialised, the player counts as having no ad-free period.
    if (_noAdsService && _noAdsService->IsInitialized() && _noAdsService->IsNoAdsActive())
        return {true, _noAdsService->GetNoAdsTimeLeft()};
    return {false, 0};
}

void GameManager::UnpauseAppOpenIgnorers() {
    for (IAppOpenPauseIgnorer* ignorer : _appOpenPauseIgnorers) ignorer->SetIsAppOpenPausing(false);
}

void GameManager::OnRVAdManagerShow(RVAdManager& manager) {
    // The interstitial cooldown stands still while a rewarded advert shows.
    _intAds->SetEnabled(false);
    _analytics->WatchRV(manager.CurrentPlacement, manager.CurrentAddiData);
    _analytics->TrackRVWatchCount(manager.ShowCount());
}

// The watch is recorded on the reward, not on the show, so an advert that gives no reward adds
// nothing to the cap data.
void GameManager::OnRVAdManagerReceiveReward(RVAdManager& manager) {
    _analytics->ReceiveRVReward(manager.CurrentPlacement, manager.CurrentRewards, manager.CurrentAddiData);
    _rvCaps->AddWatchData(manager.CurrentPlacement, DateTimeExtension::GetGameNow());
}

// The counterpart of the disabling in OnRVAdManagerShow: without it the interstitial cooldown
// would stay halted after a rewarded advert.
void GameManager::OnRVAdManagerEnd(RVAdManager&) { _intAds->SetEnabled(true); }

void GameManager::OnIntAdManagerShow(IntAdManager& manager) {
    _analytics->WatchInt(manager.CurrentPlacement);
    _analytics->TrackIntWatchCount(manager.ShowCount());
}

// Every advert format reports its revenue the same way; a missing record is no revenue.
void GameManager::OnRevenuePaid(const sdk::AdInfo* info) {
    if (info) _analytics->TrackMAXAdRevenue(*info);
}

void GameManager::OnRVAdManagerRevenuePaid(RVAdManager&, const sdk::AdInfo* info) { OnRevenuePaid(info); }
void GameManager::OnIntAdManagerRevenuePaid(IntAdManager&, const sdk::AdInfo* info) { OnRevenuePaid(info); }
void GameManager::OnAppOpenAdManagerRevenuePaid(AppOpenAdManager&, const sdk::AdInfo* info) { OnRevenuePaid(info); }
void GameManager::OnBannerAdManagerRevenuePaid(BannerAdManager&, const sdk::AdInfo* info) { OnRevenuePaid(info); }

void GameManager::OnApplicationPause(bool paused) {
    // A duplicate has no advert or level managers, which the resume path dereferences.
    if (_duplicate) return;
    if (!paused) {
        OnApplicationResumed();
        return;
    }
    engine::log::Info("VEK: app is paused");
    _lastPauseDateTime = DateTimeExtension::GetGameNow();
}

void GameManager::OnApplicationResumed() {
    // Year 1 stands for no pause recorded yet, so a resume that comes before any pause measures
    // nothing.
    if (_lastPauseDateTime.Year() != 1) {
        double seconds = (DateTimeExtension::GetGameNow() - _lastPauseDateTime).TotalSeconds();
        engine::log::Info(fmt::format("VEK: app is resumed, pause duration is {}s", seconds));
        // The limit is inclusive: with a minimum of 30, a pause of 29.9 seconds is passed over and
        // one of 30 goes on.
        if (seconds >= _appOpenAds->MinPauseDuration()) {
            bool ignored = false;
            // One flagged ignorer is enough to hold the advert back. The flags are read here,
            // before the reset at the end of the method.
            for (IAppOpenPauseIgnorer* ignorer : _appOpenPauseIgnorers)
                ignored = ignored || ignorer->IsAppOpenPausing();
            if (!sdk::TavoCore::IsInitialized()) {
                engine::log::Info("VEK: app is resumed but TavoCore is not initialized yet!");
            } else if (ignored) {
                // Here the minimum level itself passes: with a minimum of 10, level 9 stops in the
                // next branch and level 10 goes on.
                engine::log::Info("VEK: app is paused from another ignorable pauser, abort!");
            } else if (_mainLevels->LevelNumber() < _mainLevels->IntAdMinLevel()) {
                engine::log::Info("VEK: level is still below InterOpen ad requirement!");
            } else if (GetNoAdsDurationState().first) {
                engine::log::Info("VEK: no ads purchased, abort InterOpen ad!");
            } else {
                // Readiness is only logged, not tested: the loading view appears either way, and
                // Show decides after the wait, which leaves an advert two more seconds to become
                // ready.
                engine::log::Info(
                    fmt::format("VEK: is InterOpen ad ready: {}", _appOpenAds->IsReady() ? "True" : "False"));
                _purchaseLoadingView->SetLoadingText(
                    L10NString("UI/general.app_open_resume", "Ad may show while we load").LocalizedValue());
                _resumeSequence = engine::Sequence(*this)
                                      .Append(_purchaseLoadingView->AnimateShow())
                                      .AppendInterval(2)
                                      .AppendCallback([this] {
                                          bool shown = _appOpenAds->Show(GameConstants::AppOpenResume,
                                                                         [this] { OnAppOpenResumeEnd(); });
                                          // The loading view has to be taken down on both
                                          // outcomes. A refused advert hides it at once; a shown
                                          // one leaves that to OnAppOpenResumeEnd.
                                          if (!shown) _purchaseLoadingView->AnimateHide();
                                      });
            }
        }
    }
    // Reached on every resume, short pauses included, so a flag covers one return to the game and
    // cannot hold back the advert of a later one.
    UnpauseAppOpenIgnorers();
}

// Waits half a second after the advert ends before hiding the loading view, so the view still
// covers the screen during the switch back.
void GameManager::OnAppOpenResumeEnd() {
    engine::Sequence(*this).AppendInterval(0.5f).AppendCallback([this] { _purchaseLoadingView->AnimateHide(); });
}

}  // namespace game
