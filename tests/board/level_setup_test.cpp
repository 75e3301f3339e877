/*
 * Builds levels from small "key: value" text blocks, one per card, and checks what the board makes
 * of them: the grid, roles, rewards, names, exported texts and geometry. Most tests pass the
 * blocks to the fixture's Build and then look cards up by id through At or Card. Two tests also
 * fill SlotCardsData by hand, one of them on a level that is not initialised. An id reads as S,
 * row, hyphen, column, both counted from zero. Tests that expect messages create the ErrorLog
 * before the call that logs.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace board {
namespace {

using BoardSetup = testing::BoardTest;

// The ids reach row 1 and column 2, so the grid is 2 by 3 and three of its six cells are missing.
// The given cards keep their order, and the fillers follow them row by row.
TEST_F(BoardSetup, FillsHolesAfterTheCardsAndPlacesEveryCell) {
    auto& lv = Build({"id: S0-0", "id: S0-2", "id: S1-1"});
    EXPECT_EQ(Ids(lv.GetSlots()), (std::vector<std::string>{"S0-0", "S0-2", "S1-1", "S0-1", "S1-0", "S1-2"}));
    for (const char* id : {"S0-1", "S1-0", "S1-2"}) {
        EXPECT_TRUE(At(id).IsEmptySlot());
        EXPECT_EQ(At(id).GetName(), std::string("EMPTY-") + id);
    }
    EXPECT_EQ(lv.HighestCell(), (Cell{1, 2}));
    const engine::Vec2 step = lv.SlotDistance();
    // S0-0 sits at the origin, and a position is column times step.x and row times step.y.
    EXPECT_EQ(At("S1-2").GetPosition(), (engine::Vec2{step.x * 2, step.y}));
    EXPECT_LT(step.y, 0);  // rows go down the screen
    // In a label the letter comes from the column and the number is the row plus one: S0-2 is
    // column 2, row 0, hence C1.
    EXPECT_EQ(At("S1-1").GetSlotLabel(), "B2");
    EXPECT_EQ(At("S0-2").GetGridLabelText(), "C1");
}

TEST_F(BoardSetup, ReadsRolesStateRewardsAndClueKeys) {
    Build({"id: S0-0\nisOpened: true\ntext: Hello",
           "id: S0-1\nisCriminal: TRUE\nisLiar: true\nreward: {\"type\": "
           "\"Coin\", \"int\": 5}",
           "id: S10-3\nscoutNumber: 0\nisScoutWinCard: true\nmechanismType: ClockSystem\nreward: 5 coins"});
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Opened);
    EXPECT_EQ(At("S0-0").GetClueText(), "Hello");  // shown right after initialisation
    EXPECT_EQ(At("S0-1").GetState(), SlotState::Closed);
    EXPECT_TRUE(At("S0-1").IsCriminal());
    EXPECT_TRUE(Card("S0-1").HasLiarLook());
    EXPECT_EQ(At("S0-1").OpenReward(), game::GameItem(game::GameItemType::Coin, 5));
    // The key is the lower-cased level name and id with the hyphen turned into an underscore. It
    // exists even when the card has no text.
    EXPECT_EQ(At("S0-1").RawL10NString().Key, "Levels/level12.s0_1");
    EXPECT_EQ(At("S0-1").RawL10NString().Value, "");
    EXPECT_EQ(At("S10-3").RawL10NString().Key, "Levels/level12.s10_3");
    // Zero counts as a number here. Without scoutNumber the label of column 3, row 10 would be
    // D11.
    EXPECT_EQ(At("S10-3").GetGridLabelText(), "0");  // numbered cards show their number
    EXPECT_EQ(At("S10-3").Mechanism(), MechanismType::ClockSystem);
    EXPECT_EQ(At("S10-3").OpenReward().ItemType, game::GameItemType::None);  // not a JSON object
}

// Each of the five bad blocks has one fault: no id, a bad bool, a bad number, a row out of range,
// or a mechanism name in the wrong case. One unreadable value drops the whole card.
TEST_F(BoardSetup, BadCardsAreLoggedAndLeftOut) {
    testing::ErrorLog log;
    auto& lv = Build({"id: S0-0", "text: no id", "id: S0-1\nisCriminal: maybe", "id: S0-9\nscoutNumber: x",
                      "id: S200-1", "id: S1-1\nmechanismType: clock", "id: S1-0"},
                     {}, "Level7");
    EXPECT_EQ(Ids(lv.GetNonEmptySlots()), (std::vector<std::string>{"S0-0", "S1-0"}));
    // S0-0 and S1-0 span two rows and one column, and both cells are taken. Had S0-9 counted, the
    // grid would reach column 9.
    EXPECT_EQ(lv.GetSlots().size(), 2u);  // the grid shrank to the good cards: no fillers
    EXPECT_TRUE(log.Contains("no id [Level7"));
    EXPECT_TRUE(log.Contains("isCriminal 'maybe' [Level7 S0-1]"));
    EXPECT_TRUE(log.Contains("unreadable id 'S200-1' [Level7 S200-1]"));
    EXPECT_TRUE(log.Contains("mechanismType 'clock'"));
    EXPECT_EQ(lv.HighestCell(), (Cell{1, 0}));
}

// A duplicate is reported but not removed: both cards stay on the board, and lookup by id gives
// the earlier one.
TEST_F(BoardSetup, DuplicatedIdsAreLoggedAndTheFirstIsFound) {
    testing::ErrorLog log;
    auto& lv = Build({"id: S0-0\ntext: first", "id: S0-0\ntext: second"});
    EXPECT_TRUE(log.Contains("S0-0 is duplicated! [Level12]"));
    EXPECT_EQ(lv.GetSlot("S0-0")->RawL10NString().Value, "first");
    EXPECT_EQ(lv.GetNonEmptySlots().size(), 2u);
}

// The card's own id is appended after the listed ones. N1-1 stands for the cards around cell 1-1,
// diagonals included, and cells beyond the board's edge add nothing.
TEST_F(BoardSetup, AnswersAlwaysHoldTheCardItself) {
    Build({"id: S0-0\nanswer: S0-1", "id: S0-1", "id: S1-0\nanswer: S1-1, S0-0", "id: S1-1\nanswer: N1-1"});
    EXPECT_EQ(Ids(At("S0-0").AnswerSlots()), (std::vector<std::string>{"S0-1", "S0-0"}));
    EXPECT_EQ(Ids(At("S0-1").AnswerSlots()), std::vector<std::string>{"S0-1"});
    EXPECT_EQ(Ids(At("S1-1").AnswerSlots()), (std::vector<std::string>{"S0-0", "S0-1", "S1-0", "S1-1"}));
}

TEST_F(BoardSetup, DrawsNamesByGenderNeverRepeatingFixedOnes) {
    level = std::make_unique<LevelCard>("Level1", Content());
    // The second field is the data text, the third and fourth are the fixed names before and after
    // opening, and the fifth is the portrait configuration.
    level->SlotCardsData = {{"", "id: S0-0", "", "", "woman_a", ""},
                            {"", "id: S0-1", "", "", "woman_b", ""},
                            {"", "id: S0-2", "Fay", "Madame F", "woman_a", ""},
                            {"", "id: S1-0", "", "", "man_a", ""},
                            {"", "id: S1-1", "", "", "", ""}};
    level->Initialize();
    const std::vector<std::string> female = {"Fay", "Gem", "Hal", "Ivy", "Joy"};
    // Which name lands on which card is left open; only the pool, the difference between the two
    // and the absence of the fixed name are checked.
    for (const char* id : {"S0-0", "S0-1"}) {
        const auto& name = Card(id).GetPersonName();
        EXPECT_NE(name, "Fay");
        EXPECT_NE(std::find(female.begin(), female.end(), name), female.end()) << name;
    }
    EXPECT_NE(Card("S0-0").GetPersonName(), Card("S0-1").GetPersonName());
    EXPECT_EQ(Card("S0-2").GetPersonName(), "Fay");
    EXPECT_EQ(Card("S1-1").GetPersonName(), "");  // no person, no name
    EXPECT_EQ(Card("S1-1").PersonGender(), Gender::None);
    Open("S0-2");
    EXPECT_EQ(Card("S0-2").GetPersonName(), "Madame F");  // the fixed opened name
}

TEST_F(BoardSetup, ExportsClueTextsAndFillsLevelWideData) {
    auto& lv = Build({"id: S0-0\ntext: Hello", "id: S0-1", "id: S1-2\ntext: {S0-0} waves"});
    // One line per card that has text: key, tab, raw text. S0-1 is skipped, and the {S0-0}
    // placeholder is exported unexpanded.
    EXPECT_EQ(lv.GetLevelRawtexts(), "level12.s0_0\tHello\nlevel12.s1_2\t{S0-0} waves\n");
    LevelCard records("Level5", Content());
    records.SlotCardsData = {{"", "id: S10-3\ntext: Far", "", "", "", ""}, {"", "id: S0-0", "", "", "", ""}};
    // This level was never initialised, so the export has to work from the records alone.
    EXPECT_EQ(records.GetLevelRawtexts(), "level5.s10_3\tFar\n");

    testing::ErrorLog log;
    // The grid has six cells, but the three fillers do not count as slots here, so two blocks are
    // compared with three cards.
    lv.SetSlotsDataString("id: S0-0\nisOpened: true\nid: S0-1");
    lv.FillSlotsData();  // three cards, two blocks: nothing assigned
    EXPECT_TRUE(log.Contains("Mismatch count! data count is 2, slot count is 3, Data:\n1----------------------------"));
    // A partial assignment would have put isOpened into this text.
    EXPECT_EQ(At("S0-0").DataString(), "id: S0-0\ntext: Hello");
}

TEST_F(BoardSetup, BoardGeometryFollowsTheHighestCell) {
    auto& lv = Build({"id: S0-0", "id: S2-3"});
    const engine::Vec2 card = lv.GetSlotSize();
    const engine::Vec2 step = lv.SlotDistance();
    const engine::Vec2 size = lv.GetLevelSize();
    // Three column steps lie between the first and last card, plus one card width for the two
    // outer halves. The height subtracts because step.y is negative.
    EXPECT_FLOAT_EQ(size.x, card.x + step.x * 3 / 100);
    EXPECT_FLOAT_EQ(size.y, card.y - step.y * 2 / 100);
    // The first card is centred on x = 0, so the board's middle is half the distance between the
    // outer card centres.
    EXPECT_FLOAT_EQ(lv.GetLevelCenterPos().x, (size.x - card.x) / 2);
}

}  // namespace
}  // namespace board
