// Starting a level over from inside the gameplay scene: moving on (or back)
// in the main levels with fresh play data, and replaying the same level with
// the play data kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs.h"
#include "gameplay_fixture.h"
#include "services/analytics/analytic_manager.h"
#include "services/analytics/base_analytic_client.h"

namespace {

using game::GameItemType;

// The names of the levels started, one for each start.
struct LevelStarts : game::BaseAnalyticClient {
    std::vector<std::string> names;
    void LevelStart(game::GameplayMode, const std::string& levelName, int, const game::AddiData&) override {
        names.push_back(levelName);
    }
};

class GameplayRestartTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        starts = &hub->GetAnalyticManager().AddClient<LevelStarts>();
    }
    // Level 12 taking moves, with coins spent in it.
    void StartWithCoinsSpent() {
        Start(12);
        gm->AddSpentItem({GameItemType::Coin, 40});
        starts->names.clear();
    }
    int SpentCoins() const {
        auto it = gm->SpentItemMap().find(GameItemType::Coin);
        return it == gm->SpentItemMap().end() ? 0 : it->second.IntValue;
    }
    bool UntilTakingMoves() {
        for (int i = 0; i < 64 * 10 && !gm->IsInputEnabled(); ++i) app.Step(1.f / 64);
        return gm->IsInputEnabled();
    }

    LevelStarts* starts = nullptr;
};

TEST_F(GameplayRestartTest, MovingOnStartsTheOtherLevelWithFreshPlayDataAndSavesItsNumber) {
    struct Case {
        int increment, expected;
    } cases[] = {{1, 13}, {-3, 9}, {-40, 1}};
    for (const Case& c : cases) {
        StartWithCoinsSpent();
        ASSERT_TRUE(gm->CurrentLevel());
        engine::Ref<board::LevelCard> before(*gm->CurrentLevel());

        gm->IncrementLevelNumberThenRestartLevel(c.increment);
        EXPECT_EQ(SpentCoins(), 0) << "the play data is reset at once";
        EXPECT_EQ(hub->MainLevelManager().LevelNumber(), c.expected);
        EXPECT_EQ(engine::prefs::GetInt(game::GameMainLevelManager::PrefKeyLevelNumber, 0), c.expected);
        EXPECT_EQ(before.Get(), gm->CurrentLevel()) << "the level in play stays until the loading view is down";

        Seconds(3);
        EXPECT_EQ(before.Get(), nullptr) << c.increment;
        EXPECT_EQ(starts->names, std::vector<std::string>{std::to_string(c.expected)});
        EXPECT_EQ(gm->LevelNumber(), c.expected);
        EXPECT_EQ(gm->LevelAttemptCount(), 1);
    }
}

TEST_F(GameplayRestartTest, RetryingPlaysTheSameLevelAgainKeepingThePlayData) {
    StartWithCoinsSpent();
    ASSERT_TRUE(gm->CurrentLevel());
    engine::Ref<board::LevelCard> before(*gm->CurrentLevel());

    // Asked twice while the loading view comes down, it starts the level once.
    gm->RetryLevel();
    gm->RetryLevel();
    Seconds(3);
    EXPECT_EQ(starts->names, std::vector<std::string>{"12"});
    EXPECT_EQ(before.Get(), nullptr);
    ASSERT_TRUE(gm->CurrentLevel());
    EXPECT_EQ(gm->CurrentLevel()->GetName(), "Level12");
    EXPECT_EQ(hub->MainLevelManager().LevelNumber(), 12);
    EXPECT_EQ(SpentCoins(), 40);
    EXPECT_TRUE(UntilTakingMoves()) << "the new level's intro runs";
    EXPECT_TRUE(gm->CanRetry());
}

}  // namespace
