/*
 * Tests the text parsing beneath the board: level-wide text is split into card blocks, a block
 * into a map of keys and values, and single values into typed ones. Bad lines are logged and
 * skipped while the rest of the block is kept. Bad values come back as nullopt, so the caller can
 * tell them from a real false or zero.
 */
#include "board/slot_data.h"

#include <gtest/gtest.h>

#include "board_fixture.h"

namespace board {
namespace {

using testing::ErrorLog;

// The input mixes all three line endings and is wrapped in quotes, which must not end up in the
// first key or the last value. Keys are case-sensitive, so Answer is unknown even though answer is
// a field.
TEST(SlotData, ParsesLinesKeysAndValues) {
    ErrorLog log;
    const auto map = LevelSlotUtil::ParseSlotDataMap(
        "\"id: S1-0\r\ntext: The baker: lies about S1-0\rtext:\n\n~answer: S0-0\nreward: {\"type\": \"Coin\", "
        "\"int\": 5}\nreward: x\nAnswer: S0-0\nno colon here\nisOpened:\"");
    EXPECT_EQ(map.at("id"), "S1-0");
    EXPECT_EQ(map.at("text"), "The baker: lies about S1-0");          // later colons belong to the value
    EXPECT_EQ(map.count("answer"), 0u);                               // commented out, silently
    EXPECT_EQ(map.at("reward"), "{\"type\": \"Coin\", \"int\": 5}");  // the first of two stays
    ASSERT_EQ(map.count("isOpened"), 1u);                             // a key with an empty value is present
    EXPECT_EQ(map.at("isOpened"), "");
    EXPECT_TRUE(log.Contains("Duplicate key found: text"));
    EXPECT_TRUE(log.Contains("Duplicate key found: reward"));
    EXPECT_TRUE(log.Contains("Unknown field found: Answer"));
    EXPECT_TRUE(log.Contains("Line split error found: no colon here"));
    EXPECT_FALSE(log.Contains("~answer"));
}

TEST(SlotData, BlankTextLogsNoData) {
    ErrorLog log;
    // The second argument appears only in the message, where it tells which card the text belonged
    // to.
    EXPECT_TRUE(LevelSlotUtil::ParseSlotDataMap("\n \r\n\n", "Level1 S0-0").empty());
    EXPECT_TRUE(log.Contains("No data found! [Level1 S0-0]"));
}

TEST(SlotData, SplitsLevelWideTextIntoBlocks) {
    const auto blocks =
        LevelSlotUtil::SplitSlotsDataString("id: S0-0\nisOpened: true\nid: S0-1\ntext: The baker is honest");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0], "id: S0-0\nisOpened: true");
    EXPECT_EQ(blocks[1], "id: S0-1\ntext: The baker is honest");
    // Text ahead of the first id forms a block of its own, and it gets the "id: S" marker in front
    // like the other blocks.
    EXPECT_EQ(LevelSlotUtil::SplitSlotsDataString("note: x\nid: S0-0").front(), "id: Snote: x");
}

// Bools ignore case and surrounding spaces. An integer may have a sign but must fill the whole
// string and fit an int, which 99999999999 does not. Mechanism names must match exactly.
TEST(SlotData, ReadsTypedValuesStrictly) {
    EXPECT_EQ(LevelSlotUtil::ParseBool(" TRUE "), true);
    EXPECT_EQ(LevelSlotUtil::ParseBool("False"), false);
    EXPECT_EQ(LevelSlotUtil::ParseBool("yes"), std::nullopt);
    EXPECT_EQ(LevelSlotUtil::ParseInt("-3"), -3);
    EXPECT_EQ(LevelSlotUtil::ParseInt("+7"), 7);
    EXPECT_EQ(LevelSlotUtil::ParseInt("7x"), std::nullopt);
    EXPECT_EQ(LevelSlotUtil::ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(ParseMechanismType("ClockSystem"), MechanismType::ClockSystem);
    EXPECT_EQ(ParseMechanismType("clocksystem"), std::nullopt);

    struct Case {
        const char* id;
        std::optional<Cell> cell;
    };
    // The leading S is optional, but both numbers and the hyphen are required. Row 10 is accepted
    // while row 100 is out of range.
    for (const Case& c : {Case{"S1-2", Cell{1, 2}}, Case{"S10-3", Cell{10, 3}}, Case{"1-2", Cell{1, 2}},
                          Case{"S12", std::nullopt}, Case{"S-1", std::nullopt}, Case{"Sx-y", std::nullopt},
                          Case{"S100-0", std::nullopt}, Case{"S0-99999999999", std::nullopt}})
        EXPECT_EQ(LevelSlotUtil::ParseSlotId(c.id), c.cell) << c.id;
}

}  // namespace
}  // namespace board
