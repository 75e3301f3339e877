// The debug options of progress outside the main levels: the escape rooms,
// the event calendars, the league, the stories and the town, and the
// placeholders that close the panel.
#include <fmt/format.h>

#include "devtools/debug_options.h"
#include "devtools/debug_options_internal.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/game/game_league_manager.h"
#include "leagues/ui/race_screens.h"
#include "menu/event_calendar/game_calendar_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/scout_case/scout_home_views.h"
#include "town/rules/game_town_manager.h"
#include "town/stories/game_story_manager.h"
#include "town/views/town_manager.h"

namespace game {

namespace {

// The getter and the setter of HasEnteredTownFlag share this key. Changing its text would leave a
// flag already stored under the old key unread.
constexpr const char* PrefKeyHasEnteredTown = "PrefKey_HasEnteredTown";

// An open chapter popup shows the new progress at once.
void ReinitializeEscapeRoomPopup() {
    // Called by the two escape-room actions that change progress. No scene means no popup to bring
    // up to date, so that case is an ordinary return and not an error.
    engine::Scene* scene = engine::scenes::Current();
    if (!scene) return;
    std::vector<ScoutHomePopup*> popups;
    scene->CollectAll(popups);
    // Popups that exist but are not shown are passed over; only one on screen would otherwise keep
    // displaying the old chapter.
    for (ScoutHomePopup* popup : popups)
        if (popup->IsShow()) popup->InitializePopupByCurrentData();
}

void AddEscapeRoom(DebugOptions& o) {
    const std::string c = "EscapeRoom";
    o.Toggle(
        c, "IsFeatureActive",
        [] { return ReadHub([](GameManager& hub) { return hub.ScoutCaseManager().IsFeatureActive(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.ScoutCaseManager().SetIsFeatureActive(v); }); });
    o.Int(
        c, "UnlockLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.ScoutCaseManager().UnlockLevelNumber(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.ScoutCaseManager().SetUnlockLevelNumber(v); }); });
    o.Toggle(
        c, "HasWonAndProgressed",
        [] { return ReadHub([](GameManager& hub) { return hub.ScoutCaseManager().HasWonAndProgressed(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.ScoutCaseManager().SetHasWonAndProgressed(v); }); });
    o.Toggle(
        c, "IsPopupShown",
        [] { return ReadHub([](GameManager& hub) { return hub.ScoutCaseManager().IsPopupShown(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.ScoutCaseManager().SetIsPopupShown(v); }); });
    o.Action(c, "IncrementProgress", [] {
        WithHub([](GameManager& hub) {
            // The manager gets its own current chapter and level back, so progress moves by the
            // manager's rule and no number is raised here. The pair is read before the call
            // because that call may change it.
            auto [chapter, level] = hub.ScoutCaseManager().GetProgressChapterAndLevelNumber();
            hub.ScoutCaseManager().CheckToDoProgress(chapter, level);
        });
        // Runs after WithHub has returned, so the popup is filled from the new progress. Before
        // it, the popup would be set up again with the old one.
        ReinitializeEscapeRoomPopup();
    });
    o.Action(c, "ResetProgress", [] {
        WithHub([](GameManager& hub) { hub.ScoutCaseManager().ResetProgress(); });
        ReinitializeEscapeRoomPopup();
    });
    // The names in the panel are short because the category already says which feature they belong
    // to; the second argument spells the feature out. The first has to match the name used above
    // exactly.
    o.SetMember("IsFeatureActive", "IsEscapeRoomActive");
    o.SetMember("UnlockLevel", "EscapeRoomUnlockLevel");
    o.SetMember("HasWonAndProgressed", "HasEscapeRoomWonAndProgressed");
    o.SetMember("IsPopupShown", "IsEscapeRoomPopupShown");
    o.SetMember("IncrementProgress", "IncrementEscapeRoomProgress");
    o.SetMember("ResetProgress", "ResetEscapeRoomProgress");
}

void AddLeague(DebugOptions& o) {
    const std::string c = "League";
    o.Int(
        c, "MinLeagueLevelReq",
        [] { return ReadHub([](GameManager& hub) { return hub.LeagueManager().MinLevelReq(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.LeagueManager().SetMinLevelReq(v); }); });
    // The amount 10 registers AddLeagueScore10 and -10 registers ReduceLeagueScore10. Both call
    // the same Score, so points are taken away by passing a negative amount. The value is captured
    // by copy, as the action outlives the loop.
    for (int amount : {10, -10})
        o.Action(c, amount > 0 ? "AddLeagueScore10" : "ReduceLeagueScore10", [amount] {
            WithHub([&](GameManager& hub) {
                // Two things can be absent, the hub and the leagues manager inside it. WithHub
                // reports the first and this branch the second, so the status line tells them
                // apart.
                if (leagues::LeaguesManager* leagues = hub.LeagueManager().LeaguesManager())
                    leagues->Score(amount);
                else
                    engine::log::Error("Debug option: the leagues manager is not there");
            });
        });
    // The race nothing in the game starts: its screens over the shown scene.
    o.Action(c, "OpenRace", [] {
        if (engine::Scene* scene = engine::scenes::Current()) leagues::OpenDebugRace(scene->GetCanvas());
    });
    // Only the shown flag changes here; setting it to false makes the intro count as not yet seen.
    o.Toggle(
        c, "IsLeagueIntroShown",
        [] { return ReadHub([](GameManager& hub) { return hub.LeagueManager().IsIntroShown(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.LeagueManager().SetIsIntroShown(v); }); });
}

void AddTown(DebugOptions& o) {
    const std::string c = "Town (ONLY WORKS IN MENU)";
    // As with the other hub values, 0 is read while there is no hub, so a 0 on the panel need not
    // be the stored rating.
    o.Int(
        c, "TownStar", [] { return ReadHub([](GameManager& hub) { return hub.TownManager().TotalTownRating(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.TownManager().SetTotalTownRating(v); }); });
    o.Int(
        c, "TownUnlockLevel",
        [] { return ReadHub([](GameManager& hub) { return hub.TownManager().UnlockLevel(); }, 0); },
        [](int v) { WithHub([&](GameManager& hub) { hub.TownManager().SetUnlockLevel(v); }); });
    o.Toggle(
        c, "IsTownAutoFill",
        [] { return ReadHub([](GameManager& hub) { return hub.TownManager().IsAutoFill(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.TownManager().SetIsAutoFill(v); }); });
    o.Toggle(
        c, "IsTownBuildUseStep",
        [] { return ReadHub([](GameManager& hub) { return hub.TownManager().IsBuildUsingStep(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.TownManager().SetIsBuildUsingStep(v); }); });
    o.Toggle(
        c, "IsTownTutorialGuideEnabled",
        [] { return ReadHub([](GameManager& hub) { return hub.TownManager().IsTutorialGuideEnabled(); }, false); },
        [](bool v) { WithHub([&](GameManager& hub) { hub.TownManager().SetIsTutorialGuideEnabled(v); }); });
    // Kept in the prefs and not in the hub, so this option also works without one. The flag is
    // stored as 1 or 0; a missing key reads as 0 and shows as off, and any other number shows as
    // on.
    o.Toggle(
        c, "HasEnteredTownFlag", [] { return engine::prefs::GetInt(PrefKeyHasEnteredTown, 0) != 0; },
        [](bool v) { engine::prefs::SetInt(PrefKeyHasEnteredTown, v ? 1 : 0); });
    // Unlocking every town needs the town screen of the menu.
    o.Action(c, "UnlockAllTowns", [] {
        std::vector<TownManager*> towns;
        if (engine::Scene* scene = engine::scenes::Current()) scene->CollectAll(towns);
        // An empty list stands for a missing scene as well as for a scene without the town screen.
        // The return also protects front() below, which needs an element.
        if (towns.empty()) {
            engine::log::Error("TownManager not found! ensure you are in main menu");
            return;
        }
        // The first town screen found does the unlocking; further ones in the scene are not
        // called.
        towns.front()->UnlockAllTowns();
    });
}

}  // namespace

// Categories with several options have a helper of their own, while the calendar and the story,
// with one action each, are added in place. The fillers at the end run an empty lambda, so
// pressing one changes nothing.
void AddProgressDebugOptions(DebugOptions& options) {
    AddEscapeRoom(options);
    options.Action("Event Calendar", "ClearCalendarProgress",
                   [] { WithHub([](GameManager& hub) { hub.CalendarManager().ClearProgress(); }); });
    AddLeague(options);
    options.Action("Story", "ClearStoryProgress",
                   [] { WithHub([](GameManager& hub) { hub.StoryManager().ClearStoryProgress(); }); });
    AddTown(options);
    // Placeholders that keep the last real category clear of the panel's end.
    for (const char* filler : {"DummyFiller1", "DummyFiller2", "DummyFiller3", "DummyFiller4", "DummyFiller5",
                               "DummyFiller6", "DummyFiller7", "DummyFiller8"})
        options.Action("ZZZ-Dummy", filler, [] {});
}

}  // namespace game
