// The small league views: the show button's looks, the rank badge, the
// countdown's words, the icons row, and the reward displays with their box.
#include <memory>

#include "engine/files.h"
#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/leaderboard_entries_display.h"
#include "leagues/ui/leaderboard_entry_display.h"
#include "leagues/ui/league_leaderboard_screen.h"
#include "leagues/ui/league_widgets.h"
#include "leagues/ui/reward_displays.h"
#include "leagues_fixture.h"
#include "sdk/tavo_core.h"

namespace {

using namespace game::leagues;

// Fixture whose SetUp gives each test a started league with filled data, three promotion places
// and a player who has not joined. Tests that need standings join the player themselves and move
// the shared clock to end the tournament.
class LeagueWidgetsTest : public leagues_test::LeagueScreensTest {
protected:
    void SetUp() override {
        LeagueScreensTest::SetUp();
        leagues_test::LeaguesTest::FillLeagues(league);
        league.promoteCount = 3;
        sdk::TavoCore::Start("1.0.0");
        league.Start();
        // Start can return while the league still waits for the core's event, so the event is
        // raised by hand. The check keeps a league that is already initialized from getting it a
        // second time.
        if (!league.IsInitialized()) sdk::TavoCore::OnInitialized().Emit();
    }
    // Builds a boxed reward holding two entries, the given coins and one hint, so the tests below
    // expect a content size of 2. Both sprite names are set because opening the chest swaps one
    // for the other.
    static RankRewards Box(int coins) {
        RankRewards r;
        r.isBoxed = true;
        r.boxSprite = "chest_closed";
        r.openedBoxSprite = "chest_open";
        r.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", coins));
        r.Rewards().push_back(std::make_shared<LeaderboardReward>("Hint", 1));
        return r;
    }
    LeaguesManager league;
};

TEST_F(LeagueWidgetsTest, ShowButtonJoinProgressWithArrowsAndFinished) {
    auto& button = Canvas().Add<LeagueShowButton>("Show", engine::Center({}, {200, 200}));
    Seconds(0.3f);
    EXPECT_EQ(button.State(), ui_rules::ShowButtonState::Join);
    league.SetHasJoined(true);
    league.Score(1000);  // far ahead of every bot
    // Ranks count from zero and a smaller one is better: going from 4 to the leader's 0 gives the
    // Up trend, while the label shows rank plus one, "1".
    button.lastRank = 4;
    button.UpdateButton();
    EXPECT_EQ(button.State(), ui_rules::ShowButtonState::Progress);
    EXPECT_EQ(button.Trend(), ui_rules::RankTrend::Up);
    EXPECT_EQ(button.ProgressRankText().GetText(), "1");
    // The tournament ends: the final place, and no arrows on the next look.
    clock->Set(game::DateTime::From(2024, 1, 30, 10, 0, 0).Millis1970() * 1000);
    // This update also resets lastRank to -1. With no earlier rank to compare, TrendOf answers
    // Same, so a later tournament does not open with an arrow left from this one.
    button.UpdateButton();
    EXPECT_EQ(button.State(), ui_rules::ShowButtonState::Finished);
    EXPECT_EQ(button.FinishedRankText().GetText(), "1");
    EXPECT_EQ(button.lastRank, -1);
    // A remote switch-off hides it.
    league.isEnabled = false;
    // The button is not updated directly here; the event has to reach it and make it read
    // isEnabled again.
    league.OnConfigOverridden.Emit();
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(LeagueWidgetsTest, RankBadgeAndCountdownWords) {
    auto& badge =
        Canvas().Add<RankDisplay>("Badge", engine::Center({}, {120, 120}),
                                  std::vector<engine::Sprite>{engine::Sprite::Emoji("1"), engine::Sprite::Emoji("2"),
                                                              engine::Sprite::Emoji("3")});
    // Rank 5 lies beyond the three sprites, so the badge index stops at the last one, 2, while the
    // text still shows the real place, 5 + 1 = 6.
    badge.UpdateRank(5);
    EXPECT_EQ(badge.RankImage().GetSprite().GetName(), engine::Sprite::Emoji("3").GetName());
    EXPECT_EQ(badge.RankTxt().GetText(), "6");
    // A rank of -1 means no place, so the number is hidden instead of showing 0.
    badge.UpdateRank(-1);
    EXPECT_FALSE(badge.RankTxt().IsActiveSelf());

    auto& countdown = Canvas().Add<RemainingTimeDisplay>("Left", engine::Center({}, {400, 80}), theme::Number);
    countdown.Init(league);
    Seconds(0.1f);
    EXPECT_EQ(countdown.Text().GetText(), "JOIN");
    countdown.notJoinedBehavior = RemainingTimeDisplay::NotJoinedBehavior::Time;
    // The words are worked out when the label refreshes, so a changed setting or clock is followed
    // by an explicit Refresh before the text is read.
    countdown.Text().Refresh();
    EXPECT_EQ(countdown.Text().GetText(), "5d 13h");  // to midnight of 29 January
    league.SetHasJoined(true);
    league.Score(1);
    clock->Set(game::DateTime::From(2024, 1, 30, 10, 0, 0).Millis1970() * 1000);
    countdown.Text().Refresh();
    EXPECT_EQ(countdown.Text().GetText(), "Finished");
}

TEST_F(LeagueWidgetsTest, IconsRowMarksThePlayersLeagueAndFliesIn) {
    auto& row = Canvas().Add<LeaguesIconsDisplay>("Icons", engine::TopStrip(100, 200), engine::Vec2{150, 150});
    row.resizeBackground = true;
    row.Init(league.leagues, 1);
    ASSERT_EQ(row.Displays().size(), 5u);
    EXPECT_TRUE(row.Displays()[1]->CurrentExtraGO().IsActiveSelf());
    EXPECT_FALSE(row.Displays()[0]->CurrentExtraGO().IsActiveSelf());
    // The widths spread evenly from 200 to 800 over the five leagues, so index 4 takes the full
    // 800.
    EXPECT_FLOAT_EQ(row.Displays()[4]->GetSizeDelta().x, 800);
    // Leagues above the player's show the promotion box they lead to.
    row.showPromotionRewards = true;
    // The row is initialized again after the flag changes. With the player in league 1, league 2
    // gets a promotion box and league 1 itself does not.
    row.Init(league.leagues, 1);
    EXPECT_TRUE(row.Displays()[2]->PromotionRewardDisplay().IsActiveSelf());
    EXPECT_FALSE(row.Displays()[1]->PromotionRewardDisplay().IsActiveSelf());
    // The resting place is read before Show, because the flight moves the icons away from it and
    // must bring them back.
    const engine::Vec2 last = row.Displays()[4]->GetPosition();
    row.Show();
    Seconds(0.5f);
    EXPECT_NE(row.Displays()[4]->GetPosition().y, last.y);  // starts 0.8 s late
    // That makes 2.5 s in all, which leaves the last icon 1.7 s to land after its 0.8 s delay.
    Seconds(2);
    EXPECT_NEAR(row.Displays()[4]->GetPosition().x, last.x, 0.5f);
}

TEST_F(LeagueWidgetsTest, RewardsShowBoxedOrOneByOneAndTheBoxPopsUpItsContent) {
    auto& display = Canvas().Add<RankRewardsDisplay>("Rewards", engine::Center({}, {400, 120}));
    RankRewards box = Box(50);
    display.Init(&box, true);
    EXPECT_TRUE(display.Box());
    EXPECT_TRUE(display.ChestRewards().empty());
    display.Init(nullptr, true);  // hidden, children kept
    EXPECT_FALSE(display.IsActiveSelf());
    EXPECT_TRUE(display.Box());
    // Forcing the unboxed form overrides isBoxed: the next Init drops the box display and lists
    // the two rewards separately.
    display.SetForceUnboxed(true);
    display.Init(&box, false);
    EXPECT_FALSE(display.Box());
    EXPECT_EQ(display.ChestRewards().size(), 2u);
    // A copy has its own list.
    RankRewards copy = box.Copy();
    // Removing an entry from the copy must leave the source at 2; a shared list would drop to 1.
    copy.Rewards().pop_back();
    EXPECT_EQ(box.Rewards().size(), 2u);

    // Inside the standings screen a box's tap shows its content for 1.5 s;
    // a second box opened within that keeps it 1.5 s from the second tap.
    auto& screen = Canvas().Add<LeagueLeaderboardScreen>();
    auto& first = screen.Add<RewardBoxDisplay>("First", engine::Center({-200, 0}, {120, 120}));
    auto& second = screen.Add<RewardBoxDisplay>("Second", engine::Center({200, 0}, {120, 120}));
    RankRewards other = Box(70);
    first.Init(box, true);
    second.Init(other, true);
    // Showing and hiding happens on the popup's parent, so the checks read the active state there
    // and not on the popup.
    engine::Node& holder = *screen.RewardsPopup().GetParent();
    first.ShowUnboxedRewardsPopup(box);
    EXPECT_TRUE(holder.IsActiveSelf());
    Seconds(1);
    second.ShowUnboxedRewardsPopup(other);
    Seconds(1);
    // Two seconds after the first tap its own 1.5 s are over, but the second tap at 1 s moved the
    // end to 2.5 s. The later check at 2.6 s finds it closed.
    EXPECT_TRUE(holder.IsActiveSelf());
    // The second box replaces the first one's content; adding to it would give 4 entries.
    EXPECT_EQ(screen.RewardsPopup().ChestRewards().size(), 2u);
    Seconds(0.6f);
    EXPECT_FALSE(holder.IsActiveSelf());
    first.OpenChest();
    EXPECT_EQ(first.IconImg().GetSprite().GetName(), "chest_open");
}

TEST_F(LeagueWidgetsTest, AnEmbeddedTableBuildsOnceAndFollowsTheScores) {
    league.SetHasJoined(true);
    auto& view = Canvas().Add<LeagueView>("Table", engine::Fill(0, 300, 0, 300));
    Seconds(0.1f);
    const auto& rows = view.EntriesDisplay().ScrollRows();
    ASSERT_EQ(rows.size(), league.GetCurrentScores().participantDatas.size());
    league.Score(500);
    view.SetActive(false);
    view.SetActive(true);  // each showing refreshes, animated
    // Four seconds outlast a climb of the longest kind in the rules test, 3 s of travel and 0.5 s
    // around it, so the rows have settled when they are read.
    Seconds(4);
    EXPECT_TRUE(rows[0]->IsPlayer());
    // Refreshing reuses the table: the row count still equals the number of participants after the
    // second showing.
    EXPECT_EQ(rows.size(), league.GetCurrentScores().participantDatas.size());
}

}  // namespace
