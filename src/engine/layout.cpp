/*
 * Turns inward offsets into Layout values. Edge, corner and centre helpers go through Make, which
 * uses one point as both anchors and pivot, so an offset runs between matching points of parent
 * and node. Fill and the strips spread the anchors instead, so their size is added to the parent's
 * span.
 */
#include "engine/layout.h"

namespace engine {

namespace {
Layout Make(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, anchor, position, size}; }
}  // namespace

Layout Fill(float inset) { return Fill(inset, inset, inset, inset); }

// Fill(10, 20, 30, 40) gives position (-10, 10) and size (-40, -60): in a parent 200 wide the node
// runs from 10 to 170.
Layout Fill(float left, float top, float right, float bottom) {
    // The pivot stays in the middle, so the offset is half the difference of
    // the opposite insets.
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(top + bottom)}};
}

Layout Center(Vec2 offset, Vec2 size) { return Make({0.5f, 0.5f}, offset, size); }
Layout Center(Vec2 size) { return Make({0.5f, 0.5f}, {}, size); }
Layout TopLeft(Vec2 offset, Vec2 size) { return Make({0, 1}, {offset.x, -offset.y}, size); }
Layout TopRight(Vec2 offset, Vec2 size) { return Make({1, 1}, {-offset.x, -offset.y}, size); }
Layout BottomLeft(Vec2 offset, Vec2 size) { return Make({0, 0}, {offset.x, offset.y}, size); }
Layout BottomRight(Vec2 offset, Vec2 size) { return Make({1, 0}, {-offset.x, offset.y}, size); }
Layout Top(float offset, Vec2 size) { return Make({0.5f, 1}, {0, -offset}, size); }
Layout Bottom(float offset, Vec2 size) { return Make({0.5f, 0}, {0, offset}, size); }
Layout Left(float offset, Vec2 size) { return Make({0, 0.5f}, {offset, 0}, size); }
Layout Right(float offset, Vec2 size) { return Make({1, 0.5f}, {-offset, 0}, size); }

// The inset comes off both sides: 20 in a parent 400 wide leaves a strip of 360.
Layout TopStrip(float offset, float height, float sideInset) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {-2 * sideInset, height}};
}

Layout BottomStrip(float offset, float height, float sideInset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {-2 * sideInset, height}};
}

Layout At(Vec2 position, Vec2 size) { return Make({0.5f, 0.5f}, position, size); }

}  // namespace engine
