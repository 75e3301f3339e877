#pragma once
// How a node sits in its parent's rectangle. Anchors and pivot are fractions
// of the parent (0,0 = lower left, Y up); `position` is the pivot's offset from
// the anchor point and `size` adds to the anchored span (negative shrinks it).
#include "engine/math.h"

namespace engine {

struct Layout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
};

/// Helpers that read like the designer's intent. Offsets are in the parent's
/// units, measured inward from the named edge or corner; Y still grows upward
/// in `position`, but TopLeft's `offset.y` counts downward from the top edge.
Layout Fill(float inset = 0);
Layout Fill(float left, float top, float right, float bottom);
Layout Center(Vec2 offset, Vec2 size);
Layout Center(Vec2 size);
Layout TopLeft(Vec2 offset, Vec2 size);
Layout TopRight(Vec2 offset, Vec2 size);
Layout BottomLeft(Vec2 offset, Vec2 size);
Layout BottomRight(Vec2 offset, Vec2 size);
Layout Top(float offset, Vec2 size);     ///< centred horizontally, `offset` below the top
Layout Bottom(float offset, Vec2 size);  ///< centred horizontally, `offset` above the bottom
Layout Left(float offset, Vec2 size);    ///< centred vertically
Layout Right(float offset, Vec2 size);
/// Full width, fixed height, `offset` below the top / above the bottom.
Layout TopStrip(float offset, float height, float sideInset = 0);
Layout BottomStrip(float offset, float height, float sideInset = 0);
/// A point in world units (for nodes outside any rectangle, such as cards on the board).
Layout At(Vec2 position, Vec2 size = {1, 1});

}  // namespace engine
