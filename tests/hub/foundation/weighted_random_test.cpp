/*
 * Checks the random helpers: stepped ranges, weighted draws and generated identifiers. Exact
 * results are tested where the input fixes them, and spreads of many draws where chance decides.
 * Seeding the engine's generator keeps those draws repeatable.
 */
#include "hub/foundation/weighted_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/random.h"
#include "hub/foundation/random_range.h"

namespace {

using game::RandomRangeInt;

// Values start at the minimum and go up by the step without passing the maximum: 10 to 22 by 5
// ends at 20. A zero step or an inverted range leaves only the minimum. In the last row INT_MIN +
// INT_MAX is -1 and one more step gives INT_MAX - 1, although the width of the range does not fit
// an int.
TEST(RandomRangeTest, SteppedIntegerRanges) {
    engine::random::Seed(9);
    struct Case {
        RandomRangeInt range;
        std::set<int> values;
    } cases[] = {
        {{10, 20, 5}, {10, 15, 20}},
        {{10, 22, 5}, {10, 15, 20}},
        {{10, 20, 0}, {10}},
        {{10, 12, 5}, {10}},
        {{20, 10, 5}, {20}},
        {{-5, 5, 5}, {-5, 0, 5}},
        {{INT_MIN, INT_MAX, INT_MAX}, {INT_MIN, -1, INT_MAX - 1}},
    };
    for (auto& c : cases) {
        std::set<int> seen;
        // 300 draws from at most three values make it practically certain that each one turns up.
        for (int i = 0; i < 300; ++i) seen.insert(c.range.Get());
        EXPECT_EQ(seen, c.values) << c.range.MinValue() << ".." << c.range.MaxValue() << " step " << c.range.Step();
    }
    RandomRangeInt r;
    r.SetValues(7);
    EXPECT_EQ(r.Get(), 7);
    r.SetValues(1, 9, -3);
    // A negative step is replaced by 1.
    EXPECT_EQ(r.Step(), 1);
}

TEST(RandomRangeTest, FloatRangeStaysWithinItsBoundsAndAnInvertedOneGivesTheMinimum) {
    engine::random::Seed(2);
    game::RandomRangeFloat f(100, 150);
    for (int i = 0; i < 200; ++i) {
        float v = f.Get();
        EXPECT_GE(v, 100);
        EXPECT_LE(v, 150);
    }
    EXPECT_EQ(game::RandomRangeFloat(5, 1).Get(), 5);
}

TEST(WeightedRandomTest, DrawsFollowRunningSums) {
    namespace w = game::WeightedExtension;
    auto sums = w::GetAccWeights({1, 0, 3});
    // A zero weight repeats the sum before it. PickIndex takes the first sum not below the drawn
    // value, so 1 still gives index 0, 1.001 gives index 2, and index 1 cannot be drawn.
    EXPECT_EQ(sums, (std::vector<float>{1, 1, 4}));
    EXPECT_EQ(w::PickIndex(sums, 0), 0);
    EXPECT_EQ(w::PickIndex(sums, 1), 0);
    EXPECT_EQ(w::PickIndex(sums, 1.001f), 2);
    EXPECT_EQ(w::PickIndex({-1}, 0), -1);

    engine::random::Seed(4);
    std::vector<game::WeightedColor> colours{{"red", engine::Color{1, 0, 0, 1}, 1},
                                             {"never", engine::Color{0, 1, 0, 1}, 0},
                                             {"blue", engine::Color{0, 0, 1, 1}, 3}};
    int red = 0;
    for (int i = 0; i < 1000; ++i) {
        auto c = w::GetRandom(colours);
        EXPECT_NE(c, (engine::Color{0, 1, 0, 1}));
        red += c == engine::Color{1, 0, 0, 1};
    }
    // Red has weight 1 of 4, so about 250 of 1000; the standard deviation is near 14.
    EXPECT_NEAR(red, 250, 60);
    EXPECT_EQ(w::GetRandom(std::vector<game::WeightedColor>{}), engine::Color::White());
    EXPECT_EQ(w::GetRandom(std::vector<game::WeightedColor>{{"neg", engine::Color::Black(), -2}}),
              engine::Color::White());
    std::vector<game::WeightedWrappedSprite> sprites{{"a", {engine::Sprite::Emoji("A"), ""}, -1}};
    // Unlike the colours, a sprite list without a usable weight still gives its entry and not a
    // default.
    EXPECT_EQ(w::GetRandom(sprites).DefSprite, engine::Sprite::Emoji("A"));
    EXPECT_TRUE(w::GetRandom(std::vector<game::WeightedWrappedSprite>{}).DefSprite.IsEmpty());
}

TEST(RandomIdGeneratorTest, IdentifiersDifferFromCallToCall) {
    using game::RandomIdGenerator::GenerateUniqueId;
    EXPECT_EQ(GenerateUniqueId(0, "abc"), "");
    EXPECT_EQ(GenerateUniqueId(5, ""), "");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        auto id = GenerateUniqueId(8, "ABCDEFGH0123456789");
        EXPECT_EQ(id.size(), 8u);
        EXPECT_EQ(id.find_first_not_of("ABCDEFGH0123456789"), std::string::npos);
        ids.insert(id);
    }
    // 18 characters in 8 places allow about 11 billion identifiers, so a repeat among 50 would
    // point to a broken generator.
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
