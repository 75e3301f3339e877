// The remote tuning fan-out: when the back end's configuration objects are
// ready, copy every value into the managers in one pass. A missing model or
// manager skips its values (with the lines the crash log expects).
#include "board/level_quest_data.h"
#include "engine/log.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/balancy_service.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "play/escape/game_scout_case_manager.h"
#include "services/ads/advert_managers.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/rv_cap_manager.h"
#include "services/balancy_manager.h"

namespace game {

namespace {

void Missing(const char* what) { engine::log::Crash(std::string("UpdateBalancyConfigs: ") + what + " is null!"); }

void UpdatePayOption(CoinRVPayOption& option, const Models::CoinRVPayOption* model) {
    if (model) option.UpdateData(model);
}

}  // namespace

void GameManager::UpdateBalancyConfigs() {
    BalancyService* service = _balancy->GetBalancyService();
    if (!service) {
        Missing("balancyService");
        return;
    }
    if (!service->IsSmartObjectsReady()) return;

    const auto* game = DataEditor::Get<Config::Game>();
    const auto* main = DataEditor::Get<Config::MainLevel>();
    const auto* booster = DataEditor::Get<Config::Booster>();
    const auto* witness = DataEditor::Get<Config::Witness>();
    const auto* dailyEconomy = DataEditor::Get<Economy::DailyChallenge>();
    if (!main) Missing("DataEditor-MainLevel");
    if (!booster) Missing("DataEditor-Booster");
    if (!dailyEconomy) Missing("DataEditor-DailyChallenge");
    GameMainLevelManager& levels = *_mainLevels;

    // 1. Game
    if (game) {
        _levelDefLife = game->LevelLife;
        IsUseTallCard = game->IsUseTallCard;
        IsWinWhenCriminalsFound = game->IsWinWhenCriminalsFound;
        IsIntAdAfterEnd = game->IsIntAdAfterEnd;
        IsNoAdsOfferBeforeInt = game->IsNoAdsOfferBeforeInt;
    }
    // 2. MainLevel
    if (main) {
        levels.SetWinHardRewardCoin(main->CoinHard);
        levels.SetWinNonHardRewardCoin(main->CoinNonHard);
        levels.SetWinRewardHammers(main->Hammer);
        if (!main->FTUELevelOrder.empty()) levels.RemoteLevelOrder.SetFTUELevelOrder(main->FTUELevelOrder);
        if (!main->NonFTUELevelOrder.empty()) levels.RemoteLevelOrder.SetLevelOrder(main->NonFTUELevelOrder);
        levels.SetReturnMenuMinLevel(main->ReturnMenuLevel);
        UpdatePayOption(levels.RevivePayOption, main->RevivePayOption());
        UpdatePayOption(levels.ReviveHardPayOption, main->ReviveHardPayOption());
    }
    // 3. Booster
    if (booster) {
        levels.HintUnlockLevel = booster->HintUnlockLevel;
        UpdatePayOption(levels.HintPayOption, booster->HintPayOption());
        levels.TimeFreezeUnlockLevel = booster->TimeFreezeUnlockLevel;
        UpdatePayOption(levels.TimeFreezePayOption, booster->TimeFreezePayOption());
        levels.TimeFreezeDuration = booster->TimeFreezeDuration;
    }
    // 4. Witness price
    if (witness) UpdatePayOption(levels.WitnessAskPayOption, witness->AskPayOption());
    // 5. MainLevel timers, durations, retries, double win
    if (main) {
        levels.TimerMode = static_cast<GameplayTimerMode>(main->TimerMode);
        UpdatePayOption(levels.TimerStartPayOption, main->TimerStartPayOption());
        UpdatePayOption(levels.TimerEndPayOption, main->TimerEndPayOption());
        levels.DurationManager.FillRemoteDuration(main->LevelDurations);
        levels.IsOpenMoreOnRetry = main->IsOpenMoreOnRetry;
        levels.DoubleWinActiveFlag = main->IsDoubleWinActive;
        levels.DoubleWinMinLevel = main->DoubleWinMinLevel;
    }
    // 6. Witness switches
    if (witness) {
        levels.WitnessActiveFlag = witness->ActiveFlag;
        levels.WitnessViewType = static_cast<game::WitnessViewType>(witness->ViewType);
        levels.WitnessMinLevel = witness->MinLevel;
        levels.WitnessMaxCount = witness->CapPerLevel;
    }
    // 7. Interstitial threshold
    const auto* interstitial = DataEditor::Get<Config::Ads::Interstitial>();
    if (interstitial) levels.IntAdMinLevel = interstitial->MinMainLevelNumber;
    // 8. Level quests
    if (const auto* quest = DataEditor::Get<Config::LevelQuest>()) {
        _levelQuests->SetIsFeatureEnabled(quest->IsEnabled);
        _levelQuests->SetMinMainLevelNumber(quest->MinMainLevelNumber);
        _levelQuests->SetGenCardInterval(quest->CardInterval);
        _levelQuests->SetDurationPerTarget(quest->DurationPerTarget);
        _levelQuests->SetRewardPerTarget(quest->RewardPerTarget);
    }
    // 9-10: the story and the daily challenge join as their managers are built.
    // 11. Escape room
    if (const auto* escape = DataEditor::Get<Config::EscapeRoom>()) {
        _scoutCases->SetUnlockLevelNumber(escape->UnlockLevelNumber);
        _scoutCases->SetIsFeatureActive(escape->IsFeatureActive);
        UpdatePayOption(_scoutCases->PlayPayOption, escape->PlayPayOption());
        _scoutCases->SetWinCoinReward(escape->WinCoin);
        _scoutCases->SetEscapeEventRef(escape->EscapeEventRef());
    }
    // 12-16: town, energy, piggy bank, spin and daily reward join as their
    // managers are built.
    // 17. Adverts
    if (const auto* interOpen = DataEditor::Get<Config::Ads::InterOpen>())
        _appOpenAds->SetMinPauseDuration(interOpen->MinPauseDuration);
    if (interstitial) {
        _intAds->SetCooldownInterval(interstitial->CooldownInterval);
        _intCooldownExtender->SetRVExtendsData(interstitial->RVExtendsData);
    }
    if (const auto* rv = DataEditor::Get<Config::Ads::RV>()) _rvCaps->SetWatchCapConfigs(rv->CapConfig);
    // 18-20: league, event calendar and combo join with their managers.
}

}  // namespace game
