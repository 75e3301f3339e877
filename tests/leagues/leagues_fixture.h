#pragma once
// The league engine's tests: a memory data folder whose preferences back the
// publisher storage, a manual local clock, and a league set up in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time.h"
#include "leagues/engine/leagues_manager.h"
#include "sdk/live_ops_controller.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"

namespace leagues_test {

class LeaguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::files::Set(engine::MakeMemoryFileSystem());
        engine::prefs::DeleteAll();
        sdk::TavoGameInterfaces::Reset();
        sdk::TavoCore::Reset();
        sdk::TavoAnalytics::Reset();
        sdk::LiveOpsController::Reset();
        auto manual = std::make_unique<engine::ManualClock>(0, 0);
        clock = manual.get();
        engine::clock::Set(std::move(manual));
        SetNow(game::DateTime::From(2024, 1, 23, 10, 20, 30));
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
    /// Five leagues whose rank k earns k + 1 coins and whose promotion box holds 100 coins and a hammer.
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

}  // namespace leagues_test
