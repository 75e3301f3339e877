#include <gtest/gtest.h>

#include "play/addons/daily_challenge_stars_addon.h"

namespace play {
namespace {

TEST(DailyStars, PercentLeftReadsTheStartingDuration) {
    EXPECT_FLOAT_EQ(StarsPercentLeft(90, 180), 50);
    // Time bought later may leave more than the whole start.
    EXPECT_FLOAT_EQ(StarsPercentLeft(270, 180), 150);
    EXPECT_FLOAT_EQ(StarsPercentLeft(10, 0), 0);
}

}  // namespace
}  // namespace play
