// The race on fixtures: the bots' points along their curves and against the
// player, joining, finishing by score or by time, and the claim.
#include <memory>

#include "engine/files.h"
#include "engine/prefs.h"
#include "leagues/race/race_manager.h"
#include "leagues_fixture.h"

namespace {

using namespace game::leagues;

class Purse : public sdk::ITavoTransactionsInterface {
public:
    std::string TypeName() const override { return "Purse"; }
    void Earn(const std::string& id, int amount) override { earned[id] += amount; }
    bool Spend(const std::string&, int) override { return false; }
    bool CanSpend(const std::string&, int) override { return false; }
    std::map<std::string, int> earned;
};

using leagues_test::Held;
using leagues_test::PrefsPurse;

DynamicScoreBotData Bot(const std::string& name, float endShare, int pacer = -1, float closeness = 0) {
    DynamicScoreBotData b;
    b.profile.name = name;
    b.animationCurve.keys = {{0, 0}, {1, endShare}};
    b.hardcodeBotRank = pacer;
    b.dynamicClosenessToPlayerScore = closeness;
    return b;
}

/// A race of 1000 seconds to 100 points: a steady bot, a pacer, one pulled halfway to the player.
RaceConfig Config() {
    RaceConfig c;
    c.RaceTitle = "Sprint";
    c.Duration = 1000;
    auto& d = c.Leaderboard.leaderboardData;
    d.leaderboardId = "race_test";
    d.playerProfile.name = "You";
    d.totalScore = 100;
    d.onlineTime = 20;
    d.bots = {Bot("Steady", 0.5f), Bot("Pacer", 0.4f, 1), Bot("Follower", 0.3f, -1, 0.5f)};
    for (int place = 0; place < 3; ++place) {
        RankRewards r;
        r.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 30 - 10 * place));
        c.AllRewards.push_back(r);
    }
    return c;
}

class RaceTest : public leagues_test::LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        sdk::TavoGameInterfaces::SetTransactionsInterface(purse);
        start = game::DateTime::From(2024, 1, 23, 10, 0, 0);
        SetNow(start);
    }
    /// Scores of Steady, Pacer and Follower (by name) at `share` of the race with `points` for the player.
    std::map<std::string, int> At(float share, int points) {
        DynamicScoreLeaderboard board = Config().Leaderboard;
        auto data = board.CalculatedData(start, start.AddSeconds(int64_t{1000}),
                                         start.AddSeconds(static_cast<double>(share * 1000)), points);
        std::map<std::string, int> out;
        for (const auto& p : data->participantDatas) out[p.name()] = p.score;
        return out;
    }
    std::shared_ptr<Purse> purse = std::make_shared<Purse>();
    game::DateTime start;
};

TEST_F(RaceTest, BotsFollowTheirCurvesUntilTheyReactToThePlayer) {
    // Before 20 % of the race, only the curves count, whatever the player has.
    EXPECT_EQ(At(0.1f, 95)["Steady"], 5);
    EXPECT_EQ(At(0.1f, 95)["Pacer"], 4);
    EXPECT_EQ(At(0.1f, 95)["Follower"], 3);
    // At half time with 40 points: the steady bot ahead (25 < 40 is not ahead: stays on its curve),
    // the pacer drawn by k = 0.2 * 0.5 + 0.8 * 0.4 = 0.42 toward the player, the follower halfway.
    auto half = At(0.5f, 40);
    EXPECT_EQ(half["Steady"], 25);
    EXPECT_EQ(half["Pacer"], 20 + static_cast<int>(0.42f * 20));
    EXPECT_EQ(half["Follower"], 15 + static_cast<int>(0.5f * 25));
    // A bot ahead of the player is never pulled back.
    EXPECT_EQ(At(0.8f, 5)["Steady"], 40);
    // With 90 % of the total the pacer jumps a tenth ahead and is held to the total.
    EXPECT_EQ(At(0.5f, 90)["Pacer"], 100);
    EXPECT_EQ(At(0.5f, 200)["You"], 100);
    EXPECT_EQ(At(0.5f, -5)["You"], 0);
}

TEST_F(RaceTest, TiesListThePlayerLastWithNothingAndFirstWithPoints) {
    DynamicScoreLeaderboard board = Config().Leaderboard;
    board.leaderboardData.bots = {Bot("A", 0), Bot("B", 0.2f)};
    const auto end = start.AddSeconds(int64_t{1000});
    auto zero = board.CalculatedData(start, end, start, 0);
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->playerIndex, 2);
    auto tied = board.CalculatedData(start, end, end, 20);  // B ends on 20 as well
    EXPECT_EQ(tied->playerIndex, 0);
    EXPECT_EQ(tied->participantDatas[1].name(), "B");
    // Times that make no race give no standings, and say so.
    EXPECT_FALSE(board.CalculatedData(end, start, start, 0));
    EXPECT_EQ(CountLogged("Leaderboard start time must be lower than end time"), 1);
}

TEST_F(RaceTest, JoiningStartsTheRaceAndItFinishesOnceByScoreOrByTime) {
    RaceManager race;
    race.OverrideConfig(Config());
    race.Initialize();
    int joined = 0, finished = 0;
    race.OnRaceJoined.Connect(race, [&] { ++joined; });
    race.OnRaceFinished.Connect(race, [&] { ++finished; });
    // Points and time run out before joining: a race the player is not in never finishes.
    race.IncreasePlayerScore(100);
    SetNow(start.AddSeconds(int64_t{5000}));
    race.CalculateRaceProgress();
    EXPECT_FALSE(race.RaceFinished());

    race.SetJoinedRace(true);
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(race.StartTime(), game::DateTime::From(2024, 1, 23, 11, 23, 20));
    EXPECT_EQ((race.EndTime() - race.StartTime()).WholeSeconds(), 1000);
    EXPECT_EQ(race.PlayerScore(), 0) << "a new race, a new entry";
    race.IncreasePlayerScore(60);
    EXPECT_FALSE(race.RaceFinished());
    race.IncreasePlayerScore(40);
    EXPECT_TRUE(race.RaceFinished());
    race.IncreasePlayerScore(5);
    race.CalculateRaceProgress();
    EXPECT_EQ(finished, 1);

    // By time: a second race, joined, whose end passes.
    race.ClaimRewards();
    race.SetJoinedRace(true);
    SetNow(race.EndTime().AddSeconds(int64_t{1}));
    race.CalculateRaceProgress();
    EXPECT_TRUE(race.RaceFinished());
    EXPECT_EQ(finished, 2);
}

TEST_F(RaceTest, TheClaimEarnsThePlaceOnceAndOffersTheNextRace) {
    RaceManager race;
    race.OverrideConfig(Config());
    race.Initialize();
    int offers = 0, claimed = 0;
    race.ShowStartPanel.Connect(race, [&] { ++offers; });
    race.OnRewardsClaimed.Connect(race, [&] { ++claimed; });
    EXPECT_TRUE(race.ClaimRewards().empty()) << "nothing to claim before a race ends";
    race.SetJoinedRace(true);
    race.IncreasePlayerScore(100);  // first place
    const auto finishedStart = race.StartTime();
    SetNow(start.AddSeconds(int64_t{10}));
    const RewardList first = race.ClaimRewards();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(purse->earned["Coin"], 30);
    EXPECT_TRUE(race.ClaimRewards().empty()) << "a second press earns nothing";
    EXPECT_EQ(purse->earned["Coin"], 30);
    EXPECT_EQ(claimed, 1);
    EXPECT_FALSE(race.JoinedRace());
    EXPECT_FALSE(race.RaceFinished());
    EXPECT_NE(race.StartTime(), finishedStart);
    EXPECT_FALSE(race.Scores().GetStoredPlayerScore(finishedStart)) << "the finished race's points are gone";
    race.OpenRace();
    EXPECT_EQ(offers, 1);
}

TEST_F(RaceTest, AKillDuringTheClaimKeepsEitherTheWholeClaimOrTheRaceToClaimAgain) {
    auto disk = engine::MakeMemoryFileSystem();
    bool failWrites = false;
    engine::files::Set(engine::MakeFailingFileSystem(
        *disk, [&failWrites](int, std::string_view op) { return failWrites && op == "Write"; }));
    engine::prefs::Reset();
    sdk::TavoGameInterfaces::Reset();
    sdk::TavoGameInterfaces::SetTransactionsInterface(std::make_shared<PrefsPurse>());
    RaceConfig c = Config();
    c.AllRewards[0].Rewards().push_back(std::make_shared<LeaderboardReward>("Hint", 2));
    const auto finishedRace = [&c] {
        RaceManager race;
        race.OverrideConfig(c);
        race.Initialize();
        race.SetJoinedRace(true);
        race.IncreasePlayerScore(100);
        ASSERT_TRUE(engine::prefs::Flush());
    };
    const auto restart = [] {
        engine::prefs::Reset();
        engine::prefs::Load();
    };
    finishedRace();
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "the write fails" : "the write lands");
        failWrites = fail;
        {
            RaceManager race;
            race.OverrideConfig(c);
            race.Initialize();
            ASSERT_TRUE(race.RaceFinished());
            EXPECT_EQ(race.ClaimRewards().size(), 2u);
        }
        // What a restart right after the press reads.
        failWrites = false;
        restart();
        RaceManager again;
        again.OverrideConfig(c);
        again.Initialize();
        EXPECT_EQ(Held("Coin"), fail ? 0 : 30);
        EXPECT_EQ(Held("Hint"), fail ? 0 : 2);
        EXPECT_EQ(again.RaceFinished(), fail) << "unpaid, the race waits to be claimed; paid, it is gone";
        EXPECT_EQ(again.JoinedRace(), fail);
    }
}

TEST_F(RaceTest, AZeroLengthRaceAndAnEmptyFieldAreHarmless) {
    RaceConfig c = Config();
    c.Duration = 0;
    c.Leaderboard.leaderboardData.bots.clear();
    RaceManager race;
    race.OverrideConfig(c);
    race.Initialize();
    race.SetJoinedRace(true);
    auto standings = race.CalculateRaceProgress();
    ASSERT_TRUE(standings);
    EXPECT_EQ(standings->participantDatas.size(), 1u);
    EXPECT_TRUE(race.RaceFinished()) << "no time to run: over at once";
    RacesAnalytics::FireSessionEvent(race, 0);
    RacesAnalytics::FireCheckEvent(race, 0);
    // An unconfigured race takes no points.
    RaceManager bare;
    bare.IncreasePlayerScore(3);
    EXPECT_EQ(CountLogged("Race has not been configured"), 1);
}

TEST_F(RaceTest, ARunningRaceIsOfferedAgainAfterARestartAndARefusalWaitsItsInterval) {
    RaceConfig c = Config();
    c.AdvancedProperties.ReofferRaceAfterSessionExit = true;
    c.MinInviteInterval = 600;
    {
        RaceManager first;
        first.OverrideConfig(c);
        first.Initialize();
        first.SetJoinedRace(true);
        first.IncreasePlayerScore(30);
    }
    SetNow(start.AddSeconds(int64_t{400}));
    RaceManager again;
    again.OverrideConfig(c);
    int continues = 0, offers = 0;
    again.ShowContinuePanel.Connect(again, [&] { ++continues; });
    again.ShowStartPanel.Connect(again, [&] { ++offers; });
    again.Initialize();
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(again.PlayerScore(), 30) << "the joined race and its points survive the restart";
    // Going on after a minute on the offer keeps the 600 s it showed.
    SetNow(start.AddSeconds(int64_t{460}));
    again.ContinueRaceTimes(600);
    EXPECT_EQ(again.RemainingTime().WholeSeconds(), 600);

    // Refused: offered again only once the interval has passed since the last offer.
    again.DenyJoinOffer();
    EXPECT_FALSE(again.JoinedRace());
    again.AutoDisplayRacePopUp();
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(CountLogged("Min Invite Interval not passed"), 1);
    SetNow(start.AddSeconds(int64_t{1200}));
    again.AutoDisplayRacePopUp();
    EXPECT_EQ(offers, 1);
}

}  // namespace
