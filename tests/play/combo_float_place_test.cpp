// Where the rising combo text stands: clear of the board, inside the screen
// and of the views beside the board, shrinking into a narrow band.
#include <gtest/gtest.h>

#include "play/views/combo_float_place.h"

namespace play {
namespace {

constexpr engine::Vec2 Size{300, 180};
constexpr float Rise = 50, MinScale = 0.6f;

// A 1080 x 1920 screen (Y up), the controls' top at 300, the top bar's
// bottom at 1660, and a board between `bottom` and `top`.
ComboFloatRoom Room(float bottom, float top) {
    ComboFloatRoom room;
    room.screen = {0, 0, 1080, 1920};
    room.board = {20, bottom, 1040, top - bottom};
    room.lowerEdge = 300;
    room.upperEdge = 1660;
    return room;
}

bool Clear(const ComboFloatPlace& p, const engine::Rect& r) {
    const engine::Vec2 half{Size.x * p.scale / 2, Size.y * p.scale / 2};
    const engine::Rect path{p.centre.x - half.x, p.centre.y - half.y, half.x * 2, half.y * 2 + Rise};
    return !path.Overlaps(r);
}

TEST(ComboFloatPlace, TakesTheBandUnderTheBoardOverTheCardsColumn) {
    const ComboFloatRoom room = Room(700, 1500);
    const ComboFloatPlace p = PlaceComboFloat(room, 900, Size, Rise, MinScale);
    EXPECT_FLOAT_EQ(p.scale, 1);
    EXPECT_FLOAT_EQ(p.centre.x, 900);
    EXPECT_TRUE(Clear(p, room.board));
    EXPECT_GE(p.centre.y - Size.y / 2, room.lowerEdge);
}

TEST(ComboFloatPlace, FallsBackToTheBandOverABoardThatFillsTheBottom) {
    // Under the board: 80 pixels; over it: 260.
    const ComboFloatRoom room = Room(380, 1400);
    const ComboFloatPlace p = PlaceComboFloat(room, 100, Size, Rise, MinScale);
    EXPECT_GT(p.centre.y, room.board.y + room.board.h);
    EXPECT_TRUE(Clear(p, room.board));
    EXPECT_LE(p.centre.y + Size.y * p.scale / 2 + Rise, room.upperEdge);
    // Kept whole on the screen beside its edge.
    EXPECT_GE(p.centre.x - Size.x * p.scale / 2, 0);
}

TEST(ComboFloatPlace, ShrinksIntoANarrowBandAndMovesOffAViewInIt) {
    ComboFloatRoom room = Room(520, 1560);
    // The witness at the left of the band under the board.
    room.obstacles.push_back({0, 320, 200, 200});
    const ComboFloatPlace p = PlaceComboFloat(room, 100, Size, Rise, MinScale);
    EXPECT_LT(p.scale, 1);
    EXPECT_GE(p.scale, MinScale);
    EXPECT_TRUE(Clear(p, room.board));
    EXPECT_TRUE(Clear(p, room.obstacles[0]));
}

}  // namespace
}  // namespace play
