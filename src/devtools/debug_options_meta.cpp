// The debug options of the meta features around the levels: the daily
// challenge, the daily reward, energy, the piggy bank and the spin wheel.
#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "devtools/debug_options.h"
#include "devtools/debug_options_internal.h"
#include "devtools/debug_star_milestone.h"
#include "engine/scene.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/personal_data.h"
#include "menu/daily_challenge/daily_challenge_calendar_view.h"
#include "menu/daily_challenge/daily_challenge_personal_data.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/daily_reward/daily_reward_data.h"
#include "menu/daily_reward/game_daily_reward_manager.h"
#include "menu/energy/game_energy_manager.h"
#include "menu/home/home_manager.h"
#include "menu/piggy_bank/game_piggy_bank_manager.h"
#include "menu/piggy_bank/piggy_bank_home_entry.h"
#include "menu/piggy_bank/piggy_bank_views.h"
#include "menu/shell/main_menu_manager.h"
#include "menu/spin/game_spin_manager.h"

namespace game {

namespace {

// Read in both directions: NameOf turns the active type into the text shown, ParseName turns the
// picked text back. The DailyRewardType option lists its choices separately, so a new member
// belongs in both places under the same spelling.
constexpr engine::EnumName<DailyRewardType> DailyRewardTypeNames[] = {{DailyRewardType::AllDaily, "AllDaily"},
                                                                      {DailyRewardType::Hexa, "Hexa"}};

// The stars are set in the month the daily challenge's calendar shows
// (hidden calendars count too); nothing is saved until the record's next save.
void InternalSetStarToBeforeMilestone(int chest) {
    // The chest is counted from 0 here but from 1 in the option names and the error line:
    // SetStarsToBeforeMilestone3 passes 2, and its error would again say 3.
    std::vector<DailyChallengeCalendar*> calendars;
    if (auto* scene = engine::scenes::Current()) scene->CollectAll(calendars, true);
    // Without a current scene nothing is collected, so this one test covers both a missing scene
    // and a scene without a calendar.
    if (calendars.empty()) {
        engine::log::Error(fmt::format(
            "SetStarsToBeforeMilestone{}: no daily-challenge calendar view in this scene to take the month from",
            chest + 1));
        return;
    }
    // When several calendars are collected, the first one decides the month.
    const DateTime shown = calendars.front()->CalDate();
    // The month is looked up by its first day, so a calendar at 17 May 2024 gives 1 May 2024. A
    // year or month below 1 is raised to 1, so a date with zero parts still yields a first of the
    // month.
    const DateTime first = DateTime::From(std::max(shown.Year(), 1), std::max(shown.Month(), 1), 1);
    WithHub([&](GameManager& hub) {
        auto& manager = hub.DailyChallengeManager();
        SetStarsToBeforeMilestone(manager.GetMonthProgress(first), manager.ChestMilestone(), chest);
    });
}

void AddDailyChallenge(DebugOptions& o) {
    const std::string c = "DailyChallenge";
    o.Action(c, "UnlockAllDailyChallenges",
             [] { WithHub([](GameManager& hub) { hub.DailyChallengeManager().SetAllPasses(true); }); });
    o.Action(c, "ResetUnlockPopupShownFlag",
             [] { WithHub([](GameManager& hub) { hub.DailyChallengeManager().SetUnlockPopupShown(false); }); });
    // The getter falls back to None while there is no hub, so the panel still has a member name to
    // show.
    o.Choice(
        c, "DCTimerMode", TimerModeChoices(),
        [] {
            return std::string(engine::NameOf(
                TimerModeNames, ReadHub([](GameManager& hub) { return hub.DailyChallengeManager().TimerMode(); },
                                        GameplayTimerMode::None)));
        },
        [](const std::string& name) {
            // A name outside the table gives no mode, and the current one is then kept without an
            // error line.
            if (auto mode = engine::ParseName(TimerModeNames, name))
                WithHub([&](GameManager& hub) { hub.DailyChallengeManager().SetTimerMode(*mode); });
        });
    o.Action(c, "ResetClaimDailyChallengeChest", [] {
        WithHub([](GameManager& hub) {
            // Takes the month of the current game time, whatever month the calendar shows; the
            // star options below go by the calendar instead. The reference matters, since the
            // flags are changed in the record itself and not in a copy.
            DailyChallengeMonthProgress& month =
                hub.DailyChallengeManager().GetPersonalData().SafeGetProgress(DateTimeExtension::GetGameNow());
            // The three chests are numbered 0 to 2, the same range the star options pass.
            for (int i = 0; i < 3; ++i) month.SetIsChestClaimed(i, false);
        });
    });
    o.Action(c, "FreeChallenge", [] {
        WithHub([](GameManager& hub) {
            // Held by reference, so both changes land in the manager's own pay option and last
            // until something sets them again. The two go together: the RV way is switched off and
            // the coin price becomes 0.
            CoinRVPayOption& retry = hub.DailyChallengeManager().RetryPayOption;
            retry.SetIsRVActive(false);
            retry.SetCoinCost(0);
        });
    });
    o.Action(c, "SetStarsToBeforeMilestone1", [] { InternalSetStarToBeforeMilestone(0); });
    o.Action(c, "SetStarsToBeforeMilestone2", [] { InternalSetStarToBeforeMilestone(1); });
    o.Action(c, "SetStarsToBeforeMilestone3", [] { InternalSetStarToBeforeMilestone(2); });
}

void AddDailyReward(DebugOptions& o) {
    const std::string c = "Daily Reward";
    o.Toggle(
        c, "IsDailyRewardActive",
        [] { return ReadHub([](GameManager& hub) { return hub.DailyRewardManager().IsFeatureActive(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.DailyRewardManager().SetFeatureActive(v); }); });
    o.Int(
        c, "DailyRewardUnlockLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.DailyRewardManager().MinLevelReq(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.DailyRewardManager().SetMinLevelReq(v); }); });
    o.Choice(
        c, "DailyRewardType", {"AllDaily", "Hexa"},
        [] {
            // The fallback is a real member of the table, so NameOf finds a name for it even
            // before the hub exists.
            return std::string(
                engine::NameOf(DailyRewardTypeNames,
                               ReadHub([](GameManager& hub) { return hub.DailyRewardManager().ActiveStrategyType(); },
                                       DailyRewardType::AllDaily)));
        },
        [](const std::string& name) {
            if (auto type = engine::ParseName(DailyRewardTypeNames, name))
                WithHub([&](GameManager& hub) { hub.DailyRewardManager().SetActiveStrategy(*type); });
        });
    o.Action(c, "ResetClaimDailyRewardHistory", [] {
        WithHub([](GameManager& hub) {
            // The history is held in two places, the manager's record and the personal data store,
            // and each is emptied by its own call. Dropping either line would leave that half in
            // place.
            hub.DailyRewardManager().Record().ResetAllData();
            PersonalDataManager::Instance().ClearPersonalData<DailyRewardPersonalData>();
        });
    });
}

void AddEnergy(DebugOptions& o) {
    const std::string c = "Energy";
    o.Toggle(
        c, "IsEnergyActive",
        [] { return ReadHub([](GameManager& hub) { return hub.EnergyManager().IsSystemActive(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.EnergyManager().SetIsSystemActive(v); }); });
    // Both energy actions move the amount by one unit a press, through the manager's own add and
    // use calls.
    o.Action(c, "AddEnergy", [] { WithHub([](GameManager& hub) { hub.EnergyManager().AddCurrEnergy(1); }); });
    o.Action(c, "ReduceEnergy", [] { WithHub([](GameManager& hub) { hub.EnergyManager().UseEnergy(1); }); });
    // One body registers both actions, the sign choosing the name. The seconds are captured by
    // value because the loop variable is gone by the time the action runs; the inner lambda may
    // capture by reference, as WithHub calls it at once.
    for (int seconds : {60, -60})
        o.Action(c, seconds > 0 ? "Add1MinuteRefillCooldown" : "Reduce1MinuteRefillCooldown", [seconds] {
            WithHub([&](GameManager& hub) {
                // The start of the refill is moved, not its length: 60 puts the start a minute
                // later, so the wait ends a minute later, and -60 brings the end a minute nearer.
                // The change goes straight into Data, so saving is a separate step and must follow
                // it.
                hub.EnergyManager().Data.AddRefillStartEpoch(seconds);
                hub.EnergyManager().SaveCurrentValues();
            });
        });
}

void AddPiggyBank(DebugOptions& o) {
    const std::string c = "Piggy Bank";
    o.Toggle(
        c, "IsPiggyBankActive",
        [] { return ReadHub([](GameManager& hub) { return hub.PiggyBankManager().IsFeatureActive(); }, false); },
        [](bool v) {
            WithHub([&](GameManager& hub) {
                // The refresh comes after the setter so that it works from the new state; in the
                // other order it would run on the old one. The unlock level and the target value
                // below keep the same order.
                hub.PiggyBankManager().SetFeatureActive(v);
                hub.PiggyBankManager().RefreshPiggyBankData();
            });
        });
    o.Int(
        c, "PiggyBankUnlockLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.PiggyBankManager().MinLevelReq(); }, 0); },
        [](int v) {
            WithHub([&](GameManager& hub) {
                hub.PiggyBankManager().SetMinLevelReq(v);
                hub.PiggyBankManager().RefreshPiggyBankData();
            });
        });
    o.Int(
        c, "PiggyBankTargetValue",
        [] { return ReadHub([](GameManager& hub) { return hub.PiggyBankManager().TargetValue(); }, 0); },
        [](int v) {
            WithHub([&](GameManager& hub) {
                hub.PiggyBankManager().SetTargetValue(v);
                hub.PiggyBankManager().RefreshPiggyBankData();
            });
        });
    o.Int(
        c, "PiggyBankValue",
        [] {
            // The amount is read from the bank's data but written through the manager's setter, so
            // a change does not bypass the manager.
            return ReadHub([](GameManager& hub) { return hub.PiggyBankManager().GetPiggyBankData().CurrentValue; }, 0);
        },
        [](int v) { WithHub([&](GameManager& hub) { hub.PiggyBankManager().SetPiggyBankValue(v); }); });
    // Pays the piggy bank out as a bought break does, without the purchase:
    // only over the menu with its piggy-bank popup open, where the reward
    // dialog takes the popup's place. The panel closes to show it.
    o.Action(c, "BreakPiggyBank", [] {
        std::vector<MainMenuManager*> menus;
        std::vector<PiggyBankPopup*> popups;
        // Both lists are filled from the same scene and stay empty when there is none, which the
        // test below then reports.
        if (engine::Scene* scene = engine::scenes::Current()) scene->CollectAll(menus), scene->CollectAll(popups);
        PiggyBankHomeEntry* entry = menus.empty() ? nullptr : menus.front()->Home().FindEntry<PiggyBankHomeEntry>();
        // Four cases end here: no menu, a menu without the piggy-bank entry, no popup, and a popup
        // that exists but is not shown. The empty test has to stand before front(), which needs at
        // least one element.
        if (!entry || popups.empty() || !popups.front()->IsShow()) {
            engine::log::Error("PiggyBank Break Error: Must be in main menu and showing popup first!");
            return;
        }
        // Reached only when the break can be shown. A refused one returns earlier, so the panel
        // stays open and its status line can show the error.
        entry->BreakPiggyBank();
        // Asked for after the break, and through a signal, so this code needs no knowledge of the
        // panel itself. Without current options the break still stands and no request is sent.
        if (DebugOptions* options = DebugOptions::Current()) options->HidePanelRequested.Emit();
    });
}

void AddSpin(DebugOptions& o) {
    const std::string c = "Spin";
    o.Toggle(
        c, "IsSpinActive",
        [] { return ReadHub([](GameManager& hub) { return hub.SpinManager().IsFeatureActive(); }, false); },
        [](bool v) {
            WithHub([&](GameManager& hub) {
                // Activity and unlock level are both followed by a refresh, so the spin data is
                // worked out again from the value just set.
                hub.SpinManager().SetFeatureActive(v);
                hub.SpinManager().RefreshSpinData();
            });
        });
    o.Int(
        c, "SpinUnlockLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.SpinManager().MinLevelReq(); }, 0); },
        [](int v) {
            WithHub([&](GameManager& hub) {
                hub.SpinManager().SetMinLevelReq(v);
                hub.SpinManager().RefreshSpinData();
            });
        });
    // Goes through the manager's SetValue, whereas SpinNumber below writes into the progress data
    // directly.
    o.Int(
        c, "SpinLevelsCompleted",
        [] { return ReadHub([](GameManager& hub) { return hub.SpinManager().GetProgressData().CurrentValue; }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.SpinManager().SetValue(v); }); });
    o.Int(
        c, "SpinNumber",
        [] { return ReadHub([](GameManager& hub) { return hub.SpinManager().GetProgressData().Number; }, 0); },
        [](int v) {
            WithHub([&](GameManager& hub) {
                // The number is set on the progress data the manager hands out, past the manager
                // itself, so the refresh has to be asked for here.
                hub.SpinManager().GetProgressData().SetNumber(v);
                hub.SpinManager().RefreshSpinData();
            });
        });
}

}  // namespace

// Adds the options only; the hub is not asked for anything until one of the registered lambdas
// runs.
void AddMetaDebugOptions(DebugOptions& options) {
    AddDailyChallenge(options);
    AddDailyReward(options);
    AddEnergy(options);
    AddPiggyBank(options);
    AddSpin(options);
}

}  // namespace game
