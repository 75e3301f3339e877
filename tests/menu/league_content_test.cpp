// The League content in the menu: locked below its level, one repeating
// check per visit, the screens hidden whenever the tab is left, and the
// first visit's join and rules.
#include <vector>

#include "hub/main_level/game_main_level_manager.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/game/game_league_manager.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/menu_league_manager.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_locked_content_view.h"
#include "menu/shell/main_menu_tab.h"
#include "menu_fixture.h"
#include "sdk/tavo_core.h"

namespace {

using game::MainMenuContentType;

class LeagueContentTest : public menutest::MenuTest {
protected:
    game::MenuLeagueManager& League() {
        std::vector<game::MenuLeagueManager*> found;
        menu->CollectAll(found);
        EXPECT_EQ(found.size(), 1u);
        return *found.front();
    }
    void StartLeague() {
        if (!sdk::TavoCore::IsInitialized()) sdk::TavoCore::OnInitialized().Emit();
        Seconds(0.2f);
        ASSERT_TRUE(hub->LeagueManager().LeaguesManager());
        ASSERT_TRUE(hub->LeagueManager().LeaguesManager()->IsInitialized());
    }
};

TEST_F(LeagueContentTest, LockedVisitsRunOneCheckAndLeavingHidesTheScreens) {
    OpenMenu();
    StartLeague();
    auto& league = League();
    auto& shell = menu->ContentManager();
    hub->LeagueManager().SetMinLevelReq(10);
    shell.SetActiveContent(MainMenuContentType::League);
    shell.SetActiveContent(MainMenuContentType::League);  // a second switch-on
    Seconds(0.1f);
    EXPECT_TRUE(league.IsContentActive());
    EXPECT_EQ(game::MenuLeagueManager::LiveTickCount(), 1);
    EXPECT_EQ(league.LockedView().LockedText().GetText(), "Reach level 10 to unlock the League");
    EXPECT_FALSE(hub->LeagueManager().HasJoinedLeague());

    // A finished tournament found by the check opens the screens even below the level;
    // leaving the tab hides them, whatever the level.
    league.UIManager().LeaderboardScreen().Show();
    shell.SetActiveContent(MainMenuContentType::Home);
    Seconds(0.1f);
    EXPECT_FALSE(league.IsContentActive());
    EXPECT_FALSE(league.UIManager().LeaderboardScreen().IsActiveSelf());
    EXPECT_EQ(game::MenuLeagueManager::LiveTickCount(), 0);
    for (int i = 0; i < 20; ++i)
        shell.SetActiveContent(i % 2 ? MainMenuContentType::Home : MainMenuContentType::League);
    Seconds(0.1f);
    EXPECT_EQ(game::MenuLeagueManager::LiveTickCount(), 0);
}

TEST_F(LeagueContentTest, TheFirstVisitJoinsShowsTheRulesOnceAndTheStandings) {
    OpenMenu();
    StartLeague();
    hub->LeagueManager().SetMinLevelReq(1);
    auto& league = League();
    auto& shell = menu->ContentManager();
    shell.SetActiveContent(MainMenuContentType::League);
    Seconds(1);
    EXPECT_TRUE(hub->LeagueManager().HasJoinedLeague());
    EXPECT_TRUE(hub->LeagueManager().IsIntroShown());
    EXPECT_TRUE(league.UIManager().InfoScreen().IsShow());
    EXPECT_TRUE(league.UIManager().LeaderboardScreen().IsActiveInTree());
    league.UIManager().InfoScreen().CloseButton().Click();
    Seconds(0.5f);
    EXPECT_FALSE(league.UIManager().InfoScreen().IsShow());
    shell.SetActiveContent(MainMenuContentType::Home);
    shell.SetActiveContent(MainMenuContentType::League);
    Seconds(0.5f);
    EXPECT_FALSE(league.UIManager().InfoScreen().IsShow());

    // Switched off from outside: the tab goes and the home screen comes back.
    auto* engine = hub->LeagueManager().LeaguesManager();
    game::leagues::LeagueRemoteConfig off;
    engine->OverrideConfig(off);
    Seconds(0.1f);
    EXPECT_FALSE(menu->Tab().GetItem(MainMenuContentType::League)->IsActiveSelf());
    EXPECT_EQ(shell.GetActiveContentType(), MainMenuContentType::Home);
}

}  // namespace
