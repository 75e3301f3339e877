// Rectangle math: anchors, pivot, stretch, scale, rotation, turn, re-parenting.
#include <gtest/gtest.h>

#include "engine/layout.h"
#include "engine/node.h"

namespace {

using engine::Layout;
using engine::Node;
using engine::Rect;
using engine::Vec2;

// Positions pass through float sums and rotations, so they are compared within a thousandth of a
// unit.
void ExpectNear(Vec2 got, Vec2 want, const char* what = "") {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

void ExpectRect(Rect got, Rect want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

// Rectangles are given by their lower left corner with y upward. For the top left case, x = -540 +
// 30 = -510 and y = 960 - 40 - 88 = 832.
struct RectCase {
    const char* name;
    Layout layout;
    Rect world;  // in the parent's space: the parent is 1080 x 1920 about the origin
};

// Offsets count inward from the named edge. The uneven fill takes left, top, right and bottom in
// that order: x = -540 + 10, y = -960 + 200, width 1080 - 10 - 30 = 1040, height 1920 - 100 - 200
// = 1620.
TEST(Layout, HelpersPlaceRectanglesInTheirParent) {
    const RectCase cases[] = {
        {"top left", engine::TopLeft({30, 40}, {260, 88}), {-510, 832, 260, 88}},
        {"top right", engine::TopRight({30, 40}, {260, 88}), {250, 832, 260, 88}},
        {"bottom left", engine::BottomLeft({10, 20}, {100, 50}), {-530, -940, 100, 50}},
        {"bottom right", engine::BottomRight({10, 20}, {100, 50}), {430, -940, 100, 50}},
        {"centre", engine::Center({5, -5}, {100, 50}), {-45, -30, 100, 50}},
        {"top", engine::Top(100, {200, 80}), {-100, 780, 200, 80}},
        {"bottom", engine::Bottom(100, {200, 80}), {-100, -860, 200, 80}},
        {"left", engine::Left(10, {100, 100}), {-530, -50, 100, 100}},
        {"right", engine::Right(10, {100, 100}), {430, -50, 100, 100}},
        {"fill", engine::Fill(), {-540, -960, 1080, 1920}},
        {"fill inset", engine::Fill(20), {-520, -940, 1040, 1880}},
        {"fill uneven", engine::Fill(10, 100, 30, 200), {-530, -760, 1040, 1620}},
        {"top strip", engine::TopStrip(50, 160, 20), {-520, 750, 1040, 160}},
        {"bottom strip", engine::BottomStrip(0, 200), {-540, -960, 1080, 200}},
    };
    Node parent("parent", engine::Center({1080, 1920}));
    for (const auto& c : cases) {
        Node& child = parent.Add<Node>(c.name, c.layout);
        ExpectRect(child.GetWorldRect(), c.world, c.name);
    }
}

TEST(Layout, StretchFollowsTheParentAndNegativeSizeHitsNothing) {
    Node parent("parent", engine::Center({400, 300}));
    // Anchored to both sides, the width is the parent's plus the size delta: 400 - 40 = 360. The
    // height has a single anchor line, so its delta of 60 is the height itself.
    Node& band = parent.Add<Node>("band", Layout{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 60}});
    ExpectNear(band.GetSize(), {360, 60});
    parent.SetSizeDelta({200, 300});
    ExpectNear(band.GetSize(), {160, 60});
    // Insets of 250 on each side of a 200 x 300 parent leave 200 - 500 = -300 by 300 - 500 = -200.
    // Such a size is kept, not clamped to zero, so the hit test has to refuse it.
    Node& squeezed = parent.Add<Node>("squeezed", engine::Fill(250));
    ExpectNear(squeezed.GetSize(), {-300, -200});
    EXPECT_FALSE(squeezed.HitTest({0, 0}));
}

TEST(Layout, PivotMovesTheRectangleAroundThePosition) {
    Node parent("parent", engine::Center({1000, 1000}));
    Node& n = parent.Add<Node>("n", engine::Center({100, 50}));
    // Changing the pivot leaves the position where it is and moves the rectangle: its lower left
    // corner now lies on the parent's centre.
    n.SetPivot({0, 0});
    ExpectRect(n.GetWorldRect(), {0, 0, 100, 50}, "pivot at the lower left");
    n.SetPivot({1, 1});
    ExpectRect(n.GetWorldRect(), {-100, -50, 100, 50}, "pivot at the upper right");
    // The pivot is where the anchored position is measured: with split anchors
    // it sits between them by the pivot's fraction.
    n.SetAnchors({0, 0}, {1, 0});
    n.SetPivot({0.25f, 0});
    n.SetSizeDelta({-200, 50});
    ExpectNear(n.GetLocalPosition(), {-500 + 0.25f * 1000, -500});
    // The width is 1000 - 200 = 800 and the pivot lies at x = -250, so the left edge is -250 -
    // 0.25 * 800 = -450.
    ExpectRect(n.GetWorldRect(), {-450, -500, 800, 50}, "stretched with a pivot");
}

// Scale applies before rotation, and rotation before the offset: the child's {10, 0} becomes {20,
// 0}, then {0, 20}, then {100, 20} in the world.
TEST(Layout, NestedScaleRotationAndTurn) {
    Node root("root", engine::At({100, 0}, {0, 0}));
    root.SetScale(2);
    root.SetRotation(90);
    Node& child = root.Add<Node>("child", engine::At({10, 0}, {4, 2}));
    ExpectNear(child.GetWorldPosition(), {100, 20});
    ExpectNear(child.LocalToWorld({1, 0}), {100, 22});
    ExpectNear(child.WorldToLocal({100, 22}), {1, 0});
    Rect r = child.GetWorldRect();
    EXPECT_NEAR(r.w, 4, 1e-3);  // a turned 4 x 2 rectangle, twice as large
    EXPECT_NEAR(r.h, 8, 1e-3);
    Node card("card", engine::At({0, 0}, {2, 3}));
    card.SetTurn(60);
    // A turn narrows the width by its cosine: 2 * cos 60 = 1.
    EXPECT_NEAR(card.GetWorldRect().w, 1, 1e-4);
    card.SetTurn(90);
    // Compared exactly: the cosine of 90 degrees computed in floats is not quite zero, so a card
    // seen edge-on needs an exact zero.
    EXPECT_EQ(card.GetWorldMatrix().Determinant(), 0);  // edge-on
    card.SetTurn(180);
    EXPECT_NEAR(card.LocalToWorld({1, 0}).x, -1, 1e-4);  // showing its back
}

TEST(Layout, ReparentingKeepsTheWorldPlacement) {
    Node world("world", engine::At({0, 0}, {0, 0}));
    Node& a = world.Add<Node>("a", engine::At({100, 50}, {10, 10}));
    a.SetScale(2);
    a.SetRotation(30);
    Node& b = world.Add<Node>("b", engine::At({-40, 10}, {10, 10}));
    b.SetScale(0.5f);
    b.SetRotation(-45);
    Node& item = a.Add<Node>("item", engine::At({3, 4}, {1, 1}));
    item.SetRotation(10);
    // Held by value, since the node's own matrix is worked out anew under the next parent.
    const engine::Matrix before = item.GetWorldMatrix();
    item.SetParent(b);
    const engine::Matrix after = item.GetWorldMatrix();
    EXPECT_EQ(item.GetParent(), &b);
    EXPECT_EQ(a.ChildCount(), 0);
    // Three points that are not on one line fix an affine transform completely, so position,
    // rotation and scale are all covered.
    ExpectNear(after.Apply({0, 0}), before.Apply({0, 0}), "origin");
    ExpectNear(after.Apply({1, 0}), before.Apply({1, 0}), "x axis");
    ExpectNear(after.Apply({0, 1}), before.Apply({0, 1}), "y axis");
    item.SetParent(a, false);  // without keepWorld the local values stay
    // The local values made to fit under `b` now apply under `a`, which has another scale and
    // rotation, so the node lands elsewhere.
    EXPECT_NE(item.GetWorldPosition(), before.Apply({0, 0}));
}

TEST(Layout, WorldPositionRoundTrips) {
    Node root("root", engine::Center({600, 400}));
    root.SetScale(0.5f);
    Node& panel = root.Add<Node>("panel", engine::TopRight({20, 20}, {100, 100}));
    // The world position must be carried back through the root's scale of 0.5 and the corner
    // anchor to read the same again.
    panel.SetWorldPosition({7, -3});
    ExpectNear(panel.GetWorldPosition(), {7, -3});
    // Local position is not the offset from the anchor: it reads back as set although the panel is
    // anchored to the top right.
    panel.SetLocalPosition({-10, 5});
    ExpectNear(panel.GetLocalPosition(), {-10, 5});
}

}  // namespace
