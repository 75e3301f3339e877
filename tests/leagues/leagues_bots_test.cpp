/*
 * Checks how a leaderboard of simulated players gets its names, targets and scores over a one-week
 * tournament. CalculatedData drives nearly everything: it projects the player's score to the end
 * of the week, gives some bots new targets when that projection moves, advances bot scores by
 * elapsed time and returns the sorted table. Its results persist in the tournament record stored
 * under the start date, so the tests edit that record between calls to set up a case and read it
 * again afterwards.
 */
#include "leagues/engine/leaderboard_time.h"
#include "leagues/engine/pseudo_beta_dist_leaderboard.h"
#include "leagues_fixture.h"

namespace {

using game::DateTime;
using namespace game::leagues;

// Prepares six bots from a short name list. The leaderboard data must be complete before
// CreateBots runs, since names and bot count come from it.
class LeagueBotsTest : public leagues_test::LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        board.leaderboardData.leaderboardId = "bots";
        // Splitting at line feeds leaves three usable names, as empty and blank lines are skipped.
        // The carriage return stays part of the last name, and six bots sharing three names means
        // repeats are expected.
        board.leaderboardData.botNamesText = "Ann\nBo\n\n \nCy\r\n";
        board.leaderboardData.numberOfBots = 6;
        board.leaderboardData.playerProfile.name = "You";
        board.OverrideLeaderboardData(10, 100, 0.9f);
        board.CreateBots(start);
    }
    TournamentProgress& Tournament() { return board.scoresStorage().SafeGetTournament(start); }
    // Bot ids are "Bot_" plus the index. The result is dereferenced unchecked, so the bot must
    // already have a score record in this tournament.
    int32_t Target(int bot) { return Tournament().GetScore("Bot_" + std::to_string(bot))->targetScore; }
    // Marks every bot's target so a re-target shows as a changed value.
    void MarkTargets() {
        // Real targets here start at 10, so -7 can only be a mark that no calculation has
        // replaced.
        for (int i = 0; i < 6; ++i) Tournament().GetScore("Bot_" + std::to_string(i))->targetScore = -7;
    }
    DateTime start = DateTime::From(2024, 1, 22), end = DateTime::From(2024, 1, 29);
    PseudoBetaDistLeaderboard board;
};

TEST_F(LeagueBotsTest, BotsTakeStoredNamesOrDrawFromTheUsableLines) {
    ASSERT_EQ(board.GetAllBots().size(), 6u);
    for (auto& bot : board.GetAllBots()) {
        EXPECT_TRUE(bot.profile.name == "Ann" || bot.profile.name == "Bo" || bot.profile.name == "Cy\r")
            << bot.profile.name;
    }
    EXPECT_EQ(board.GetAllBots()[3].playerId, "Bot_3");
    // A name in the stored record wins over a new draw, so creating the bots again keeps a bot's
    // identity.
    Tournament().GetScore("Bot_0")->name = "Kept";
    board.CreateBots(start);
    EXPECT_EQ(board.GetAllBots()[0].profile.name, "Kept");
    auto initial = board.GetInitialScores();
    // Before any calculation the player stands behind the six bots, at index 6 of 7 rows.
    EXPECT_EQ(initial.playerIndex, 6);
    EXPECT_EQ(initial.participantDatas.size(), 7u);
}

TEST_F(LeagueBotsTest, FirstCalculationTargetsEveryBotAndSortsTargets) {
    EXPECT_EQ(board.GetCalculatedMargin(), 9);
    auto data = *board.CalculatedData(start, end, DateTime::From(2024, 1, 25, 12), 0);
    EXPECT_EQ(Tournament().lastTargetUpdateValue, 0);
    for (int i = 1; i < 6; ++i) EXPECT_LE(Target(i - 1), Target(i));
    for (int i = 0; i < 6; ++i) EXPECT_GE(Target(i), 10);
    // The player with no points comes after every bot that also has none.
    EXPECT_EQ(data.participantDatas[data.playerIndex].name(), "You");
    for (int i = data.playerIndex + 1; i < 7; ++i) EXPECT_EQ(data.participantDatas[i].score, 0);
}

TEST_F(LeagueBotsTest, ResiduesOfTheProjectionsPathPickTheBotsToRetarget) {
    // This first call uses up the initial pass that targets every bot; without it the cases below
    // could not show a partial change.
    board.CalculatedData(start, end, end, 0);  // at the end the projection is the score itself
    struct Case {
        int32_t last, score;
        std::vector<bool> retargeted;
    };
    // 27 -> 29 moves through 28 and 29: residues 0 and 1, so bots 0, 1, 3 and 4.
    // 20 -> 22 moves through 21 (7) and 22 (8): no bot index mod 3 matches.
    for (auto& c : {Case{27, 29, {true, true, false, true, true, false}},
                    Case{20, 22, {false, false, false, false, false, false}},
                    Case{20, 40, {true, true, true, true, true, true}}}) {
        MarkTargets();
        // The stored value is the start of the path and is not itself counted. From 20 to 40 the
        // path crosses 28, 29 and 30, residues 0, 1 and 2, which together cover all six bots.
        Tournament().lastTargetUpdateValue = c.last;
        board.CalculatedData(start, end, end, c.score);
        EXPECT_EQ(Tournament().lastTargetUpdateValue, c.score);
        // Sorting hands the new targets out by size, so count the marks that remain.
        int kept = 0;
        // The expected counts of surviving marks are 2, 6 and 0 for the three cases.
        for (int i = 0; i < 6; ++i) kept += Target(i) == -7;
        int expectKept = 0;
        for (bool r : c.retargeted) expectKept += !r;
        EXPECT_EQ(kept, expectKept) << c.last << "->" << c.score;
    }
}

TEST_F(LeagueBotsTest, AClampedProjectionEqualToTheLastLeavesEverything) {
    auto mid = DateTime::From(2024, 1, 25, 12);
    board.CalculatedData(start, end, mid, 0);
    MarkTargets();
    Tournament().lastTargetUpdateValue = 19;  // lo = 19: a projection of 4 clamps to it
    // This moment is exactly halfway through the week, so 2 points project to 4. Raised to 19 that
    // equals the stored value, the path is empty and the marks survive.
    board.CalculatedData(start, end, mid, 2);
    EXPECT_EQ(Tournament().lastTargetUpdateValue, 19);
    EXPECT_EQ(Target(5), -7);
}

TEST_F(LeagueBotsTest, BotsReachTheirTargetsAtTheEndAndNeverLosePoints) {
    board.CalculatedData(start, end, DateTime::From(2024, 1, 25, 12), 10);
    auto* bot = Tournament().GetScore("Bot_5");
    bot->score = 500;  // more than any target
    // The date lies past the end, yet normalized time stops at 1, so scores land on their targets
    // and do not overshoot.
    auto final = *board.CalculatedData(start, end, DateTime::From(2024, 2, 1), 10);
    EXPECT_EQ(final.participantDatas[0].score, 500);
    // Bot 5 is left out because its 500 points stay above its target.
    for (int i = 0; i < 5; ++i) {
        auto* s = Tournament().GetScore("Bot_" + std::to_string(i));
        EXPECT_EQ(s->score, std::max(s->targetScore, 0)) << i;
        EXPECT_EQ(s->normalizedTime, 1.f);
    }
}

TEST_F(LeagueBotsTest, TiesPutAScoringPlayerFirst) {
    auto mid = DateTime::From(2024, 1, 25, 12);
    board.CalculatedData(start, end, mid, 0);
    for (int i = 0; i < 6; ++i) Tournament().GetScore("Bot_" + std::to_string(i))->score = 30;
    // Halfway through, 30 points project to 60. Storing 60 beforehand means no bot is given a new
    // target during the tie.
    Tournament().lastTargetUpdateValue = 60;
    auto data = *board.CalculatedData(start, end, mid, 30);
    EXPECT_EQ(data.participantDatas[data.playerIndex].score, 30);
    // Bots may still gain points in this call, so rows above the player are allowed, but only with
    // strictly more than 30.
    for (int i = 0; i < data.playerIndex; ++i) EXPECT_GT(data.participantDatas[i].score, 30);
}

TEST_F(LeagueBotsTest, TargetDrawsStayInTheirBands) {
    // Draws are random, so many repeats test the limits instead of one value. Both upper limits
    // are exclusive.
    for (int i = 0; i < 300; ++i) {
        int32_t t = PseudoBetaDistBotData::GenerateBotTargetScore(10, 100, 0.9f, 91, 400, 50);
        EXPECT_GE(t, 10);
        EXPECT_LT(t, 150);
        t = PseudoBetaDistBotData::GenerateBotTargetScore(10, 100, 1.f, 40, 40, 50);
        EXPECT_LT(t, 40);
    }
}

}  // namespace

namespace {

TEST_F(LeagueBotsTest, TheDiagnosticTextIsWrittenOnlyWhileThePanelAsksForIt) {
    const DateTime mid = DateTime::From(2024, 1, 25, 12);
    board.CalculatedData(start, end, mid, 5);
    EXPECT_EQ(board.logs, "") << "nothing is written with the panel closed";
    board.debugLogs = true;
    board.CalculatedData(start, end, mid, 5);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check. The header repeats the fixture's 10, 100 and 0.9, then the calculated margin
    // of 9.
    EXPECT_EQ(board.logs.rfind("10-100, 0.9, 9\nnt = ", 0), 0u) << board.logs;
    EXPECT_NE(board.logs.find(" } \nbot0: tg: "), std::string::npos) << board.logs;
    EXPECT_NE(board.logs.find("bot5: tg: "), std::string::npos);
    EXPECT_NE(board.logs.find(" ; ss: "), std::string::npos) << "each bot's row has its stored score";
    board.debugLogs = false;
    // Clearing the flag is followed by another calculation, and it is after that call that the old
    // text must be gone.
    board.CalculatedData(start, end, mid, 5);
    EXPECT_EQ(board.logs, "");
}

}  // namespace
