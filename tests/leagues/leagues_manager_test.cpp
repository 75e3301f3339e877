/*
 * Drives the weekly tournament engine and the game's trophy layer above it through a manual clock,
 * in-memory preferences and captured log lines. Time moves when a test sets the clock, so schedule
 * boundaries are exact. The publisher core starts in two steps, `Start` and then the
 * `OnInitialized` signal, and the tests rely on that gap to show what happens before the engine is
 * ready. The engine, the remote configuration and the cloud import meet in the publisher storage,
 * under keys that end in the leaderboard id "leagues".
 */
#include <limits>

#include "engine/assets.h"
#include "hub/foundation/game_item.h"
#include "leagues/engine/leagues_analytics.h"
#include "leagues/game/game_league_manager.h"
#include "leagues_fixture.h"
#include "sdk/live_ops_controller.h"

namespace {

using game::DateTime;
using game::GameItem;
using game::GameItemType;
using namespace game::leagues;

// Holds an engine filled with five local leagues but not started, so a test can change its
// configuration or stored state before start-up.
class LeaguesManagerTest : public leagues_test::LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        FillLeagues(manager);
        // Counts each time the engine announces an override; the tests use it to show that the
        // signal also comes when values were refused.
        manager.OnConfigOverridden.Connect(owner, [this] { ++overrides; });
    }
    // Brings the engine up whichever way the core signals: if starting both did not initialise it,
    // the signal is emitted by hand. The assertion inside returns from this helper alone, so a
    // failure here does not stop the calling test.
    void StartInitialised() {
        sdk::TavoCore::Start("1.0.0");
        manager.Start();
        if (!manager.IsInitialized()) sdk::TavoCore::OnInitialized().Emit();
        ASSERT_TRUE(manager.IsInitialized());
    }
    // Builds a remote configuration with values unlike those of `FillLeagues` (3600 seconds
    // against a week, 3 promoted against 5), so a test can tell which side won. Every league gets
    // a single rank reward of 7 "Hint".
    static LeagueRemoteConfig Remote(int leagues, bool enabled = true) {
        LeagueRemoteConfig cfg;
        cfg.IsEnabled = enabled;
        cfg.Duration = 3600;
        cfg.PromoteCount = 3;
        cfg.NumberOfBots = 9;
        for (int i = 0; i < leagues; ++i)
            cfg.Leagues.push_back({"R" + std::to_string(i), 1, 50, 0.5f, {{{{"Hint", 7}}}}});
        return cfg;
    }
    LeaguesManager manager;
    engine::Object owner;
    int overrides = 0;
};

// With the origin on 15 January and a length of 7 days, 23 January 10:20:30 falls in the
// tournament from the 22nd to the 29th. What is left is 5 days, 13 hours and some 39 minutes, and
// the text keeps the two largest units.
TEST_F(LeaguesManagerTest, ScheduleFollowsTheOriginOnTheDeviceClock) {
    EXPECT_EQ(manager.LastStartTime(), DateTime::From(2024, 1, 22));
    EXPECT_EQ(manager.NextEndTime(), DateTime::From(2024, 1, 29));
    EXPECT_EQ(manager.RemainingTimeString(), "5d 13h");
    SetNow(DateTime::From(2024, 1, 29));  // a boundary starts the next tournament
    EXPECT_EQ(manager.LastStartTime(), DateTime::From(2024, 1, 29));
    SetNow(DateTime::From(2024, 1, 10, 8));  // before the origin: the origin itself, ratio 0
    EXPECT_EQ(manager.LastStartTime(), DateTime::From(2024, 1, 15));
}

// Parsing falls back to 1970 instead of failing. The log line comes with both calls, while the
// flag records that the error has already been met.
TEST_F(LeaguesManagerTest, AnUnreadableOriginIsLoggedEveryTimeAndReportedOnce) {
    manager.startTime = "someday";
    EXPECT_EQ(manager.StartTime(), DateTime::From(1970, 1, 1));
    manager.StartTime();
    EXPECT_EQ(CountLogged("Invalid string for startTime someday"), 2);
    EXPECT_TRUE(manager.hasLoggedParseError);
}

// Three remote leagues cut the five local ones to three; seven leave them at five, since a league
// without a local counterpart is not added. The table is refilled in between because the first
// override has already shortened it.
TEST_F(LeaguesManagerTest, RemoteConfigurationShortensButNeverLengthens) {
    manager.OverrideConfig(Remote(3));
    EXPECT_EQ(manager.leagues.size(), 3u);
    EXPECT_EQ(manager.leagues[1].name, "R1");
    EXPECT_EQ(manager.leagues[1].rewards.size(), 1u);
    EXPECT_EQ(manager.leagues[1].rewards[0].Rewards()[0]->id, "Hint");
    EXPECT_EQ(manager.Duration, 3600);
    EXPECT_EQ(manager.promoteCount, 3);
    EXPECT_EQ(manager.Leaderboard.leaderboardData.numberOfBots, 9);
    EXPECT_EQ(CountLogged("Remote number of leagues is lower than local. Removing extra entries."), 1);
    FillLeagues(manager);
    manager.OverrideConfig(Remote(7));
    EXPECT_EQ(manager.leagues.size(), 5u);
    EXPECT_EQ(CountLogged("Remote number of leagues is greater than local."), 1);
    EXPECT_EQ(overrides, 2);
}

// Refusal works value by value: a bad field keeps its current value and the rest of the override
// goes on. An empty league list also counts as nothing to apply, as the later reads of
// `leagues[0]` and the size of five need the local leagues to be there still.
TEST_F(LeaguesManagerTest, RemoteValuesThatWouldBreakTheScheduleAreKept) {
    auto cfg = Remote(0);
    cfg.Duration = 0;
    cfg.PromoteCount = 50;
    manager.OverrideConfig(cfg);
    EXPECT_EQ(manager.Duration, 7 * 86400);
    EXPECT_EQ(manager.promoteCount, 5);
    // Counts out of all reason (a damaged file) keep the table as it was.
    const int bots = manager.Leaderboard.leaderboardData.numberOfBots;
    // Two counts are out of range here, yet one line is logged. The 50 of the first call lies
    // inside 0 to 1000, so it was turned down without this message.
    cfg.NumberOfBots = std::numeric_limits<int32_t>::max();
    cfg.PromoteCount = std::numeric_limits<int32_t>::max();
    manager.OverrideConfig(cfg);
    EXPECT_EQ(manager.Leaderboard.leaderboardData.numberOfBots, bots);
    EXPECT_EQ(manager.promoteCount, 5);
    EXPECT_EQ(CountLogged("is out of range (0 to 1000)"), 1);
    auto scores = Remote(5);
    scores.Leagues[0].MinimumScore = std::numeric_limits<int32_t>::min();
    scores.Leagues[0].MaximumScore = std::numeric_limits<int32_t>::max();
    const int32_t min = manager.leagues[0].minBotScore, max = manager.leagues[0].maxBotScore;
    manager.OverrideConfig(scores);
    EXPECT_EQ(manager.leagues[0].minBotScore, min);
    EXPECT_EQ(manager.leagues[0].maxBotScore, max);
    EXPECT_EQ(CountLogged("are out of range (0 to 10000000)"), 1);
    EXPECT_EQ(manager.leagues.size(), 5u);
    // A disabled configuration switches the engine off and leaves its leagues alone: the single
    // remote league does not cut the five down.
    auto off = Remote(1, false);
    manager.OverrideConfig(off);
    EXPECT_FALSE(manager.isEnabled);
    EXPECT_EQ(manager.leagues.size(), 5u);
    // Four calls, four signals: the two with refused counts, the one with refused scores and the
    // disabling one.
    EXPECT_EQ(overrides, 4);
    sdk::TavoStorage::SetInt("TS_CurrentLeagueIndex_leagues", 9);
    EXPECT_EQ(manager.CurrentLeague(), 4);  // clamped to the leagues there are
}

// Points scored before initialisation are dropped, not queued, so the later total is 5 - 8 = -3
// and not 2. The total may go below zero, and scoring does not make the player a member.
TEST_F(LeaguesManagerTest, ScoringWaitsForStartUpAndCountsWithoutJoining) {
    manager.Score(5);
    EXPECT_EQ(manager.PlayerScore(), 0);
    EXPECT_EQ(CountLogged("wait for League Manager to initialize first"), 1);
    StartInitialised();
    manager.Score(5);
    manager.Score(-8);
    EXPECT_EQ(manager.PlayerScore(), -3);
    EXPECT_FALSE(manager.HasJoined());
    EXPECT_EQ(manager.SessionStartRank(), 21);  // every row before any session step
    // A week later the tournament has finished and waits to be settled.
    SetNow(DateTime::From(2024, 1, 30));
    EXPECT_TRUE(manager.HasOutdatedScores());
    // The finished tournament keeps its -3 under its own start time, while the player's score is
    // read from the new tournament and starts again at 0.
    auto past = manager.GetStoredScores();
    EXPECT_EQ(past.participantDatas[past.playerIndex].score, -3);
    EXPECT_EQ(manager.PlayerScore(), 0);
}

// With 5 places moving each way among 21 rows, indexes 0 to 4 are promoted and 16 to 20 demoted.
// The lowest league has no demotion and the highest no promotion, so those rows read as stable
// there.
TEST_F(LeaguesManagerTest, TiersZonesAndRewardRules) {
    manager.LeagueDown();
    EXPECT_EQ(manager.CurrentLeague(), 0);
    EXPECT_EQ(manager.GetZone(20, 21), Zone::Stable);
    manager.SetCurrentLeague(4);
    manager.LeagueUp();
    EXPECT_EQ(manager.CurrentLeague(), 4);
    EXPECT_EQ(manager.GetZone(0, 21), Zone::Stable);
    EXPECT_EQ(manager.GetZone(16, 21), Zone::Demotion);
    EXPECT_EQ(manager.GetRankAndPromotionRewards(0)->Rewards().size(), 1u);  // top league: rank only
    manager.SetCurrentLeague(1);
    EXPECT_EQ(manager.GetZone(4, 21), Zone::Promotion);
    // One rank reward plus the two items of the promotion box make three.
    EXPECT_EQ(manager.GetRankAndPromotionRewards(0)->Rewards().size(), 3u);
    EXPECT_EQ(manager.GetRankAndPromotionRewards(4)->Rewards()[0]->amount, 100);  // no rank reward: the box alone
    // Index 8 is past the three rewarded ranks and the five promoted places, so the result is
    // null, not an empty reward. Callers must test it before use.
    EXPECT_FALSE(manager.GetRankAndPromotionRewards(8));
    // The three-argument form takes the rank, the league played in and the league moved to. Rank 0
    // of league 1 earns (0 + 1)(1 + 1) = 2 coins; with both leagues equal there is no promotion
    // and the box is left out.
    auto game = manager.GetRankAndPromotionRewards(0, 1, 2);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Rewards()[0]->amount, 2);  // league 1's rank reward, then league 2's box
    EXPECT_EQ(game->Rewards().size(), 3u);
    EXPECT_EQ(manager.GetRankAndPromotionRewards(0, 2, 2)->Rewards().size(), 1u);
    EXPECT_EQ(manager.leagues[1].rewards[0].Rewards().size(), 1u);  // the copies left the source alone
}

// Membership is stored before start-up because the step is sent during it. The queue is measured
// after joining, so the difference covers start-up alone.
TEST_F(LeaguesManagerTest, AJoinedPlayersStartUpSendsOneSessionStep) {
    manager.SetHasJoined(true);
    int before = sdk::TavoAnalytics::QueuedCount();
    StartInitialised();
    EXPECT_EQ(sdk::TavoAnalytics::QueuedCount(), before + 1);
    EXPECT_EQ(manager.SessionStartRank(), 21);  // the step stored the player's rank (last of 21 at 0 points)
    EXPECT_EQ(manager.SessionStartScore(), 0);
}

// The first engine built, the one in the fixture, stays the shared instance while a second exists.
TEST_F(LeaguesManagerTest, SecondEngineStandsAside) {
    LeaguesManager second;
    EXPECT_FALSE(second.IsPrimary());
    EXPECT_EQ(LeaguesManager::Instance(), &manager);
}

// Starts the core without its initialised signal, so a test decides when a created engine becomes
// ready. The level is read through a callback that looks up `level` at the moment of the call.
class GameLeagueTest : public leagues_test::LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        links.MainLevelNumber = [this] { return level; };
        league.SetLinks(links);
        sdk::TavoCore::Start("1.0.0");
    }
    game::FeatureLinks links;
    int level = 9;
    game::GameLeagueManager league;
};

// The engine is created from the test content, so the index has to be built first. One win both
// joins the league and appends a trophy to the reward list, which grows from one item to two.
TEST_F(GameLeagueTest, TrophiesJoinAndScore) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    ASSERT_TRUE(engine::assets::BuildIndex());
    league.CheckToCreateLeagueManager();
    ASSERT_NE(league.LeaguesManager(), nullptr);
    EXPECT_FALSE(league.LeaguesManager()->IsInitialized());  // it waits for the publisher core
    sdk::TavoCore::OnInitialized().Emit();
    EXPECT_EQ(league.LeaguesManager()->leagues.size(), 5u);
    EXPECT_EQ(league.LeaguesManager()->Leaderboard.leaderboardData.leaderboardId, "leagues");
    EXPECT_TRUE(league.LeaguesManager()->IsInitialized());
    league.SetMinLevelReq(10);
    std::vector<GameItem> reward{GameItem(GameItemType::Coin, 10)};
    league.AddWinTrophy(reward);  // level 9 + 1 reaches the unlock level
    EXPECT_TRUE(league.HasJoinedLeague());
    ASSERT_EQ(reward.size(), 2u);
    reward.push_back(GameItem(GameItemType::Trophy, 5));
    // The list now holds the appended trophy and one of 5. The score ends at 1, so the amounts are
    // not summed.
    league.ProcessGameItems(reward);
    EXPECT_EQ(league.LeaguesManager()->PlayerScore(), 1);  // the first trophy item only
}

TEST_F(GameLeagueTest, TheLeaguesTakeTheRemoteValuesOfTheContentsPublisherConfiguration) {
    engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    ASSERT_TRUE(engine::assets::BuildIndex());
    league.CheckToCreateLeagueManager();
    LeaguesManager& m = *league.LeaguesManager();
    // Spoils two local values on purpose: without this, equal local and remote numbers would let
    // the test pass even if nothing had been applied.
    m.leagues[0].minBotScore = 999;
    m.leagues[4].rewards[0].Rewards()[0]->amount = 1;
    // What the publisher core reads as it starts, before it says it started.
    sdk::LiveOpsController::LoadContentValues();
    ASSERT_NE(sdk::LiveOpsController::GetValue(LeaguesManager::LEAGUE_REMOTE_CONFIG_KEY, std::string()), "");
    sdk::TavoCore::OnInitialized().Emit();
    ASSERT_TRUE(m.IsInitialized());
    EXPECT_EQ(m.leagues.size(), 5u);
    EXPECT_EQ(m.leagues[0].minBotScore, 5) << "the remote value replaces the local one";
    EXPECT_GT(m.leagues[4].rewards[0].Rewards()[0]->amount, 1);
    EXPECT_EQ(CountLogged("Remote number of"), 0) << "the remote lists match the local ones";
}

// Import merges instead of overwriting: a 0 for the intro does not undo a stored 1, while the
// league index is taken as it comes.
TEST_F(GameLeagueTest, CloudExportLeavesOutUnsetKeysAndImportReloadsScores) {
    EXPECT_EQ(league.GetCloudClientData(), "{}");
    league.SetIsIntroShown(true);
    EXPECT_EQ(league.GetCloudClientData(), R"({"PrefKey_League_IsIntroShown":1})");
    league.ParseCloudClientData(R"({"PrefKey_League_IsIntroShown":0,"TS_CurrentLeagueIndex_leagues":2})");
    EXPECT_TRUE(league.IsIntroShown());  // a shown intro stays shown
    EXPECT_EQ(sdk::TavoStorage::GetInt("TS_CurrentLeagueIndex_leagues"), 2);

    // A running engine already holds a score of 4 in memory. The import has to replace that copy
    // too, or the next save would write the old score over the imported 11.
    LeaguesManager leagueEngine;
    FillLeagues(leagueEngine);
    leagueEngine.Start();
    sdk::TavoCore::OnInitialized().Emit();
    leagueEngine.Score(4);
    auto other =
        R"({"tournaments":{")" + std::to_string(TimeUtils::ToUnixTime(leagueEngine.LastStartTime())) +
        R"(":{"playerScores":{"player":{"name":"You","score":11,"normalizedTime":0.1,"coefficientValue":1,"targetScore":0}},"lastTargetUpdateValue":-2147483648}}})";
    // The scores travel as a JSON text inside a JSON string, so `Dump` has to escape the inner
    // quotes.
    auto text = engine::Json::Object();
    text.Set("TS_StoredTournamentPlayerScore_leagues", other);
    league.ParseCloudClientData(text.Dump());
    EXPECT_EQ(leagueEngine.PlayerScore(), 11);
    leagueEngine.GetCurrentScores();  // a calculation saves the imported scores, not the old ones
    EXPECT_NE(sdk::TavoStorage::GetString("TS_StoredTournamentPlayerScore_leagues").find("\"score\":11"),
              std::string::npos);
    // Unreadable text is ignored and the state from before stays.
    league.ParseCloudClientData("not json");
    EXPECT_TRUE(league.IsIntroShown());
}

}  // namespace
