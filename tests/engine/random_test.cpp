/*
 * Checks the random generator for repeatable sequences, range limits and shuffling. Fixed seeds
 * make each run draw the same numbers, so even the checks that rest on chance give the same result
 * each time.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

using engine::Random;

TEST(Random, SameSeedSameSequenceOtherSeedOther) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    Random zero(0);
    // Seed 0 must not leave the generator stuck on one value.
    EXPECT_NE(zero.Next(), zero.Next());
    engine::random::Seed(7);
    Random seven(7);
    EXPECT_EQ(engine::random::Get().Next(), seven.Next());
}

TEST(Random, RangesStayInBoundsAndCoverThem) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.Range(0.5f, 2.f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.f);
        float u = r.Value01();
        ASSERT_GE(u, 0.f);
        ASSERT_LT(u, 1.f);
    }
    // The upper bound of an int range is left out: -3 to 3 makes seven values, and 2000 draws must
    // meet each of them.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(3.f, 1.f), 3.f);
    // The span is 2^32 - 1, which overflows an int if computed as one.
    int wide = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, ShuffleKeepsTheElements) {
    Random r(3);
    std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
    r.Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(v, sorted);
}
