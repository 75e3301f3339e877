#pragma once
// Where the rising "3X COMBO" text stands: in a band of the screen where it
// covers no name, clue or counter.
#include <vector>

#include "engine/math.h"

namespace play {

/// Room the float may take, all in one Y-up space: the board's bounds, the
/// band between the board and the controls under it (from `lowerEdge`, the
/// controls' top, up to the board), the band over the board (up to
/// `upperEdge`, the top bar's bottom), the screen, and the views that may lie
/// in those bands (the witness, the boosters).
struct ComboFloatRoom {
    engine::Rect board;
    float lowerEdge = 0, upperEdge = 0;
    engine::Rect screen;
    std::vector<engine::Rect> obstacles;
};

/// The float's centre as it starts to rise and the scale it is drawn at.
struct ComboFloatPlace {
    engine::Vec2 centre;
    float scale = 1;
};

/// The float, of `size`, rises `rise` from where it starts. It takes the band
/// under the board when it fits there (shrunk to no less than `minScale`),
/// else the band over it, else the taller of the two; across, it stands over
/// the card's column (`cardX`), kept on screen, and moves to the middle of
/// the screen when a view in its band would lie under it.
ComboFloatPlace PlaceComboFloat(const ComboFloatRoom& room, float cardX, engine::Vec2 size, float rise, float minScale);

}  // namespace play
