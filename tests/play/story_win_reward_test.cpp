#include <gtest/gtest.h>

#include <limits>

#include "play/modes/gameplay_story_manager.h"

namespace play {
namespace {

using game::GameItem;
using game::GameItemType;

TEST(StoryWinReward, PaysForLivesKeptAboveTheBestWin) {
    const std::vector<GameItem> reward{GameItem(GameItemType::Coin, 100)};
    struct Case {
        int life, best;
        std::optional<int> coins;
    } cases[] = {
        {2, 0, 66},                                 // a first win with 2 of 3 lives
        {3, 2, 100 - 33 * 2},                       // then all 3: the rest
        {3, 3, std::nullopt},                       // nothing left
        {3, 0, 100},                                // a first win with every life
        {1, 2, std::nullopt},                       // worse than before
        {3, std::numeric_limits<int>::min(), 100},  // a damaged record's best: no earlier win
    };
    for (const auto& c : cases) {
        auto got = StoryWinReward(reward, 3, c.life, c.best);
        ASSERT_EQ(got.has_value(), c.coins.has_value()) << c.life << " " << c.best;
        if (got) {
            EXPECT_EQ(got->front().IntValue, *c.coins) << c.life << " " << c.best;
        }
    }
}

TEST(StoryWinReward, NoLivesAtStartPaysNothingPerLife) {
    auto got = StoryWinReward({GameItem(GameItemType::Coin, 100)}, 0, 1, 0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->front().IntValue, 0);
}

}  // namespace
}  // namespace play
