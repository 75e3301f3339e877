// A finished tournament settled: the zone rule and the prize of the game's
// result screen, the one write that makes the settlement whole, and the
// screen itself from the banner to the standings of the next tournament.
#include <map>
#include <memory>

#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/view_fixture.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/game/league_result_rules.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/leagues_ui_manager.h"
#include "leagues/ui/reward_displays.h"
#include "leagues/ui/vek_league_end_screen.h"
#include "leagues_fixture.h"
#include "menu/shell/screen_host.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"

namespace {

using namespace game::leagues;
using Mission = LeaguesAnalytics::MissionType;

using leagues_test::Held;
using leagues_test::PrefsPurse;
using leagues_test::Standings;

// Tests the settlement rules without any screen. Prizes leave through the transactions interface,
// so a purse is installed there and Held reads back what it received.
class LeagueResultRules : public leagues_test::LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<PrefsPurse>());
    }
};

TEST_F(LeagueResultRules, TheFinalPlaceMovesTheLeagueAndEarnsItsPrizeWithTheNewLeaguesBox) {
    struct Case {
        int league, rank, rows, promote;
        int newLeague;
        Mission type;
        int coins, hammers;  // league L's rank k earns (k + 1)(L + 1) coins for k < 3; a box is 100 and a hammer
    };
    // With 21 rows and 10 places that move, ranks 0 to 9 go up, ranks from 21 - 10 = 11 go down,
    // and only rank 10 stays in the middle. The second case pays (2 + 1)(1 + 1) = 6 coins from the
    // old league plus 100 from the new league's box, so 106. A league that cannot move further
    // counts as Abandoned, as any stay does.
    for (const Case& c : {
             Case{4, 0, 21, 10, 4, Mission::Abandoned, 5, 0},    // the top league only stays
             Case{1, 2, 21, 10, 2, Mission::Completed, 106, 1},  // its own rank prize and league 2's box
             Case{0, 15, 21, 10, 0, Mission::Abandoned, 0, 0},   // the lowest league is never left downwards
             Case{2, 15, 21, 10, 1, Mission::Failed, 0, 0},      // 15 >= 21 - 10
             Case{2, 10, 21, 10, 2, Mission::Abandoned, 0, 0},   // the middle: no prize beyond rank 3
         }) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << " rank " << c.rank);
        // The league and the purse both live in the preferences, so they are cleared before each
        // case; otherwise the amounts would add up from case to case.
        engine::prefs::DeleteAll();
        sdk::TavoGameInterfaces::Reset();
        sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<PrefsPurse>());
        LeaguesManager m;
        FillLeagues(m);
        // Settle reads the zone size and the current league from the manager, so both are set
        // before it runs.
        m.promoteCount = c.promote;
        m.SetCurrentLeague(c.league);
        const LeagueSettlement s = result_rules::Settle(m, Standings(c.rows, c.rank));
        EXPECT_EQ(s.baseLeague, c.league);
        EXPECT_EQ(s.newLeague, c.newLeague);
        EXPECT_EQ(m.CurrentLeague(), c.newLeague);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.HasRewards(), c.coins + c.hammers > 0);
        EXPECT_EQ(Held("Coin"), c.coins);
        EXPECT_EQ(Held("Hammer"), c.hammers);
    }
}

TEST_F(LeagueResultRules, RewardsBecomeItemsAndTheirFlightsAreBounded) {
    RankRewards r;
    r.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 12));
    r.Rewards().push_back(std::make_shared<LeaderboardReward>("Sparkles", 3));
    r.Rewards().push_back(std::make_shared<LeaderboardReward>("Hammer", 2));
    // An unknown id keeps its amount and its place in the list, so the items still line up with
    // the rewards.
    const auto items = result_rules::RankRewardsToGameItem(r);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemType, game::GameItemType::Coin);
    EXPECT_EQ(items[1].ItemType, game::GameItemType::None);  // shown, flown nowhere
    EXPECT_EQ(items[1].IntValue, 3);
    EXPECT_EQ(items[2].ItemType, game::GameItemType::Hammer);
    // The icon count is not the amount: 12 coins fly as 5 icons, 100 as 20 and 400 as 30, while a
    // single hammer still flies as 3.
    EXPECT_EQ(result_rules::CoinParticles(12), 5);
    EXPECT_EQ(result_rules::CoinParticles(100), 20);
    EXPECT_EQ(result_rules::CoinParticles(400), 30);
    EXPECT_EQ(result_rules::HammerParticles(1), 3);
    EXPECT_EQ(result_rules::HammerParticles(40), 10);
}

// ---- the screen ----------------------------------------------------------------

class LeagueResultScreen : public leagues_test::LeagueScreensTest {
protected:
    void SetUp() override {
        LeagueScreensTest::SetUp();
        // Every write passes through a counter; `failWrites` makes them fail as a kill would.
        engine::files::Set(engine::MakeFailingFileSystem(*disk, [this](int, std::string_view op) {
            // The bool adds 1 for a write and 0 for other operations. It is counted before the
            // failure is decided, so a failed write counts as well.
            writes += op == "Write";
            return failWrites && op == "Write";
        }));
        // Drops the values held in memory, so from here on the preferences work on the counting
        // file system.
        engine::prefs::Reset();
        sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<PrefsPurse>());
        sdk::TavoCore::Start("1.0.0");
        // If Start has not finished by itself, the signal is sent by hand so that code waiting for
        // it goes on.
        if (!sdk::TavoCore::IsInitialized()) sdk::TavoCore::OnInitialized().Emit();
    }
    /// A league whose first place of last week's tournament waits to be settled.
    void MakeLeague(const std::vector<std::pair<std::string, int>>& firstPrize, const std::string& box = "") {
        league = std::make_unique<LeaguesManager>();
        leagues_test::LeaguesTest::FillLeagues(*league);
        for (auto& l : league->leagues) {
            // Promotion boxes are emptied and only the first place keeps a prize, so what a test
            // finds in the purse comes from firstPrize alone.
            l.promotionRewards = RankRewards();
            l.rewards.resize(1);
            l.rewards[0] = RankRewards();
            l.rewards[0].boxSprite = box;
            for (auto& [id, n] : firstPrize)
                l.rewards[0].Rewards().push_back(std::make_shared<LeaderboardReward>(id, n));
        }
        league->SetHasJoined(true);
        league->Start();
        const game::DateTime lastWeek = game::DateTime::From(2024, 1, 15, 0, 0, 0);
        // The score goes into a seven-day window that has already ended, which is what makes it
        // outdated and due for settlement.
        league->Leaderboard.scoresStorage().IncrementPlayerScore(
            5000, league->Leaderboard.leaderboardData.playerProfile, lastWeek, lastWeek.AddSeconds(int64_t{7 * 86400}));
        ASSERT_TRUE(league->HasOutdatedScores());
        // Puts the unsettled tournament on the disk. A test that later lets writes fail comes back
        // to exactly this state.
        ASSERT_TRUE(engine::prefs::Flush());
    }
    LeaguesUIManager& Screens() {
        RegisterLeagueScreens();
        auto& host = Canvas().Add<game::ScreenHost>("Dialogs");
        // The factory makes the manager use the game's own result screen; without it the manager
        // builds the package's screen.
        auto& ui =
            Canvas().Add<LeaguesUIManager>("Screens", host, [] { return std::make_unique<VEKLeagueEndScreen>(); });
        // The host has to exist first, because the manager takes a reference to it, and is then
        // moved after the manager in sibling order.
        host.SetAsLastSibling();
        Seconds(0.1f);
        return ui;
    }
    // The cast holds only for a manager made by Screens(), whose factory creates this type. A test
    // with the package's screen must use EndScreen() directly.
    VEKLeagueEndScreen& End(LeaguesUIManager& ui) { return static_cast<VEKLeagueEndScreen&>(ui.EndScreen()); }
    // The counting file system works on this one, so it has to live as long as that is installed.
    // It also survives prefs::Reset, which is how a test reads the file as a restart would.
    std::unique_ptr<engine::FileSystem> disk = engine::MakeMemoryFileSystem();
    int writes = 0;
    bool failWrites = false;
    std::unique_ptr<LeaguesManager> league;
};

TEST_F(LeagueResultScreen, TheSettlementReachesTheDiskInOneWriteOrNotAtAll) {
    MakeLeague({{"Coin", 40}});
    auto& ui = Screens();
    // MakeLeague has already flushed once, so the counter starts again here.
    writes = 0;
    ui.ShowLeagueUI();
    EXPECT_TRUE(End(ui).IsActiveSelf());
    // Prize, new league and cleared tournament must share one write. With two, a stop between them
    // could pay twice or lose the prize.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Held("Coin"), 40);
    EXPECT_EQ(league->CurrentLeague(), 1);
    // The written file holds every part: the prize, the new league and the cleared tournament.
    engine::prefs::Reset();
    engine::prefs::Load();
    EXPECT_EQ(Held("Coin"), 40);
    // The same manager object gives the reloaded value, as the current league is read from the
    // preferences.
    EXPECT_EQ(league->CurrentLeague(), 1);
    LeaguesManager reloaded;
    leagues_test::LeaguesTest::FillLeagues(reloaded);
    EXPECT_FALSE(reloaded.HasOutdatedScores()) << "no second result";
}

TEST_F(LeagueResultScreen, AWriteThatFailsLeavesTheTournamentToSettleOnceLater) {
    MakeLeague({{"Coin", 40}});
    auto& ui = Screens();
    // Set only after MakeLeague, whose own flush has to succeed.
    failWrites = true;
    ui.ShowLeagueUI();
    ui.HideAll();
    // What a restart reads: the old file, so the same result waits, unpaid.
    engine::prefs::Reset();
    engine::prefs::Load();
    EXPECT_EQ(Held("Coin"), 0);
    EXPECT_EQ(league->CurrentLeague(), 0);
    LeaguesManager reloaded;
    leagues_test::LeaguesTest::FillLeagues(reloaded);
    EXPECT_TRUE(reloaded.HasOutdatedScores());
}

TEST_F(LeagueResultScreen, TheChestOpensTheCoinsFlyAndTheNextStandingsFollow) {
    // "Sparkles" matches no item kind: it takes a place among the chest's rewards but has no
    // counter to fly to.
    MakeLeague({{"Coin", 40}, {"Sparkles", 2}, {"Hammer", 3}});
    auto& ui = Screens();
    ui.ShowLeagueUI();
    VEKLeagueEndScreen& end = End(ui);
    ASSERT_TRUE(end.IsActiveSelf());
    EXPECT_EQ(end.BannerTitle().GetText(), "You finished 1st!");
    EXPECT_EQ(end.BannerMessage().GetText(), "Congratulations! You're promoted to the L1 league!");
    EXPECT_TRUE(end.ShinyImage().IsActiveSelf());
    // A prize without a picture comes in the default chest; it is paid already.
    EXPECT_EQ(end.ChestIcon().GetSprite().GetName(), VEKLeagueEndScreen::DefaultChestSprite);
    // The settlement pays when the screen is shown, before the chest is opened. What follows is
    // display only.
    EXPECT_EQ(Held("Coin"), 40);
    EXPECT_FALSE(end.ContinueButton().IsActiveSelf());
    Seconds(1.5f);
    viewtest::ExpectReadable(end);
    end.OpenButton().Click();
    end.OpenButton().Click();  // a second press opens nothing more
    Seconds(1.6f);
    EXPECT_TRUE(end.IsChestOpen());
    // Three rewards after two presses: the second press added no second set.
    EXPECT_EQ(end.ChestRewardsDisplay().ChestRewards().size(), 3u);
    Seconds(1);
    EXPECT_TRUE(end.CoinView().IsActiveSelf());
    // Both counters stand whole on the screen, one at each side.
    const engine::Rect screen = Canvas().GetWorldRect();
    // The casts give both views one common type, which the braced list needs.
    for (engine::Node* counter :
         {static_cast<engine::Node*>(&end.CoinView()), static_cast<engine::Node*>(&end.HammerView())}) {
        const engine::Rect r = counter->GetWorldRect();
        EXPECT_GE(r.x, screen.x) << counter->GetName();
        EXPECT_LE(r.x + r.w, screen.x + screen.w) << counter->GetName();
    }
    Seconds(5);
    // The unknown reward pulsed in its place; the others flew and the screen moved on.
    EXPECT_FALSE(end.IsActiveSelf());
    EXPECT_TRUE(ui.LeaderboardScreen().IsActiveSelf());
    // Still 40 after the flight. If the flight paid as well, the purse would hold 80.
    EXPECT_EQ(Held("Coin"), 40);
    EXPECT_EQ(Held("Hammer"), 3);
    EXPECT_EQ(end.CoinView().CurrentValue(), 40) << "the counter ends at the amount held";
    EXPECT_EQ(end.HammerView().CurrentValue(), 3);
}

TEST_F(LeagueResultScreen, LeavingDuringTheFlightStopsItAndOpensNothingBehind) {
    MakeLeague({{"Coin", 40}});
    auto& ui = Screens();
    ui.ShowLeagueUI();
    Seconds(1.5f);
    End(ui).OpenButton().Click();
    // Stops while the rewards are in the air, so HideAll meets a flight that has not yet led on.
    Seconds(1.8f);
    ui.HideAll();
    // Long enough for a flight left running to end and open the standings, which must not happen.
    Seconds(4);
    EXPECT_FALSE(End(ui).IsActiveSelf());
    EXPECT_FALSE(ui.LeaderboardScreen().IsActiveSelf());
    EXPECT_EQ(Held("Coin"), 40);
}

TEST_F(LeagueResultScreen, APlaceWithoutAPrizeShowsTheStayAndContinues) {
    MakeLeague({});
    // With 0 places that move, neither rank < 0 nor rank >= rows can hold, so even first place
    // stays. It is set before ShowLeagueUI, which settles.
    league->promoteCount = 0;
    auto& ui = Screens();
    ui.ShowLeagueUI();
    VEKLeagueEndScreen& end = End(ui);
    EXPECT_EQ(end.BannerMessage().GetText(), "You stayed in the L0 league!\nBetter luck next time!");
    EXPECT_FALSE(end.RewardGroup().IsActiveSelf());
    EXPECT_TRUE(end.ContinueButton().IsActiveSelf());
    Seconds(1.5f);
    end.ContinueButton().Click();
    EXPECT_FALSE(end.IsActiveSelf());
    EXPECT_TRUE(ui.LeaderboardScreen().IsActiveSelf());
}

// The banner's title and message for each way a tournament can end.
TEST_F(LeagueResultScreen, TheBannerNamesThePlaceAndTheLeagueReachedOrKept) {
    MakeLeague({});
    auto& ui = Screens();
    ui.ShowLeagueUI();
    VEKLeagueEndScreen& end = End(ui);
    struct Case {
        int rank, base, now;
        const char* title;
        const char* message;
    };
    // Ranks count from 0 and titles from 1, so rank 20 reads 21st. A stay is praised for first
    // place in the top league, while rank 1 in league 0 gets the consoling line.
    for (const Case& c : {
             Case{3, 1, 2, "You finished 4th!", "Congratulations! You're promoted to the L2 league!"},
             Case{15, 2, 1, "You finished 16th!",
                  "Sorry! You're demoted to the L1 league.\nDon't let this pull you down!"},
             Case{0, 4, 4, "You finished 1st!", "You stayed in the L4 league! Keep up the work, champion!"},
             Case{1, 0, 0, "You finished 2nd!", "You stayed in the L0 league!\nBetter luck next time!"},
             Case{20, 3, 3, "You finished 21st!", "You stayed in the L3 league!\nBetter luck next time!"},
         }) {
        SCOPED_TRACE(c.title);
        // The league's own state is kept in step with the case, so both sources of the current
        // league agree.
        league->SetCurrentLeague(c.now);
        end.UpdateBannerView({}, c.rank, c.base, c.now);
        EXPECT_EQ(end.BannerTitle().GetText(), c.title);
        EXPECT_EQ(end.BannerMessage().GetText(), c.message);
        // The shine belongs to a promotion only; a stay or a fall must hide it again, since one
        // screen serves all the cases.
        EXPECT_EQ(end.ShinyImage().IsActiveSelf(), c.base < c.now);
    }
}

// The package's own result screen: a boxed prize opens, and its flight leads
// on once, whatever the number of icons that burst.
TEST_F(LeagueResultScreen, ThePackagesChestFliesItsRewardsAndLeadsOnOnce) {
    MakeLeague({{"Coin", 40}, {"Hammer", 3}}, "chest_closed");
    // Done after MakeLeague, which replaces the rewards, and before ShowLeagueUI, which settles
    // them.
    for (auto& l : league->leagues) l.rewards[0].isBoxed = true;
    RegisterLeagueScreens();
    auto& host = Canvas().Add<game::ScreenHost>("Dialogs");
    // No factory is passed, so EndScreen() is the package's own screen.
    auto& ui = Canvas().Add<LeaguesUIManager>("Screens", host);
    Seconds(0.1f);
    int logged = 0;
    // Counts the line that marks the end of the flight. One per icon, or one per press, would give
    // more than 1.
    engine::log::SetHook([&](engine::log::Level, std::string_view line) { logged += line == "RWD Should Add!"; });
    ui.ShowLeagueUI();
    LeagueEndScreen& end = ui.EndScreen();
    ASSERT_TRUE(end.OpenBtn().IsActiveSelf());
    EXPECT_EQ(Held("Coin"), 40);
    end.OpenBtn().Click();
    Seconds(1.5f);
    ASSERT_TRUE(end.ChestOpened);
    ASSERT_TRUE(end.ContinueBtn().IsActiveSelf());
    // Two presses in a row must start a single flight and open the standings once.
    end.ContinueBtn().Click();
    end.ContinueBtn().Click();
    Seconds(4);
    // The hook refers to the local counter, so it is removed before the test returns.
    engine::log::SetHook({});
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(end.IsActiveSelf());
    EXPECT_TRUE(ui.LeaderboardScreen().IsActiveSelf());
    EXPECT_EQ(Held("Coin"), 40);
}

}  // namespace
