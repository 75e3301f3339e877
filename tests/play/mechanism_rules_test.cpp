/*
 * Pins down how a player's digits, switches and clock time are judged against an answer string,
 * and which answer strings are accepted at all. Most tests call free functions on plain values and
 * need no scene. The last one builds a furnace, moves its lever and compares its verdict with the
 * positions of its own nodes.
 */
#include "play/escape/mechanism_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "play/escape/mechanism_systems.h"

namespace play::mechanism {
namespace {

using board::MechanismType;

TEST(MechanismRules, KeypadMatchesExactlyAndCapsItsLength) {
    EXPECT_TRUE(KeypadMatches("0123", "0123"));
    // Codes are compared as text, so a leading zero counts, although both strings are the number
    // 123.
    EXPECT_FALSE(KeypadMatches("0123", "123"));
    EXPECT_EQ(KeypadCapacity(MechanismType::DoorLockSystem), 4);
    EXPECT_EQ(KeypadCapacity(MechanismType::FiveDigitLockSystem), 5);
}

// Digit n stands for index n - 1, so "24" needs exactly indices 1 and 3 on. Repeats collapse
// ("1355" is 1, 3 and 5), and a character that names no switch, like the 0 in "10", spoils the
// match even when the rest fits.
TEST(MechanismRules, SwitchesMatchTheSetOfDigits) {
    struct Case {
        std::array<bool, 6> on;
        const char* answer;
        bool right;
    } cases[] = {
        {{false, true, false, true, false, false}, "24", true},
        {{false, true, false, true, false, true}, "24", false},
        {{}, "24", false},
        {{}, "", true},
        {{true, false, true, false, true, false}, "1355", true},
        {{true, false, false, false, false, false}, "10", false},
        {{true, false, false, false, false, false}, "1a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SwitchesMatch(c.on, c.answer), c.right) << c.answer;
}

TEST(MechanismRules, ClockReadsTwelveHourTimesAndSnapsToFiveMinutes) {
    EXPECT_TRUE(ClockMatches(180, "3:00"));
    EXPECT_TRUE(ClockMatches(180, "15:00"));
    EXPECT_TRUE(ClockMatches(0, "12:00"));
    EXPECT_TRUE(ClockMatches(0, "0:00"));
    EXPECT_FALSE(ClockMatches(0, "noon"));
    // Halves go to the even multiple of five: 7.5 / 5 = 1.5 becomes 2, giving 10, while 2.5 / 5 =
    // 0.5 becomes 0.
    EXPECT_FLOAT_EQ(ClockSnap(7.5f), 10);
    EXPECT_FLOAT_EQ(ClockSnap(2.5f), 0);
    EXPECT_FLOAT_EQ(ClockSnap(118), 120);
    // 270 minutes is 4:30: the hour hand turns half a degree a minute (135), the minute hand six
    // (30 * 6 = 180).
    auto [hour, minute] = ClockHandAngles(270);
    EXPECT_FLOAT_EQ(hour, 135);
    EXPECT_FLOAT_EQ(minute, 180);
}

TEST(MechanismRules, AnswersThatCannotFitTheirMechanismAreRefused) {
    EXPECT_TRUE(IsAnswerWellFormed(MechanismType::DoorLockSystem, "1907"));
    EXPECT_FALSE(IsAnswerWellFormed(MechanismType::DoorLockSystem, "19071"));
    EXPECT_FALSE(IsAnswerWellFormed(MechanismType::FiveDigitLockSystem, "31a15"));
    EXPECT_FALSE(IsAnswerWellFormed(MechanismType::PowerGridSystem, "27"));
    EXPECT_FALSE(IsAnswerWellFormed(MechanismType::PuzzleSystem, "zero"));
    EXPECT_FALSE(IsAnswerWellFormed(MechanismType::ClockSystem, "4.30"));
    EXPECT_TRUE(IsAnswerWellFormed(MechanismType::FurnaceSystem, ""));
}

TEST(MechanismRules, GetScoutNumbersNameScoutCards) {
    // Tag case and padding are ignored, and the set returns the numbers sorted, not in text order.
    EXPECT_EQ(GetScoutNumbers("Look at <U> 12 </U> and <u>3</u>"), (std::set<int>{3, 12}));
    EXPECT_TRUE(GetScoutNumbers("Look at <u>the desk</u>").empty());
    EXPECT_TRUE(GetScoutNumbers("No marks here").empty());
}

TEST(Furnace, TheNeedleCountsAsInsideExactlyWhileItIsDrawnInsideTheBand) {
    FurnaceSystem furnace;
    furnace.Init(nullptr, "", "", "");
    engine::Node* band = furnace.Find("PressureFrame");
    engine::Node* needle = furnace.Find("PressureCursor");
    ASSERT_TRUE(band && needle);
    // Counting in whole steps reaches both ends, 0 and 1, exactly; adding 0.01 repeatedly would
    // drift.
    for (int step = 0; step <= 100; ++step) {
        const float t = static_cast<float>(step) / 100;
        furnace.SetLever(t);
        const float gap = std::abs(needle->GetPosition().y - band->GetPosition().y);
        EXPECT_EQ(furnace.IsCursorInside(), gap <= band->GetSize().y * 0.5f) << "lever at " << t;
    }
}

}  // namespace
}  // namespace play::mechanism
