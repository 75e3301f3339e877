// The remote tuning fan-out: when the back end's configuration objects are
// ready, copy every value into the managers in one pass. A missing model or
// manager skips its values (with the lines the crash log expects).
#include <fmt/format.h>

#include "board/level_quest_data.h"
#include "engine/log.h"
#include "hub/game_manager.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "leagues/game/game_league_manager.h"
#include "liveops/balancy_service.h"
#include "liveops/models/config_models.h"
#include "liveops/models/data_editor.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_reward/game_daily_reward_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/spin/game_spin_manager.h"
#include "play/combo/game_combo_manager.h"
#include "services/ads/advert_managers.h"
#include "services/ads/int_cooldown_extender.h"
#include "services/ads/rv_cap_manager.h"
#include "services/balancy_manager.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"

namespace game {

namespace {

// Copies the remote configuration into the managers, section by section. Each model is fetched by
// its type and may be null, so each section checks its own, and a missing one leaves its manager
// with the values it had while the others still apply. Pay options are updated through one helper
// that accepts null, and chest rewards are turned into game items by another. The level life is
// held to a range whose ends both count: 1 and 99 are taken, while 0 and 100 are logged and the
// old value stays.
constexpr int MaxLevelLife = 99;

// The line goes to the crash log, but the game does not stop: the callers carry on after it, so
// what was missing must still be handled by them.
void Missing(const char* line) { engine::log::Crash(line); }

// The option is changed in place, and a null model leaves it with the values it had. Callers can
// therefore pass on an optional model without a check of their own.
void UpdatePayOption(CoinRVPayOption& option, const Models::CoinRVPayOption* model) {
    if (model) option.UpdateData(model);
}

/// A live-ops reward as game items: entries whose item has an inventory definition.
std::vector<GameItem> RewardItems(const GameInventoryManager& inventory, const sdk::backend::Reward& reward) {
    // The result keeps the reward's order but may be shorter: of three entries, one without an
    // item or with an unknown one is dropped and two remain. An empty list is possible.
    std::vector<GameItem> out;
    for (const auto& entry : reward.Items) {
        const auto* item = entry.Item();
        if (!item) continue;
        // The back end's item id is looked up in the inventory's definitions, and the game's own
        // item type comes from there; the count is taken over unchanged.
        if (const InventoryItemDef* def = inventory.GetItemDefinition(item->unnyId))
            out.emplace_back(def->ItemType, entry.Count);
    }
    return out;
}

}  // namespace

// StartUp connects this to the service's signal for initialized smart objects. It keeps nothing
// between runs, so a further run simply writes the current models' values over the earlier ones.
void GameManager::UpdateBalancyConfigs() {
    BalancyService* service = _balancy->GetBalancyService();
    if (!service) {
        Missing("UpdateBalancyConfigs: balancyService is null!");
        return;
    }
    // Objects that are not ready yet are an ordinary state, so this leaves without a log line,
    // unlike the missing service above. No manager has been touched at this point.
    if (!service->IsSmartObjectsReady()) return;

    // These models are fetched up front because some are needed in more than one place: main and
    // witness each fill two blocks, and the daily economy is used inside the daily challenge's
    // block.
    const auto* game = DataEditor::Get<Config::Game>();
    const auto* main = DataEditor::Get<Config::MainLevel>();
    const auto* booster = DataEditor::Get<Config::Booster>();
    const auto* witness = DataEditor::Get<Config::Witness>();
    const auto* dailyEconomy = DataEditor::Get<Economy::DailyChallenge>();
    // A missing model is reported here once, and the blocks below then skip it quietly. The game
    // and witness models are optional and are skipped without a line.
    if (!main) Missing("UpdateBalancyConfigs: DataEditor-MainLevel is null!");
    if (!booster) Missing("UpdateBalancyConfigs: DataEditor-Booster is null!");
    if (!dailyEconomy) Missing("UpdateBalancyConfigs: DataEditor-DailyChallenge is null!");
    GameMainLevelManager& levels = *_mainLevels;

    // Game
    if (game) {
        // A level's lives are a handful of hearts; a value out of all reason
        // is a broken configuration, and the lives known so far stay.
        if (game->LevelLife >= 1 && game->LevelLife <= MaxLevelLife)
            _levelDefLife = game->LevelLife;
        else
            engine::log::Error(fmt::format("UpdateBalancyConfigs: LevelLife {} is out of range; {} kept",
                                           game->LevelLife, _levelDefLife));
        // These switches are copied even when the level life above was refused.
        SetIsUseTallCard(game->IsUseTallCard);
        SetIsWinWhenCriminalsFound(game->IsWinWhenCriminalsFound);
        SetIsIntAdAfterEnd(game->IsIntAdAfterEnd);
        SetIsNoAdsOfferBeforeInt(game->IsNoAdsOfferBeforeInt);
    }
    // MainLevel
    if (main) {
        levels.SetWinHardRewardCoin(main->CoinHard);
        levels.SetWinNonHardRewardCoin(main->CoinNonHard);
        levels.SetWinRewardHammers(main->Hammer);
        // An empty order means that none was sent, and the one in use stays. The two orders are
        // tested separately, so either can be replaced alone.
        if (!main->FTUELevelOrder.empty()) levels.RemoteLevelOrder.SetFTUELevelOrder(main->FTUELevelOrder);
        if (!main->NonFTUELevelOrder.empty()) levels.RemoteLevelOrder.SetLevelOrder(main->NonFTUELevelOrder);
        levels.SetReturnMenuMinLevel(main->ReturnMenuLevel);
        // The normal and the hard revive each have their own option, and either may be absent from
        // the model without affecting the other.
        UpdatePayOption(levels.RevivePayOption, main->RevivePayOption());
        UpdatePayOption(levels.ReviveHardPayOption, main->ReviveHardPayOption());
    }
    // Booster
    if (booster) {
        levels.SetHintUnlockLevel(booster->HintUnlockLevel);
        // The hint and the time freeze belong to the main level manager, so the booster model
        // fills levels and not a manager of its own.
        UpdatePayOption(levels.HintPayOption, booster->HintPayOption());
        levels.SetTimeFreezeUnlockLevel(booster->TimeFreezeUnlockLevel);
        UpdatePayOption(levels.TimeFreezePayOption, booster->TimeFreezePayOption());
        levels.SetTimeFreezeDuration(booster->TimeFreezeDuration);
    }
    // Witness price
    if (witness) UpdatePayOption(levels.WitnessAskPayOption, witness->AskPayOption());
    // MainLevel timers, durations, retries, double win
    if (main) {
        // The number is cast directly, so the configuration's values must match those of
        // GameplayTimerMode. A change to the enum's numbering would change what existing
        // configurations mean.
        levels.SetTimerMode(static_cast<GameplayTimerMode>(main->TimerMode));
        UpdatePayOption(levels.TimerStartPayOption, main->TimerStartPayOption());
        UpdatePayOption(levels.TimerEndPayOption, main->TimerEndPayOption());
        levels.DurationManager.FillRemoteDuration(main->LevelDurations);
        levels.SetIsOpenMoreOnRetry(main->IsOpenMoreOnRetry);
        levels.SetDoubleWinActive(main->IsDoubleWinActive);
        levels.SetDoubleWinMinLevel(main->DoubleWinMinLevel);
    }
    // Witness switches
    if (witness) {
        levels.SetWitnessActive(witness->ActiveFlag);
        // Unlike the timer mode, the view type goes through a conversion function that takes a
        // plain int, hence the cast.
        levels.SetWitnessViewType(WitnessViewTypeExtension::ToWitnessViewType(static_cast<int>(witness->ViewType)));
        levels.SetWitnessMinLevel(witness->MinLevel);
        levels.SetWitnessCapPerLevel(witness->CapPerLevel);
    }
    // Interstitial threshold
    const auto* interstitial = DataEditor::Get<Config::Ads::Interstitial>();
    // The pointer is kept outside the test because the adverts section further down reads the same
    // model again for the cooldown.
    if (interstitial) levels.SetIntAdMinLevelNumber(interstitial->MinMainLevelNumber);
    // Level quests
    if (const auto* quest = DataEditor::Get<Config::LevelQuest>()) {
        // Without a quest model this section is skipped and logs nothing; the story, daily
        // challenge and escape room sections do the same.
        _levelQuests->SetIsFeatureEnabled(quest->IsEnabled);
        _levelQuests->SetMinMainLevelNumber(quest->MinMainLevelNumber);
        _levelQuests->SetGenCardInterval(quest->CardInterval);
        _levelQuests->SetDurationPerTarget(quest->DurationPerTarget);
        _levelQuests->SetRewardPerTarget(quest->RewardPerTarget);
    }
    // Story
    if (const auto* story = DataEditor::Get<Config::Story>()) {
        _story->SetWinLevelRewardCoin(story->WinCoin);
        // Reviving, retrying and replaying are priced separately, and one that the model lacks
        // keeps its present price.
        UpdatePayOption(_story->RevivePayOption, story->RevivePayOption());
        UpdatePayOption(_story->RetryPayOption, story->RetryPayOption());
        UpdatePayOption(_story->ReplayPayOption, story->ReplayPayOption());
        _story->SetIsNoAdsOfferEligible(story->IsNoAdsOfferEligible);
    }
    // Daily challenge
    if (const auto* daily = DataEditor::Get<Config::DailyChallenge>()) {
        _dailyChallenge->SetWinLevelRewardCoin(daily->WinCoin);
        UpdatePayOption(_dailyChallenge->RevivePayOption, daily->RevivePayOption());
        UpdatePayOption(_dailyChallenge->RetryPayOption, daily->RetryPayOption());
        // The chest rewards need two models, this section's own and the economy's. When only the
        // economy is missing, the chests keep their rewards and the rest of the section still
        // applies; the gap was logged above.
        if (dailyEconomy) {
            // Chests count from 0 and the model's milestones from 1, so Milestone1Reward fills
            // chest 0 and Milestone3Reward fills chest 2.
            _dailyChallenge->SetChestRewardGens(0, RewardItems(*_inventory, dailyEconomy->Milestone1Reward));
            _dailyChallenge->SetChestRewardGens(1, RewardItems(*_inventory, dailyEconomy->Milestone2Reward));
            _dailyChallenge->SetChestRewardGens(2, RewardItems(*_inventory, dailyEconomy->Milestone3Reward));
        }
        // The remote order replaces the running one: the start-up texts have been read already.
        if (!daily->LevelOrder.empty()) _dailyChallenge->RemoteLevelOrder.SetLevelOrder(daily->LevelOrder);
        // This is separate from the main levels' timer mode; IsAnyLevelUseTimer looks at both, and
        // one that is not None is enough.
        _dailyChallenge->SetTimerMode(static_cast<GameplayTimerMode>(daily->TimerMode));
        _dailyChallenge->DurationManager.FillRemoteDuration(daily->LevelDurations);
        _dailyChallenge->SetIsNoAdsOfferEligible(daily->IsNoAdsOfferEligible);
        _dailyChallenge->SetIsUsingStars(daily->IsUsingStars);
        _dailyChallenge->SetStarsRequirements(daily->StarsReq);
        _dailyChallenge->SetChestMilestone(daily->Milestone);
    }
    // Escape room
    if (const auto* escape = DataEditor::Get<Config::EscapeRoom>()) {
        _scoutCases->SetUnlockLevelNumber(escape->UnlockLevelNumber);
        _scoutCases->SetIsFeatureActive(escape->IsFeatureActive);
        UpdatePayOption(_scoutCases->PlayPayOption, escape->PlayPayOption());
        _scoutCases->SetWinCoinReward(escape->WinCoin);
        _scoutCases->SetEscapeEventRef(escape->EscapeEventRef());
    }
    // Town
    if (const auto* town = DataEditor::Get<Config::Town>()) {
        // The costs are rebuilt as a new list of int32_t, so the town gets its own copy in the
        // type its setter takes. Length and order stay the same.
        _town->SetBirthCosts(std::vector<int32_t>(town->HammerCosts.begin(), town->HammerCosts.end()));
        UpdatePayOption(_town->PersonPayOption, town->PersonPayOption());
        UpdatePayOption(_town->BuildingPayOption, town->BuildingPayOption());
        _town->SetUnlockLevel(town->UnlockLevel);
        _town->SetIsTutorialGuideEnabled(town->IsTutorialGuideEnabled);
        _town->SetIsAutoFill(town->IsAutoFill);
        _town->SetIsBuildUsingStep(town->IsBuildUseStep);
    } else {
        // From here on most sections report a missing model and then go on to the next; the
        // adverts models are skipped without a line.
        Missing("UpdateBalancyConfigs: DataEditor-Town is null!");
    }
    // Energy
    if (const auto* energy = DataEditor::Get<Config::Energy>()) {
        _energy->SetIsSystemActive(energy->IsActive);
        // The interval belongs to the energy data and is set there directly, while the switch and
        // the refill price go to the manager.
        _energy->Data.SetRefillInterval(energy->RefillInterval);
        UpdatePayOption(_energy->RefillPayOption, energy->RefillPayOption());
    } else {
        Missing("UpdateBalancyConfigs: DataEditor-Energy is null!");
    }
    // Piggy bank
    if (const auto* piggy = DataEditor::Get<Config::PiggyBank>()) {
        // The feature switch and the minimum level are separate values, so a feature turned on
        // remotely still carries its own level requirement.
        _piggyBank->SetFeatureActive(piggy->IsFeatureActive);
        _piggyBank->SetMinLevelReq(piggy->MinLevelReq);
        _piggyBank->SetBreakProductId(piggy->BreakProductId);
        _piggyBank->SetTargetValue(piggy->TargetValue);
        _piggyBank->SetRewardValue(piggy->WinReward);
    } else {
        Missing("UpdateBalancyConfigs: DataEditor-PiggyBank is null!");
    }
    // Spin
    if (const auto* spin = DataEditor::Get<Config::Spin>()) {
        _spin->SetFeatureActive(spin->IsFeatureActive);
        _spin->SetMinLevelReq(spin->MinLevelReq);
        _spin->SetTargetValues(spin->TargetValues);
        // The normal and the premium rewards are two separate lists, and both are replaced in the
        // same pass.
        _spin->SetRewardData(spin->SpinRewards);
        _spin->SetPremiumRewardData(spin->PremiumRewards);
    } else {
        Missing("UpdateBalancyConfigs: DataEditor-Spin is null!");
    }
    // Daily reward
    if (const auto* reward = DataEditor::Get<Config::DailyReward>()) {
        _dailyReward->SetFeatureActive(reward->IsFeatureActive);
        _dailyReward->SetMinLevelReq(reward->MinLevelReq);
        // As with the timer modes, the number is cast directly and has to match the values of
        // DailyRewardType.
        _dailyReward->SetActiveStrategy(static_cast<DailyRewardType>(reward->DailyRewardType));
        _dailyReward->SetRewards(reward->RewardJSON);
    } else {
        Missing("UpdateBalancyConfigs: DataEditor-DailyReward is null!");
    }
    // Adverts
    if (const auto* interOpen = DataEditor::Get<Config::Ads::InterOpen>())
        _appOpenAds->SetMinPauseDuration(interOpen->MinPauseDuration);
    // This is the model fetched earlier for the minimum level; without it the cooldown and its
    // extensions both stay as they were.
    if (interstitial) {
        _intAds->SetCooldownInterval(interstitial->CooldownInterval);
        // The extender was tied to this same interstitial manager in StartUp, so the base interval
        // and the data that stretches it are updated together.
        _intCooldownExtender->SetRVExtendsData(interstitial->RVExtendsData);
    }
    // The pay options ask _rvCaps whether a placement has reached its cap, through the economy set
    // in StartUp, so new caps reach them without a further step.
    if (const auto* rv = DataEditor::Get<Config::Ads::RV>()) _rvCaps->SetWatchCapConfigs(rv->CapConfig);
    // League
    if (const auto* league = DataEditor::Get<Config::League>())
        _league->SetMinLevelReq(league->MinLevelReq);
    else
        Missing("UpdateBalancyConfigs: DataEditor-League is null!");
    // Event calendars
    if (DataEditor::Get<Config::EventCalendarConfig>())
        _calendar->UpdateBalancyConfigs();
    else
        Missing("UpdateBalancyConfigs: DataEditor-EventCalendar is null!");
    // Combo
    if (const auto* combo = DataEditor::Get<Config::Combo>())
        _comboManager->UpdateConfig(play::GameComboManager::FromModel(*combo));
}

}  // namespace game
