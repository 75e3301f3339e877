/*
 * Checks what a card says once it is opened: its own clue with the variables filled in, or a line
 * from the template lists. Most tests build a board, open cards in a chosen order and read the
 * clue text, and that order matters because the last closed card is treated differently. The rest
 * call the template search and the line breaker directly, without a board.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/views/slot_clue_formatter.h"
#include "board_fixture.h"
#include "engine/random.h"

namespace board {
namespace {

using Clues = testing::BoardTest;

TEST_F(Clues, OwnClueVariablesNameCardsLabelsAndLives) {
    Build({"id: S0-0\ntext: {SLOT} is lying\nanswer: S1-2",
           "id: S0-1\ntext: {S0-0:label} or {s0-0} has "
           "{LEVEL:MAX_LIFE}\nanswer: S0-0",
           "id: S0-2\ntext: {S9-9} and {S1-2:SCOUT} and {OTHER}", "id: S1-2\nscoutNumber: 4"});
    Open("S0-0");
    // {SLOT} stands for the card in the answer, S1-2, and not for the one speaking.
    EXPECT_EQ(At("S0-0").GetClueText(), "<u>" + Card("S1-2").GetPersonName() + "</u> is lying");
    Open("S0-1");
    // Suffixes in any case; a lower-case id is no variable.
    EXPECT_EQ(At("S0-1").GetClueText(), "<u>A1</u> or {s0-0} has 3");
    Open("S0-2");
    // An id that is not on the board gives empty underlined text, while an unknown variable stays
    // as written.
    EXPECT_EQ(At("S0-2").GetClueText(), "<u></u> and <u>4</u> and {OTHER}");
    // The two marks go around the outside of the underline tags.
    EXPECT_EQ(level->FormatClueText("{S0-0}", "[", "]"), "[<u>" + Card("S0-0").GetPersonName() + "</u>]");
}

TEST_F(Clues, CardsWithoutAClueTakeTemplatesByRoleAndChoice) {
    // The role is looked at first: a criminal takes a criminal line, and an innocent takes one by
    // whether the choice was right. S1-0 is kept for the end, so that the others are not the last
    // closed card.
    Build({"id: S0-0\nisCriminal: true", "id: S0-1", "id: S0-2", "id: S1-0\ntext: mine"});
    Open("S0-0");
    EXPECT_EQ(At("S0-0").GetClueText(), "I did it.");
    EXPECT_EQ(At("S0-0").RawL10NString().Key, "Templates/criminal_1");
    Open("S0-1", true);
    EXPECT_EQ(At("S0-1").GetClueText(), "Thanks for trusting me.");
    Open("S0-2", false);
    EXPECT_EQ(At("S0-2").GetClueText(), "How rude.");
    // The last closed card always shows a template, even with a clue of its own.
    Open("S1-0");
    EXPECT_EQ(At("S1-0").GetClueText(), "Last one standing.");
}

TEST_F(Clues, NoTwoCardsOnABoardSayTheSameLineWhileTheListHasOneLeft) {
    templates.MidInnocentCorrectTemplates = {{"Templates/right_1", "Thanks for trusting me."},
                                             {"Templates/right_2", "Told you."},
                                             {"Templates/right_3", "Phew."}};
    templates.CriminalTemplates = {{"Templates/criminal_1", "I did it."}, {"Templates/criminal_2", "Fine."}};
    // Several seeds, since one lucky draw proves nothing.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Seeded before Build, so setup and the later draws both repeat for a given seed.
        engine::random::Seed(seed);
        // S2-0 stays closed throughout. Without it, S1-2 would be the last closed card and would
        // take its line from another list.
        Build({"id: S0-0", "id: S0-1", "id: S0-2", "id: S1-0\nisCriminal: true", "id: S1-1\nisCriminal: true",
               "id: S1-2\nisCriminal: true", "id: S2-0"});
        for (const char* id : {"S0-0", "S0-1", "S0-2", "S1-0", "S1-1", "S1-2"}) Open(id);
        std::set<std::string> innocents{At("S0-0").GetClueText(), At("S0-1").GetClueText(), At("S0-2").GetClueText()};
        // Three innocents share a list of three lines, so a set of three means that every line was
        // used once.
        EXPECT_EQ(innocents.size(), 3u) << "seed " << seed;
        // A third criminal with two lines in the list repeats one, but says something.
        EXPECT_NE(At("S1-0").GetClueText(), At("S1-1").GetClueText()) << "seed " << seed;
        EXPECT_FALSE(At("S1-2").GetClueText().empty());
    }
}

TEST_F(Clues, LastCardKeepsItsClueWhenTheLevelDoesNotForceTemplates) {
    // Built by hand because Build initialises at once, and the flag must be set before that. The
    // single card is also the last one.
    level = std::make_unique<LevelCard>("L", Content());
    level->IsLastSlotForceTemplate = false;
    level->SlotCardsData = {{"", "id: S0-0\ntext: mine", "", "", "man_a", ""}};
    level->Initialize();
    Open("S0-0");
    EXPECT_EQ(At("S0-0").GetClueText(), "mine");
}

TEST_F(Clues, ACriminalsOwnClueWithoutAnswersWaitsForTheWholeBoard) {
    // The clue names no cards that could settle it, so the card stays Opened until every card is
    // open.
    Build({"id: S0-0\nisCriminal: true\ntext: I know things", "id: S0-1", "id: S1-1"});
    Open("S0-0");
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Opened);
    Open("S0-1");
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Opened);  // S1-1 is still closed
    Open("S1-1");
    EXPECT_EQ(At("S0-0").GetState(), SlotState::Cleared);
}

TEST_F(Clues, TemplateSearchIgnoresBracedParts) {
    EXPECT_EQ(templates.GetL10NString("Templates/criminal_1")->Value, "I did it.");
    // The stored line is "{SLOT} looked guilty."; the braces hold different text, yet the two
    // match. The search takes a key or a line's wording.
    EXPECT_EQ(templates.GetL10NString("{S1-1} looked guilty.")->Key, "Templates/wc_1");
    EXPECT_FALSE(templates.GetL10NString("Templates/offer_1"));  // offers are not searched
    EXPECT_FALSE(templates.GetL10NString("Levels/level1.s0_0"));
    // An empty list gives an empty entry, not an error.
    EXPECT_TRUE(LevelTemplateTextRepo::GetRandomL10N({}).IsEmpty());
}

}  // namespace
}  // namespace board

namespace board {
namespace {

TEST(ClueFormatter, BreaksLinesGreedilyAndGivesWideWordsTheirOwnLine) {
    // One unit per character: lines of at most 10.
    auto measure = [](const std::string& s) { return static_cast<float>(s.size()); };
    // "Ada is in" takes 9 units and adding " row" would make 13, so the line breaks there. The
    // last line ends with a break too.
    EXPECT_EQ(SlotClueFormatter::BreakLines("Ada is in row two", 10, measure), "Ada is in\nrow two\n");
    // The word is 15 units wide, over the limit. The line before it is closed even though it is
    // empty, which gives the leading break.
    EXPECT_EQ(SlotClueFormatter::BreakLines("Extraordinarily late", 10, measure), "\nExtraordinarily\nlate\n");
    // Runs of spaces shrink to one.
    EXPECT_EQ(SlotClueFormatter::BreakLines("a  b", 10, measure), "a b\n");
}

}  // namespace
}  // namespace board
