#include "leagues/ui/league_ui_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace game::leagues;
using namespace game::leagues::ui_rules;

TEST(LeagueUiRules, ZonesOfARank) {
    struct Case {
        int league, leagues, rank, promote, players;
        Zone zone;
    };
    const Case cases[] = {
        {0, 5, 9, 10, 21, Zone::Promotion},                                   // the top ten of a league with one above
        {0, 5, 11, 10, 21, Zone::Stable},                                     // the lowest league demotes nobody
        {2, 5, 11, 10, 21, Zone::Demotion}, {4, 5, 0, 10, 21, Zone::Stable},  // the top league promotes nobody
        {3, 5, 16, 5, 21, Zone::Demotion},  {3, 5, 16, 5, 22, Zone::Stable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "league " << c.league << " rank " << c.rank);
        EXPECT_EQ(CheckForZone(c.league, c.leagues, c.rank, c.promote, c.players), c.zone);
    }
}

TEST(LeagueUiRules, SeparatorsMarkTheZonesThatExist) {
    auto both = Separators(21, 5, true, true);
    EXPECT_EQ(both.promotionBefore, 5);
    EXPECT_EQ(both.demotionBefore, 16);
    auto lowest = Separators(21, 5, true, false);
    EXPECT_EQ(lowest.demotionBefore, -1);
    // A zone as large as the table, or empty, marks nothing.
    EXPECT_EQ(Separators(3, 3, true, true).promotionBefore, -1);
    EXPECT_EQ(Separators(3, 0, true, true).demotionBefore, -1);
}

TEST(LeagueUiRules, TheClimbTakesTimePerRankWithinItsBounds) {
    struct Case {
        int from, to;
        bool climbed;
        float move, each, wait;
        bool animated;
    };
    const Case cases[] = {
        {15, 5, true, 1.5f, 0.15f, 2.05f, true},  // ten ranks at 0.15 s each
        {6, 5, true, 1.f, 1.f, 2.4f, true},       // one rank: the minimum
        {35, 5, true, 3.f, 0.1f, 3.5f, true},     // thirty ranks: the maximum
        {5, 9, false, 0.f, 0.1f, 0.5f, false},    // dropped: nothing travels
        {-1, 5, true, 2.f, 0.1f, 2.5f, false},    // no row before: nowhere to travel from
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        auto t = PlayerClimb(c.from, c.to, c.climbed, 0.15f, 1, 3);
        EXPECT_FLOAT_EQ(t.move, c.move);
        EXPECT_FLOAT_EQ(t.each, c.each);
        EXPECT_NEAR(t.Wait(), c.wait, 1e-5);
        EXPECT_EQ(t.animated, c.animated);
    }
    // Bounds the wrong way round do not fail: the smaller one holds.
    EXPECT_FLOAT_EQ(PlayerClimb(15, 5, true, 0.15f, 3, 1).move, 1.f);
}

TEST(LeagueUiRules, IconsRowGrowsTowardsTheTopLeague) {
    const float widths[] = {200, 350, 500, 650, 800};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Interpolate(200, 800, i, 5), widths[i]);
    EXPECT_FLOAT_EQ(Interpolate(200, 800, 0, 1), 200);
}

TEST(LeagueUiRules, RankArrowsAndBadges) {
    EXPECT_EQ(TrendOf(7, 4), RankTrend::Up);
    EXPECT_EQ(TrendOf(7, 9), RankTrend::Down);
    EXPECT_EQ(TrendOf(-1, 9), RankTrend::Same);  // after a finished tournament
    EXPECT_EQ(TrendOf(4, 4), RankTrend::Same);
    EXPECT_EQ(BadgeIndex(5, 3), 2);
    EXPECT_EQ(BadgeIndex(1, 3), 1);
    EXPECT_EQ(BadgeIndex(-1, 3), -1);
}

TEST(LeagueUiRules, CountdownWords) {
    EXPECT_EQ(RemainingText(false, false, false, "1d 5h"), "JOIN");
    EXPECT_EQ(RemainingText(false, true, false, "1d 5h"), "1d 5h");
    EXPECT_EQ(RemainingText(true, false, true, "1d 5h"), "Finished");
    EXPECT_EQ(RemainingText(true, false, false, "1d 5h"), "1d 5h");
}

TEST(LeagueUiRules, OrdinalsInEnglishWithoutCatalogue) {
    EXPECT_EQ(Ordinal(1), "1st");
    EXPECT_EQ(Ordinal(2), "2nd");
    EXPECT_EQ(Ordinal(3), "3rd");
    EXPECT_EQ(Ordinal(11), "11th");
    EXPECT_EQ(Ordinal(21), "21st");
    EXPECT_EQ(Ordinal(112), "112th");
}

TEST(LeagueUiRules, TypedNamesAreCutAndCleaned) {
    EXPECT_EQ(CleanUserName("Bob", 16), "Bob");
    EXPECT_EQ(CleanUserName("A very long name indeed", 6), "A very");
    EXPECT_EQ(CleanUserName("Zoë Ñandú", 5), "Zoë Ñ");  // characters, not bytes
    EXPECT_EQ(CleanUserName("two\nlines\t", 16), "twolines");
    EXPECT_EQ(CleanUserName("<b>x</b>", 16), "<b>x</b>");  // kept as typed; the label shows it literally
    EXPECT_EQ(CleanUserName("bad\xC3", 16), "bad");        // a cut character is dropped
}

TEST(LeagueUiRules, TenQuickTapsOpenThePanel) {
    TapCounter taps;
    double t = 100;
    for (int i = 0; i < 9; ++i, t += 0.3) EXPECT_FALSE(taps.Tap(t));
    EXPECT_TRUE(taps.Tap(t));
    EXPECT_EQ(taps.Count(), 0);
    // A pause of half a second starts the count again.
    for (int i = 0; i < 5; ++i, t += 0.3) taps.Tap(t);
    taps.Tap(t + 0.6);
    EXPECT_EQ(taps.Count(), 1);
}

}  // namespace
