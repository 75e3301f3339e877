// The debug options of the level play and the hub: the current level, the
// hub's flags, the inventory, the main levels, witnesses, card quests and the
// ways between scenes.
#include "board/level_card.h"
#include "board/level_quest_data.h"
#include "board/slot.h"
#include "board/slot_quest.h"
#include "devtools/debug_options.h"
#include "devtools/debug_options_internal.h"
#include "devtools/test_clues_scene.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/ui/image.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/theme.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/samples/live_ops_samples_scene.h"
#include "play/gameplay_manager.h"
#include "play/play_commands.h"

namespace game {

// Answers null outside gameplay, after logging an error, so callers must test the result but need
// not log again.
play::GameplayManager* GetGameplayManager() {
    play::GameplayManager* gameplay = play::CurrentController();
    if (!gameplay) engine::log::Error("GameplayManager not found! ensure you are in gameplay");
    return gameplay;
}

// Takes the names from the same table that MainTimerMode reads and parses with, so a row added
// there is offered as a choice without a change here.
std::vector<std::string> TimerModeChoices() {
    std::vector<std::string> out;
    for (const auto& row : TimerModeNames) out.emplace_back(row.name);
    return out;
}

namespace {

/// The current level of the level play, or null (logged) outside it.
board::LevelCard* PlayedLevel() {
    play::GameplayManager* gameplay = GetGameplayManager();
    board::LevelCard* level = gameplay ? gameplay->CurrentLevel() : nullptr;
    // Logged only when a gameplay manager exists; without one, GetGameplayManager has already
    // logged, so a failure leaves one message.
    if (gameplay && !level) engine::log::Error("Debug option: no level is being played");
    return level;
}

// A half-transparent red cover on each criminal card, untouchable, for as
// long as the card lives.
void MarkCriminalCards() {
    board::LevelCard* level = PlayedLevel();
    if (!level) return;
    for (board::Slot* slot : level->GetCriminalSlots()) {
        auto& mark = play::CardFace(*slot).Add<ui::Image>("Criminal Mark", theme::Flat(theme::CriminalMark));
        // Without this the cover would take the taps meant for the card beneath it.
        mark.SetRaycastTarget(false);
    }
}

void AddGame(DebugOptions& o) {
    const std::string c = "Game";
    // The hub is looked up on every read and write, so the option shows the live value. The 0
    // after the getter's lambda is the fallback for a read without a hub. The setter's inner
    // lambda holds v by reference, so WithHub must call it before returning.
    o.Int(
        c, "DebugSecondAdd", [] { return ReadHub([](GameManager& hub) { return hub.DebugSecondAdd(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.SetDebugSecondAdd(v); }); });
    o.Action(c, "RetryCurrentLevel", [] {
        if (play::GameplayManager* gameplay = GetGameplayManager()) {
            // The stored level name and the saved progress are cleared first, so that the restart
            // begins with neither in place.
            engine::prefs::SetString(board::PrefKeyLastLevelName, "");
            gameplay->ClearSaveLevelProgress();
            gameplay->ResetThenStartLevel();
        }
    });
    o.Action(c, "WinCurrentLevel", [] {
        if (board::LevelCard* level = PlayedLevel()) level->CompleteLevel(true);
    });
    o.Action(c, "LoseCurrentLevel", [] {
        if (board::LevelCard* level = PlayedLevel()) level->CompleteLevel(false);
    });
    o.Int(
        c, "LevelDefLife", [] { return ReadHub([](GameManager& hub) { return hub.LevelDefLife(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.SetLevelDefLife(v); }); });
    struct Flag {
        const char* name;
        bool (GameManager::*get)() const;
        void (GameManager::*set)(bool);
    };
    // Member pointers let one pair of lambdas serve the four flags. They capture flag by copy
    // because the list and the loop variable are gone when the panel uses the option. The brackets
    // in (hub.*flag.get)() are needed, since a call binds tighter than the member pointer
    // operator.
    for (Flag flag :
         {Flag{"IsWinWhenCriminalsFound", &GameManager::IsWinWhenCriminalsFound,
               &GameManager::SetIsWinWhenCriminalsFound},
          Flag{"IsIntAdAfterEnd", &GameManager::IsIntAdAfterEnd, &GameManager::SetIsIntAdAfterEnd},
          Flag{"IsNoAdsOfferBeforeInt", &GameManager::IsNoAdsOfferBeforeInt, &GameManager::SetIsNoAdsOfferBeforeInt},
          Flag{"IsUseTallCard", &GameManager::IsUseTallCard, &GameManager::SetIsUseTallCard}})
        o.Toggle(
            c, flag.name, [flag] { return ReadHub([flag](GameManager& hub) { return (hub.*flag.get)(); }, false); },
            [flag](bool v) { WithHub([&](GameManager& hub) { (hub.*flag.set)(v); }); });
    // Despite its name this is a number, not a toggle: Apply takes 0 or 1 here but refuses "true".
    o.Int(
        c, "DebugIsEconomyV1", [] { return ReadHub([](GameManager& hub) { return hub.DebugIsEconomyV1(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.SetDebugIsEconomyV1(v); }); });
    // Only the function is stored; the level is looked up when the action runs, so declaring it
    // outside gameplay is fine.
    o.Action(c, "MarkCriminalCards", MarkCriminalCards);
}

void AddInventory(DebugOptions& o) {
    const std::pair<const char*, GameItemType> items[] = {{"Coin", GameItemType::Coin},
                                                          {"Hammer", GameItemType::Hammer},
                                                          {"Hint", GameItemType::Hint},
                                                          {"TimeFreeze", GameItemType::TimeFreeze}};
    // Each item becomes its own option and keeps its own copy of type. The setter passes on the
    // typed number itself, not the difference from the quantity held.
    for (auto [name, type] : items)
        o.Int(
            "Inventory", name,
            [type] {
                return ReadHub([type](GameManager& hub) { return hub.InventoryManager().GetItemQuantity(type); }, 0);
            },
            [type](int v) { WithHub([&](GameManager& hub) { hub.InventoryManager().SetItem(type, v); }); });
}

void AddMainLevels(DebugOptions& o) {
    const std::string c = "Main Levels";
    // The numbers below go to the manager as typed: 0 for LevelNumber reaches SetLevelNumber as 0,
    // so any lower limit is the manager's to apply.
    o.Int(
        c, "LevelNumber",
        [] { return ReadHub([](GameManager& hub) { return hub.MainLevelManager().LevelNumber(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.MainLevelManager().SetLevelNumber(v); }); });
    o.Int(
        c, "ReturnMenuMinLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.MainLevelManager().ReturnMenuMinLevel(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.MainLevelManager().SetReturnMenuMinLevel(v); }); });
    o.Choice(
        c, "MainTimerMode", TimerModeChoices(),
        [] {
            return std::string(engine::NameOf(
                TimerModeNames,
                ReadHub([](GameManager& hub) { return hub.MainLevelManager().TimerMode(); }, GameplayTimerMode::None)));
        },
        [](const std::string& name) {
            // A name the table lacks changes nothing. Apply has already refused names outside the
            // choices, so this guards direct calls of the setter.
            if (auto mode = engine::ParseName(TimerModeNames, name))
                WithHub([&](GameManager& hub) { hub.MainLevelManager().SetTimerMode(*mode); });
        });
}

void AddWitness(DebugOptions& o) {
    const std::string c = "Witness";
    o.Toggle(
        c, "WitnessActiveFlag",
        [] { return ReadHub([](GameManager& hub) { return hub.MainLevelManager().WitnessActiveFlag(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.MainLevelManager().SetWitnessActive(v); }); });
    // These choices are written out by hand, so they must match the names in WitnessViewTypeNames.
    // One that did not would pass Apply's check, fail ParseName and change nothing, while Apply
    // still reported success.
    o.Choice(
        c, "WitnessViewType", {"UI", "Card"},
        [] {
            return std::string(engine::NameOf(
                WitnessViewTypeNames, ReadHub([](GameManager& hub) { return hub.MainLevelManager().WitnessViewType(); },
                                              WitnessViewType::UI)));
        },
        [](const std::string& name) {
            if (auto type = engine::ParseName(WitnessViewTypeNames, name))
                WithHub([&](GameManager& hub) { hub.MainLevelManager().SetWitnessViewType(*type); });
        });
}

void AddScenes(DebugOptions& o) {
    const std::string c = "Scenes";
    o.Action(c, "GoToMenu", [] { engine::scenes::Load(GameConstants::SceneNameMainMenu); });
    o.Action(c, "GoToGameplay", [] { engine::scenes::Load(GameConstants::SceneNameGameplay); });
    // The three clue tests differ only in the gameplay mode they pass. Like the scene loads, they
    // ask for neither a hub nor a running level here.
    o.Action(c, "TestMainClues", [] { VEKTest::TestCluesInitHandler::StartTest(GameplayMode::Main); });
    o.Action(c, "TestDailyChallengeClues",
             [] { VEKTest::TestCluesInitHandler::StartTest(GameplayMode::DailyChallenge); });
    o.Action(c, "TestStoryClues", [] { VEKTest::TestCluesInitHandler::StartTest(GameplayMode::Story); });
    o.Action(c, "LiveOpsSamples", [] { engine::scenes::Load(SceneNameLiveOpsSamples); });
}

}  // namespace

// The order of these calls does not show on the panel, which sorts categories by name. Within a
// category the options appear as declared, because none here sets a priority.
void AddGameDebugOptions(DebugOptions& options) {
    AddGame(options);
    AddInventory(options);
    options.Toggle(
        "LevelQuest", "IsLevelQuestEnabled",
        [] { return ReadHub([](GameManager& hub) { return hub.LevelQuestManager().IsFeatureEnabled(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.LevelQuestManager().SetIsFeatureEnabled(v); }); });
    AddMainLevels(options);
    AddWitness(options);
    AddScenes(options);
}

}  // namespace game
