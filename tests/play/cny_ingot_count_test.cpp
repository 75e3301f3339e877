/*
 * Runs CountIngots over a table of inputs and checks both the ingots given and the cards carried
 * to the next count.
 */
#include <gtest/gtest.h>

#include "play/addons/cny_ingot_gameplay_addon.h"

namespace play {
namespace {

TEST(CNYIngots, OnePerTenEligibleCardsWithTheRestCarried) {
    // In the row 95 + 3 the sum 98 would give 9 ingots, but 3 cards hold only 3. The rest is still
    // 98 % 10 = 8, so the ingots cut off are not carried.
    struct Case {
        int carried, eligible, interval, ingots, carriedAfter;
    } cases[] = {
        {0, 24, 10, 2, 4}, {4, 16, 10, 2, 0}, {2, 7, 10, 0, 9}, {95, 3, 10, 3, 8},  // never more ingots than cards
        {5, 20, 0, 0, 5},                                                           // no interval, no ingots
        {5, 20, -3, 0, 5},
    };
    for (const auto& c : cases) {
        const IngotCount got = CountIngots(c.carried, c.eligible, c.interval);
        EXPECT_EQ(got.ingots, c.ingots) << c.carried << "+" << c.eligible << "/" << c.interval;
        EXPECT_EQ(got.carried, c.carriedAfter) << c.carried << "+" << c.eligible << "/" << c.interval;
    }
}

}  // namespace
}  // namespace play
