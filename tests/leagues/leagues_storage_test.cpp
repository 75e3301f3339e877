/*
 * Checks the parts beneath the league engine: time and rank arithmetic, the stored scores, the bot
 * leaderboards and the copying of rewards. Scores are kept per tournament, keyed by its start in
 * Unix seconds, and written as one JSON text under a key made from the leaderboard id. The
 * leaderboards turn the share of the tournament that has passed into bot scores and place the
 * player among them. Ratios and stored times depend on the clock, so the tests fix it or pass the
 * moment in.
 */
#include "leagues/engine/animation_curve_leaderboard.h"
#include "leagues/engine/leaderboard_time.h"
#include "leagues/engine/pseudo_beta_dist_leaderboard.h"
#include "leagues/engine/scores_storage.h"
#include "leagues_fixture.h"

namespace {

using game::DateTime;
using game::TimeSpan;
using namespace game::leagues;

class LeagueStorageTest : public leagues_test::LeaguesTest {};

// Halves go to the even second: 2.5 becomes 2 and 3.5 becomes 4. These seconds are the storage
// keys, so a change in rounding would lose tournaments already saved. The moment 0.6 seconds
// before 1970 gives -1, so negative times round to the nearest as well.
TEST_F(LeagueStorageTest, TimeKeysRatiosAndTexts) {
    EXPECT_EQ(TimeUtils::ToUnixTime(DateTime::From(1970, 1, 1, 0, 0, 2, 500)), 2);
    EXPECT_EQ(TimeUtils::ToUnixTime(DateTime::From(1970, 1, 1, 0, 0, 3, 500)), 4);
    EXPECT_EQ(TimeUtils::ToUnixTime(DateTime::From(1969, 12, 31, 23, 59, 59, 400)), -1);
    auto start = DateTime::From(2024, 1, 1), end = DateTime::From(2024, 1, 2);
    // Six hours of a 24-hour span are 0.25; moments outside the span are held at 0 and 1.
    EXPECT_FLOAT_EQ(TimeUtils::GetTimeSpentRatio(start, end, DateTime::From(2024, 1, 1, 6)), 0.25f);
    EXPECT_EQ(TimeUtils::GetTimeSpentRatio(start, end, DateTime::From(2023, 1, 1)), 0.f);
    EXPECT_EQ(TimeUtils::GetTimeSpentRatio(start, end, DateTime::From(2025, 1, 1)), 1.f);
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The text shows two neighbouring units and drops the rest, so 29 h 3 min reads "1d 5h". A
    // negative span picks no hour or day form: -90 seconds shows its minutes and seconds without
    // the sign, and -3 hours, which has neither, reads as zero.
    for (auto [span, text] :
         {Case{TimeSpan::FromHours(29) + TimeSpan::FromMinutes(3), "1d 5h"}, Case{TimeSpan::FromDays(1), "1d 0h"},
          Case{TimeSpan::FromHours(1), "1h 0m"}, Case{TimeSpan(), "0m 0s"}, Case{TimeSpan::FromSeconds(59), "0m 59s"},
          Case{TimeSpan::FromSeconds(-90), "1m 30s"}, Case{TimeSpan::FromHours(-3), "0m 0s"}})
        EXPECT_EQ(TimeUtils::DynamicFormat(span), text) << text;
    std::vector<std::string> suffixes;
    // 11, 12, 13 and 112 take "th" although they end in 1, 2 or 3, so the last two digits count.
    // The sign is ignored: -2 gives "nd".
    for (int n : {0, 1, 2, 3, 4, 11, 12, 13, 21, 112, -2}) suffixes.push_back(StatUtils::OrdinalSuffix(n));
    EXPECT_EQ(suffixes, (std::vector<std::string>{"th", "st", "nd", "rd", "th", "th", "th", "th", "st", "th", "nd"}));
    // The inverse of the standard normal distribution: 97.5% of it lies below about 1.96. It is an
    // approximation, hence the tolerance.
    EXPECT_NEAR(StatUtils::CalculateZScoreInNormalDistrib(0.975), 1.95996, 1e-4);
    EXPECT_NEAR(StatUtils::CalculateZScoreInNormalDistrib(0.01), -2.32635, 1e-4);
}

// Projects a final score as score over elapsed share: 5 at 0.5 gives 10, and 5 at 0.4 gives about
// 12.5, which goes to the even 12. With no time elapsed 0 stays 0, but any points would divide by
// zero and the result is pinned to INT32_MIN. 2,000,000,000 at 0.1 would overflow and stops at
// INT32_MAX.
TEST_F(LeagueStorageTest, ProjectedScoreRoundsToEvenAndSaturates) {
    EXPECT_EQ(GetProjectedScore(0, 0), 0);
    EXPECT_EQ(GetProjectedScore(5, 0), INT32_MIN);
    EXPECT_EQ(GetProjectedScore(5, 0.5f), 10);
    EXPECT_EQ(GetProjectedScore(5, 0.4f), 12);
    EXPECT_EQ(GetProjectedScore(2000000000, 0.1f), INT32_MAX);
}

// The expected text is put together from the entry's own time and coefficient, since both are set
// when the entry is made.
TEST_F(LeagueStorageTest, ScoresWriteTheirJSONAndKeepCoefficients) {
    auto start = DateTime::From(2024, 1, 22), end = DateTime::From(2024, 1, 29);
    int64_t key = TimeUtils::ToUnixTime(start);
    {
        ScoresStorage storage("leagues");
        EXPECT_EQ(storage.tournamentsProgresses.tournaments.Size(), 0u);
        storage.IncrementPlayerScore(3, {"You", ""}, start, end);
        auto* s = storage.GetStoredPlayerScore(start);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(storage.ToJSONText(), R"({"tournaments":{")" + std::to_string(key) +
                                            R"(":{"playerScores":{"player":{"name":"You","score":3,"normalizedTime":)" +
                                            engine::Json(s->normalizedTime).Dump() + R"(,"coefficientValue":)" +
                                            engine::Json(s->coefficientValue).Dump() +
                                            R"(,"targetScore":0}},"lastTargetUpdateValue":-2147483648}}})");
        // A target left from an earlier calculation must not outlive a score change, so the
        // increment resets it to 0. The coefficient stays as first set, which keeps the player's
        // entry consistent between increments.
        s->targetScore = 40;
        float coefficient = s->coefficientValue;
        storage.IncrementPlayerScore(-5, {"You", ""}, start, end);
        // The entry is looked up again after the change instead of trusting the earlier pointer.
        s = storage.GetStoredPlayerScore(start);
        EXPECT_EQ(s->score, -2);
        EXPECT_EQ(s->targetScore, 0);
        EXPECT_EQ(s->coefficientValue, coefficient);
    }
    ScoresStorage reread("leagues");  // what was flushed reads back
    EXPECT_EQ(reread.GetStoredPlayerScore(start)->score, -2);
    EXPECT_EQ(sdk::TavoStorage::GetString("TS_StoredTournamentPlayerScore_leagues"), reread.ToJSONText());
}

// Weeks are added out of order to show that the last outdated one is picked by start time, not by
// insertion: before week 2 that is week 1. The comparison is strict, so nothing is outdated at
// week 0.
TEST_F(LeagueStorageTest, PastTournamentsAndClearing) {
    ScoresStorage storage("x");
    auto week = [](int k) { return DateTime::From(2024, 1, 1).AddDays(7 * k); };
    for (int k : {2, 0, 1, 3}) storage.SafeGetTournament(week(k));
    EXPECT_TRUE(storage.HasOutdatedScores(week(2)));
    EXPECT_EQ(storage.GetStartTime(*storage.GetLastOutdatedScores(week(2))), week(1));
    EXPECT_EQ(storage.GetLastOutdatedScores(week(0)), nullptr);
    storage.ClearPastScores(week(2));
    EXPECT_EQ(storage.tournamentsProgresses.tournaments.Size(), 1u);  // the later one goes too
    EXPECT_TRUE(storage.IsAnyLeagueActiveInCurrentTime(week(2)));
    // A progress that the storage does not hold has no start time, and the answer is an empty
    // optional.
    TournamentProgress stranger;
    EXPECT_EQ(storage.GetStartTime(stranger), std::nullopt);
}

// A participant's scores across tournaments, and the tournament an entry
// belongs to; a tournament the participant never played in is passed over.
TEST_F(LeagueStorageTest, ScoresAcrossTournamentsAndTheirOwners) {
    ScoresStorage storage("x");
    auto week = [](int k) { return DateTime::From(2024, 1, 1).AddDays(7 * k); };
    storage.IncrementPlayerScore(4, {"You", ""}, week(0), week(1));
    storage.SafeGetTournament(week(1));  // no entry for the player
    storage.IncrementPlayerScore(9, {"You", ""}, week(2), week(3));
    storage.IncrementScore("Bot_0", {"Ann", ""}, 5, week(2), week(3));
    // Three tournaments exist but the player has entries in two, so the list has no gap or null
    // for the middle one.
    auto mine = storage.GetStoredPlayerScores();
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0]->score, 4);
    EXPECT_EQ(mine[1]->score, 9);
    EXPECT_EQ(storage.GetStoredScores("Bot_0").size(), 1u);
    EXPECT_EQ(storage.GetStartTime(*storage.GetTournament(*mine[1])), week(2));
    // An entry from outside the storage gives null and a log line, not a failure.
    StoredPlayerScore stranger;
    EXPECT_EQ(storage.GetTournament(stranger), nullptr);
    EXPECT_EQ(CountLogged("Couldn't find given stored score."), 1);
}

// Damaged text costs the stored scores but not the start-up. Well-formed JSON whose tournament key
// is not a number is dropped in the same way.
TEST_F(LeagueStorageTest, AnUnreadableStoredTextStartsEmpty) {
    sdk::TavoStorage::SetString("TS_StoredTournamentPlayerScore_leagues", "{broken");
    ScoresStorage storage("leagues");
    EXPECT_EQ(storage.tournamentsProgresses.tournaments.Size(), 0u);
    EXPECT_EQ(CountLogged("do not read"), 1);
    sdk::TavoStorage::SetString("TS_StoredTournamentPlayerScore_leagues", R"({"tournaments":{"abc":{}}})");
    ScoresStorage again("leagues");
    EXPECT_EQ(again.tournamentsProgresses.tournaments.Size(), 0u);
}

// Half of the two days has passed, so the 0 to 100 line stands at 50 now, while its total is the
// value at the end of the curve, 100.
TEST_F(LeagueStorageTest, CurveLeaderboardFollowsItsCurves) {
    AnimationCurveLeaderboard board;
    AnimationCurveBotData bot;
    bot.profile.name = "Line";
    bot.progressionCurve.keys = {{0, 0}, {1, 100}};
    AnimationCurveBotData zero;
    zero.progressionCurve.keys = {{0, 0}, {1, 0}};
    board.leaderboardData.bots = {bot, zero};
    auto start = DateTime::From(2024, 1, 1), end = DateTime::From(2024, 1, 3);
    auto data = board.CalculatedData(start, end, DateTime::From(2024, 1, 2), 0);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->participantDatas[0].score, 50);
    EXPECT_EQ(data->participantDatas[0].TotalScore(), 100);
    EXPECT_EQ(data->playerIndex, 2);  // tied with the zero bot at 0: after it
    // In ascending order the player's 0 ties for the lowest score and comes first, the reverse of
    // the tie above.
    board.leaderboardData.participantsOrderType = ParticipantsOrderType::Ascending;
    EXPECT_EQ(board.CalculatedData(start, end, DateTime::From(2024, 1, 2), 0)->playerIndex, 0);
    // A start after the end yields no standings at all, so callers must check the result.
    EXPECT_FALSE(board.CalculatedData(end, start, end, 0));
    EXPECT_EQ(CountLogged("start time must be lower"), 1);
}

// Both bot leaderboards answer through the one leaderboard interface: the
// standings now by the local clock, their data and a storage under their id.
TEST_F(LeagueStorageTest, BotLeaderboardsAnswerThroughTheCommonInterface) {
    AnimationCurveLeaderboard curve;
    AnimationCurveBotData bot;
    bot.progressionCurve.keys = {{0, 0}, {1, 100}};
    curve.leaderboardData.bots = {bot};
    curve.leaderboardData.playerProfile.name = "You";
    curve.leaderboardData.leaderboardId = "curve";
    PseudoBetaDistLeaderboard league;
    league.leaderboardData.leaderboardId = "leagues";

    const auto start = DateTime::From(2024, 1, 23), end = DateTime::From(2024, 1, 24);
    SetNow(DateTime::From(2024, 1, 23, 6));
    // Called through the base, the form without a moment reads the local clock, which stands at
    // 06:00 of a one-day tournament.
    IBaseLeaderboard& base = curve;
    auto now = base.CalculatedData(start, end, 7);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->participantDatas[0].score, 25) << "a quarter of the day has gone by the local clock";
    EXPECT_EQ(base.GetBaseLeaderboardData().GetPlayerProfile().name, "You");
    EXPECT_EQ(base.GetBaseLeaderboardData().GetBaseBots().size(), 1u);
    EXPECT_EQ(curve.scoresStorage().Key(), "TS_StoredTournamentPlayerScore_curve");
    EXPECT_FALSE(base.CalculatedData(end, start, 0));

    IBaseLeaderboard& leagueBase = league;
    EXPECT_TRUE(leagueBase.CalculatedData(start, end, 7));
    EXPECT_EQ(league.scoresStorage().Key(), "TS_StoredTournamentPlayerScore_leagues");
    // Equal addresses: the typed and the base accessor give the same object, so a change through
    // one shows in the other.
    EXPECT_EQ(&league.GetLeaderboardData(), &leagueBase.GetBaseLeaderboardData());
}

// Use `Copy` before changing a list that belongs to someone else: clearing the copy leaves the
// source with its one reward. A reward pushed into the clone appears in the source, which then has
// two.
TEST(RankRewardsTest, CopyHasItsOwnListButCloneShares) {
    RankRewards source;
    source.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 5));
    auto copy = source.Copy();
    copy.Rewards().clear();
    EXPECT_EQ(source.Rewards().size(), 1u);
    auto clone = source.Clone();
    clone.Rewards().push_back(std::make_shared<LeaderboardReward>("Hint", 1));
    EXPECT_EQ(source.Rewards().size(), 2u);
}

}  // namespace
