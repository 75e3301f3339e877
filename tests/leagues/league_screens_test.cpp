// The league's screens on a headless frame loop: the standings list, the
// screen chooser, and the player's name as typed.
#include <memory>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/league_screens.h"
#include "leagues/ui/league_username.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues_fixture.h"
#include "menu/shell/screen_host.h"
#include "sdk/tavo_core.h"

namespace {

using namespace game::leagues;

using leagues_test::Standings;

class LeagueViewTest : public leagues_test::LeagueScreensTest {
protected:
    LeaderboardEntriesDisplay& List() {
        return Canvas().Add<LeaderboardEntriesDisplay>("List", engine::Fill(0, 200, 0, 200));
    }
};

TEST_F(LeagueViewTest, StandingsListZonesOnePlacePerRowAndAPinnedPlayer) {
    auto& list = List();
    list.Init(Standings(21, 19), 5, true, true, true, 0.15f, 3, 1);
    Seconds(0.1f);
    ASSERT_EQ(list.ScrollRows().size(), 21u);
    ASSERT_TRUE(list.PromotionSeparator() && list.DemotionSeparator());
    // Rows 1-5, the promotion line, rows 6-16, the demotion line, rows 17-21, top to bottom.
    auto y = [&](const engine::Node& n) { return list.LaidOutY(n); };
    EXPECT_LT(y(*list.ScrollRows()[4]), 0);
    EXPECT_GT(y(*list.ScrollRows()[4]), y(*list.PromotionSeparator()));
    EXPECT_GT(y(*list.PromotionSeparator()), y(*list.ScrollRows()[5]));
    EXPECT_GT(y(*list.ScrollRows()[15]), y(*list.DemotionSeparator()));
    EXPECT_GT(y(*list.DemotionSeparator()), y(*list.ScrollRows()[16]));
    EXPECT_EQ(list.PodiumRows()[0]->NameLbl().GetText(), "Bot0");
    EXPECT_TRUE(list.ScrollRows()[19]->IsPlayer());

    // The player's row below the view: its copy is pinned to the bottom edge.
    list.UpdateData(Standings(21, 19), false, false);
    list.ScrollRect().SetNormalizedPosition(0);
    Seconds(0.1f);
    ASSERT_TRUE(list.PinnedPlayerEntry());
    EXPECT_TRUE(list.PinnedPlayerEntry()->IsActiveSelf());
    EXPECT_EQ(list.PinnedPlayerEntry()->Rank(), 19);
    // In view, or scrolled out above: no copy.
    list.ScrollRect().SetNormalizedPosition(1);
    Seconds(0.1f);
    EXPECT_FALSE(list.PinnedPlayerEntry()->IsActiveSelf());
}

TEST_F(LeagueViewTest, StandingsOfAnotherSizeRebuildTheListAndFewRowsLeaveThePodiumEmpty) {
    auto& list = List();
    list.Init(Standings(21, 3), 5, true, false, true, 0.15f, 3, 1);
    list.UpdateData(Standings(2, 1), true, true);  // never reads a row it does not have
    Seconds(0.1f);
    EXPECT_EQ(list.ScrollRows().size(), 2u);
    EXPECT_FALSE(list.PodiumRows()[2]->IsActiveSelf());
    EXPECT_FALSE(list.PromotionSeparator());
    list.UpdateData(Standings(21, 0), false, false);
    EXPECT_EQ(list.ScrollRows().size(), 21u);
    EXPECT_TRUE(list.ScrollRows()[0]->IsPlayer());
}

TEST_F(LeagueViewTest, TheClimbIsAnimatedOnceAndHidingStopsOnlyTheListsOwnMotion) {
    auto& list = List();
    list.Init(Standings(21, 15), 5, true, true, true, 0.15f, 3, 1);
    Seconds(0.1f);
    auto& other = Canvas().Add<engine::Node>("Other");
    engine::Tween unrelated = engine::tween::Scale(other, 2, 30);

    // The player climbs from 16th to 6th: ten ranks, 2.05 s.
    list.UpdateData(Standings(21, 5), true, true);
    EXPECT_TRUE(list.IsUpdating());
    list.UpdateData(Standings(21, 0), true, true);  // dropped while the first runs
    Seconds(1);
    EXPECT_TRUE(list.IsUpdating());
    EXPECT_TRUE(list.ScrollRows()[5]->IsPlayer());
    Seconds(1.2f);
    EXPECT_FALSE(list.IsUpdating());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(list.ScrollRows()[i]->Rank(), i);
    EXPECT_FLOAT_EQ(list.ScrollRows()[5]->GetPosition().y, list.LaidOutY(*list.ScrollRows()[5]));

    // Hidden in the middle of a climb: the list is free again, the rest of the game's tweens run on.
    list.UpdateData(Standings(21, 0), true, true);
    Seconds(0.5f);
    list.SetActive(false);
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_TRUE(unrelated.IsValid());
    list.SetActive(true);
    list.UpdateData(Standings(21, 0), false, false);
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_FLOAT_EQ(list.ScrollRows()[0]->GetPosition().y, list.LaidOutY(*list.ScrollRows()[0]));
}

// A passed row is let go only once the player's row has reached it; then it
// drops into the place the player left in one rank's time.
TEST_F(LeagueViewTest, APassedRowWaitsForThePlayersRowThenDropsInOneRanksTime) {
    auto& list = List();
    list.Init(Standings(21, 15), 5, true, true, true, 0.15f, 3, 1);
    Seconds(0.1f);
    // One rank gained: the grow, then a 1 s climb, then 1 s for the passed row.
    list.UpdateData(Standings(21, 14), true, true);
    auto& passed = *list.ScrollRows()[15];
    const float above = list.LaidOutY(*list.ScrollRows()[14]), below = list.LaidOutY(passed);
    Seconds(0.95f);  // most of the way up: the player's row still short of it
    EXPECT_GT(list.ScrollRows()[14]->GetPosition().y, below + 0.5f * (above - below));
    EXPECT_FLOAT_EQ(passed.GetPosition().y, above);
    EXPECT_EQ(passed.Rank(), 14);
    Seconds(0.5f);  // reached and let go: on its way down, showing its own rank
    EXPECT_LT(passed.GetPosition().y, above);
    EXPECT_GT(passed.GetPosition().y, below);
    EXPECT_EQ(passed.Rank(), 15);
    Seconds(1.2f);
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_FLOAT_EQ(passed.GetPosition().y, below);
}

TEST_F(LeagueViewTest, ATypedNameShowsAsTypedAndIsCut) {
    auto& list = List();
    SetLeaguesUsername("<color=red>Mallory</color> and a long tail");
    list.Init(Standings(5, 2), 2, true, true, true, 0.15f, 3, 1);
    ui::Label& name = list.ScrollRows()[2]->NameLbl();
    EXPECT_TRUE(name.GetStyle().literal);
    EXPECT_EQ(name.GetText(), "<color=red>Mallo");  // sixteen characters
    EXPECT_EQ(list.ScrollRows()[1]->NameLbl().GetText(), "Bot1");

    // The popup stores what was typed, cut to the longest name.
    LeagueUsernamePopupScreen popup;
    popup.InputField().SetText("Zoë");
    int closed = 0;
    engine::Object owner;
    OnUsernamePopupClosed().Connect(owner, [&] { ++closed; });
    popup.ContinueButtonPressed();
    EXPECT_EQ(LeaguesUsername(), "Zoë");
    popup.InputField().SetText("");
    popup.ContinueButtonPressed();  // an empty name keeps the old one
    EXPECT_EQ(LeaguesUsername(), "Zoë");
    EXPECT_EQ(closed, 2);
}

TEST_F(LeagueViewTest, ScreensWaitForASlowEngineThenShowTheStandings) {
    LeaguesManager league;
    leagues_test::LeaguesTest::FillLeagues(league);
    league.SetHasJoined(true);
    RegisterLeagueScreens();
    auto& host = Canvas().Add<game::ScreenHost>("Dialogs");
    auto& ui = Canvas().Add<LeaguesUIManager>("Screens", host);
    host.SetAsLastSibling();
    Seconds(0.1f);
    ui.ShowLeagueUI();  // before the engine is ready: nothing, no list
    Seconds(0.1f);
    EXPECT_FALSE(ui.IsInitialized());
    EXPECT_FALSE(ui.LeaderboardScreen().IsActiveSelf());
    EXPECT_TRUE(ui.LeaderboardScreen().EntriesDisplay().ScrollRows().empty());

    // The engine raises its event before its flag reads true; the screens build on the event.
    bool flagWhenRaised = true;
    league.OnLeagueInitialized.Connect(ui, [&] { flagWhenRaised = league.IsInitialized(); });
    sdk::TavoCore::Start("1.0.0");
    league.Start();
    if (!league.IsInitialized()) sdk::TavoCore::OnInitialized().Emit();
    EXPECT_FALSE(flagWhenRaised);
    Seconds(0.2f);
    EXPECT_TRUE(ui.IsInitialized());
    EXPECT_TRUE(ui.LeaderboardScreen().IsActiveSelf());
    EXPECT_EQ(ui.LeaderboardScreen().EntriesDisplay().ScrollRows().size(),
              league.GetCurrentScores().participantDatas.size());
    viewtest::ExpectReadable(ui.LeaderboardScreen());

    // Hiding leaves the dialogs alone; a disabled league shows nothing.
    ui.HideAll();
    EXPECT_FALSE(ui.LeaderboardScreen().IsActiveSelf());
    league.isEnabled = false;
    ui.ShowLeagueUI();
    EXPECT_FALSE(ui.LeaderboardScreen().IsActiveSelf());
}

TEST_F(LeagueViewTest, TheDeveloperPanelComesOnlyWithDebugBuildsAndTenQuickTaps) {
    engine::app::SetDebug(false);
    auto& plain = Canvas().Add<LeagueLeaderboardScreen>();
    std::vector<LeagueLogsDisplay*> panels;
    plain.CollectAll(panels);
    EXPECT_TRUE(panels.empty());

    engine::app::SetDebug(true);
    auto& debug = Canvas().Add<LeagueLeaderboardScreen>();
    debug.CollectAll(panels);
    ASSERT_EQ(panels.size(), 1u);
    auto* tap = dynamic_cast<ui::Button*>(debug.Find("LeagueIconTap"));
    ASSERT_TRUE(tap);
    for (int i = 0; i < 9; ++i) tap->Click();
    EXPECT_FALSE(panels[0]->IsActiveSelf());
    tap->Click();
    EXPECT_TRUE(panels[0]->IsActiveSelf());
    EXPECT_TRUE(LeagueLogsDisplay::IsDebugModeEnabled());
    engine::app::SetDebug(false);
}

}  // namespace

namespace {

TEST_F(LeagueViewTest, ARowOnItsWayOutIgnoresTheNameChangeAndSaysSo) {
    auto& row = Canvas().Add<LeaderboardEntryDisplay>("Row", engine::Center({}, {900, 120}));
    auto data = Standings(3, 1);
    row.Init(1, data.participantDatas[1], true);
    Seconds(0.1f);
    engine::log::TakeErrorCount();
    row.Destroy();
    row.UpdateDataOnUsernamePopupClose();
    EXPECT_EQ(engine::log::TakeErrorCount(), 1);
}

}  // namespace

namespace {

TEST_F(LeagueViewTest, TheRulesNameWhatTheHostSaysIsCollected) {
    auto& rules = Canvas().Add<LeagueInfoScreen>();
    EXPECT_NE(rules.Step(0).GetText().find(" Trophies "), std::string::npos) << rules.Step(0).GetText();
    bool asked = false;
    LeaguesManager::CustomInfoCollectionTxt() = [&asked](bool plural) {
        asked = plural;
        return std::string("Stars");
    };
    rules.Init();
    EXPECT_TRUE(asked);
    EXPECT_NE(rules.Step(0).GetText().find(" Stars "), std::string::npos) << rules.Step(0).GetText();
}

}  // namespace
