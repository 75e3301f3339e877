#pragma once
// The league and race tests: a memory data folder whose preferences back the
// publisher storage, a manual local clock, a league and standings set up in
// code, a purse that earns into the preferences, and the screens' frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/manual_clock.h"
#include "hub/foundation/view_fixture.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/race/race_manager.h"
#include "sdk/live_ops_controller.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"

namespace leagues_test {

/// Earns into the preferences, as the game's inventory keeps its counts.
class PrefsPurse : public sdk::ITavoTransactionsInterface {
public:
    std::string TypeName() const override { return "PrefsPurse"; }
    void Earn(const std::string& id, int amount) override {
        engine::prefs::SetInt("purse_" + id, engine::prefs::GetInt("purse_" + id) + amount);
    }
    bool Spend(const std::string&, int) override { return false; }
    bool CanSpend(const std::string&, int) override { return false; }
};

/// What a `PrefsPurse` has earned of `id`.
inline int Held(const std::string& id) { return engine::prefs::GetInt("purse_" + id); }

/// `count` rows from `firstScore` down by one point a row, the player at
/// `player` named "You" and the others "Bot<row>".
inline game::leagues::LeaderboardCalculatedData Standings(int count, int player, int firstScore = 100) {
    game::leagues::LeaderboardCalculatedData d;
    d.playerIndex = player;
    for (int i = 0; i < count; ++i)
        d.participantDatas.emplace_back(
            firstScore - i, game::leagues::ParticipantProfile{i == player ? "You" : "Bot" + std::to_string(i), ""}, 0);
    return d;
}

/// A race of 1000 seconds to 100 points against four bots, "Bot0" to "Bot3",
/// each on a curve from `startShare` of the points to `endShare`; its
/// rewards are the caller's.
inline game::leagues::RaceConfig FourBotRace(const std::string& leaderboardId, float startShare, float endShare) {
    game::leagues::RaceConfig c;
    c.RaceTitle = "Sprint";
    c.Duration = 1000;
    auto& d = c.Leaderboard.leaderboardData;
    d.leaderboardId = leaderboardId;
    d.totalScore = 100;
    for (int i = 0; i < 4; ++i) {
        game::leagues::DynamicScoreBotData bot;
        bot.profile.name = "Bot" + std::to_string(i);
        bot.animationCurve.keys = {{0, startShare}, {1, endShare}};
        d.bots.push_back(bot);
    }
    return c;
}

class LeaguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::DeleteAll();
        sdk::TavoGameInterfaces::Reset();
        sdk::TavoCore::Reset();
        sdk::TavoAnalytics::Reset();
        sdk::LiveOpsController::Reset();
        clock = testclock::Install(Tuesday);
        engine::log::SetHook([this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        engine::log::SetHook({});
        sdk::TavoGameInterfaces::Reset();
        sdk::TavoCore::Reset();
        sdk::TavoAnalytics::Reset();
        sdk::LiveOpsController::Reset();
    }
    void SetNow(const game::DateTime& t) { clock->Set(t.Millis1970() * 1000); }
    int CountLogged(const std::string& part) const {
        int n = 0;
        for (auto& l : logLines) n += l.find(part) != std::string::npos;
        return n;
    }

public:
    /// The tests' "now": the second week of the weekly tournaments of `FillLeagues`.
    static inline const game::DateTime Tuesday = game::DateTime::From(2024, 1, 23, 10, 20, 30);
    /// Five leagues of weekly tournaments from 15 January 2024, each with a
    /// trophy icon; league L's rank k < 3 earns (k + 1)(L + 1) coins and its
    /// promotion box holds 100 coins and a hammer.
    static void FillLeagues(game::leagues::LeaguesManager& m) {
        using game::leagues::LeaderboardReward;
        m.startTime = "01/15/2024 00:00:00";
        m.Duration = 7 * 86400;
        m.promoteCount = 5;
        m.Leaderboard.leaderboardData.leaderboardId = "leagues";
        m.Leaderboard.leaderboardData.botNamesText = "Ann\nBo\n\n  \nCy\r\n";
        m.leagues.clear();
        for (int i = 0; i < 5; ++i) {
            game::leagues::League league;
            league.name = "L" + std::to_string(i);
            league.icon = "emoji:\U0001F3C6";
            for (int k = 0; k < 3; ++k) {
                game::leagues::RankRewards r;
                r.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", (k + 1) * (i + 1)));
                league.rewards.push_back(r);
            }
            league.promotionRewards.Rewards().push_back(std::make_shared<LeaderboardReward>("Coin", 100));
            league.promotionRewards.Rewards().push_back(std::make_shared<LeaderboardReward>("Hammer", 1));
            m.leagues.push_back(league);
        }
    }

protected:
    engine::ManualClock* clock = nullptr;
    std::vector<std::string> logLines;
};

/// The league and race screens on a headless frame loop, over a memory data
/// folder with empty preferences and a manual clock at `LeaguesTest::Tuesday`.
class LeagueScreensTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::Reset();
        clock = testclock::Install(LeaguesTest::Tuesday);
    }
    engine::ManualClock* clock = nullptr;
};

}  // namespace leagues_test
