/*
 * Checks how answer patterns turn into lists of cards on a 3 by 3 board. The patterns go straight
 * to the level's GetAnswerSlots and the resulting ids are compared in order. The last test builds
 * a board with holes instead and reads the answers through its cards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "board_fixture.h"

namespace board {
namespace {

class AnswerSyntax : public testing::BoardTest {
protected:
    void SetUp() override {
        std::vector<std::string> data;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) data.push_back("id: S" + std::to_string(r) + "-" + std::to_string(c));
        Build(data);
    }
    // The two 2s match the highest row and column index of the board that SetUp builds.
    std::vector<std::string> Answer(const std::string& value) { return Ids(level->GetAnswerSlots(value, 2, 2)); }
};

TEST_F(AnswerSyntax, PatternsNameCardsInOrder) {
    using V = std::vector<std::string>;
    struct Case {
        std::string value;
        V cards;
    };
    // Rows come before columns, and either may be a range: "0..1-1..2" is rows 0 to 1 by columns 1
    // to 2. N gives the neighbours without the card itself, eight in the middle and three in a
    // corner. Repeats count once, and a backwards range names nothing.
    const Case cases[] = {
        {"S0-1, S2-2", {"S0-1", "S2-2"}},
        {"*-0", {"S0-0", "S1-0", "S2-0"}},
        {"1-*", {"S1-0", "S1-1", "S1-2"}},
        {"0..1-1..2", {"S0-1", "S0-2", "S1-1", "S1-2"}},
        {"S0..S1-1", {"S0-1", "S1-1"}},
        {"N1-1", {"S0-0", "S0-1", "S0-2", "S1-0", "S1-2", "S2-0", "S2-1", "S2-2"}},
        {"n0-0", {"S0-1", "S1-0", "S1-1"}},
        {"S0-0, S0-0", {"S0-0"}},
        {"S5-5", {}},
        {"2..0-1", {}},
        {"", {}},
        {" , ,S2-0", {"S2-0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Answer(c.value), c.cards) << c.value;
}

TEST_F(AnswerSyntax, UnreadablePatternsAreLoggedAndLeftOut) {
    testing::ErrorLog log;
    EXPECT_EQ(Answer("S1, 1..-0, X-1, N0-Y, S0-0"), std::vector<std::string>{"S0-0"});
    EXPECT_TRUE(log.Contains("Answer pattern left out: 'S1'"));
    EXPECT_TRUE(log.Contains("Answer pattern left out: '1..-0'"));
    EXPECT_TRUE(log.Contains("Answer pattern left out: 'X-1'"));
    EXPECT_TRUE(log.Contains("Answer pattern left out: 'N0-Y'"));
}

TEST_F(AnswerSyntax, HugeRangesCostNoTime) {
    const auto start = std::chrono::steady_clock::now();
    // The range must be cut to the board before it is walked: going through 2147483648 rows would
    // break the time limit.
    EXPECT_EQ(Answer("0..2147483647-0..2147483647").size(), 9u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(AnswerSyntax, EmptyCellsAreNeverAnswers) {
    // S0-1, S1-1 and S1-2 have no card. S0-0 names two of those holes, so it falls back to itself
    // as the answer.
    Build({"id: S0-0\nanswer: S0-1, S1-1", "id: S0-2\nanswer: *-*", "id: S1-0"});
    EXPECT_EQ(Ids(At("S0-0").AnswerSlots()), std::vector<std::string>{"S0-0"});  // only Empty cells named
    EXPECT_EQ(Ids(At("S0-2").AnswerSlots()), (std::vector<std::string>{"S0-0", "S0-2", "S1-0"}));
}

}  // namespace
}  // namespace board
