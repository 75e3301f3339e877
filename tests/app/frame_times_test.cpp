#include "app/frame_times.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using casebook::FrameTimes;

// The figures are those of the times themselves, to the microsecond, short
// frames and long ones (past the table) alike.
TEST(FrameTimes, GiveTheFiguresOfTheTimesThemselves) {
    std::vector<float> times;
    for (int i = 0; i < 997; ++i) times.push_back(0.05f + 0.013f * static_cast<float>(i % 211));
    for (float longOne : {51.25f, 88.153f, 640.5f}) times.push_back(longOne);
    FrameTimes tally;
    for (float t : times) tally.Add(t);
    std::vector<float> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    auto exact = [&](double q) {
        const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())));
        return std::round(static_cast<double>(sorted[at]) * 1000) / 1000;
    };
    EXPECT_EQ(tally.Count(), 1000);
    for (double q : {0.0, 0.5, 0.99, 0.998, 1.0}) EXPECT_DOUBLE_EQ(tally.At(q), exact(q)) << q;
    EXPECT_DOUBLE_EQ(tally.Longest(), 640.5);

    tally.Clear();
    EXPECT_EQ(tally.Count(), 0);
    EXPECT_EQ(tally.At(0.5), 0);
    EXPECT_EQ(tally.Longest(), 0);
    tally.Add(-1);  // a clock that stepped back counts as no time
    tally.Add(0.4f);
    EXPECT_EQ(tally.At(0), 0);
    EXPECT_DOUBLE_EQ(tally.Longest(), 0.4);
}
