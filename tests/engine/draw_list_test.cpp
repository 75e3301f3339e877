/*
 * Records shapes into draw lists and inspects the vertices, indices, commands and groups that come
 * out, so no window or graphics device is needed. A shape passes through the current transform,
 * opacity and clip as it is added, which means that state has to be set before the shape.
 * Neighbouring shapes share a command while texture, clip and group stay the same. The helper
 * ExpectWellFormed checks the structure that holds for lists of any content, and the tests add the
 * exact positions, colours or counts for their own shapes.
 */
#include "engine/draw.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Every index of a list lies inside its vertices and every command inside its indices.
void ExpectWellFormed(const DrawList& list) {
    for (uint32_t i : list.Indices()) ASSERT_LT(i, list.Vertices().size());
    // The commands have to cover the index list in order, without gap or overlap: each begins
    // where the one before ended, and the last ends at the list's end.
    uint32_t next = 0;
    for (const DrawCommand& c : list.Commands()) {
        EXPECT_EQ(c.firstIndex, next);
        // Three indices make a triangle, so a command holds whole triangles only.
        EXPECT_EQ(c.indexCount % 3, 0u);
        next = c.firstIndex + c.indexCount;
    }
    EXPECT_EQ(next, list.Indices().size());
}

}  // namespace

TEST(DrawList, EqualWhenBuiltAlikeAndDifferentWhenAnythingChanges) {
    // Builds the same two shapes from scratch, so equality is found by content and not by
    // identity. Each comparison below changes one argument: position, alpha or texture.
    auto build = [](Color c, float x, TextureId tex) {
        DrawList l;
        l.FillRoundRect({x, 0, 100, 50}, 12, c);
        l.Image(tex, {0, 0, 10, 10}, Color::White());
        return l;
    };
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(build(red, 0, 3), build(red, 0, 3));
    EXPECT_FALSE(build(red, 0, 3) == build(red, 1, 3));
    EXPECT_FALSE(build(red, 0, 3) == build({1, 0, 0, 0.5f}, 0, 3));
    EXPECT_FALSE(build(red, 0, 3) == build(red, 0, 4));
    DrawList cleared = build(red, 0, 3);
    cleared.Clear();
    EXPECT_EQ(cleared, DrawList{});
}

TEST(DrawList, MergesRunsOfOneTextureAndClipAndSplitsOnChange) {
    DrawList l;
    l.FillRect({0, 0, 10, 10}, Color::White());
    l.FillCircle({5, 5}, 4, Color::White());
    l.Image(7, {0, 0, 10, 10}, Color::White());
    l.Image(7, {20, 0, 10, 10}, Color::White());
    l.PushClip({0, 0, 50, 50});
    l.Image(7, {40, 0, 10, 10}, Color::White());
    l.PopClip();
    l.Image(7, {60, 0, 10, 10}, Color::White());
    // The rectangle and the circle share texture 0, the two images share texture 7, the clipped
    // image stands alone, and the last one cannot rejoin the second command because the clip has
    // changed in between.
    ASSERT_EQ(l.Commands().size(), 4u);
    EXPECT_EQ(l.Commands()[0].texture, 0u);
    EXPECT_EQ(l.Commands()[1].texture, 7u);
    // Two images of two triangles each: 2 * 6 = 12 indices.
    EXPECT_EQ(l.Commands()[1].indexCount, 12u);
    EXPECT_EQ(l.Commands()[2].clip, (Rect{0, 0, 50, 50}));
    // A negative width stands for no clip. A width of 0 could not, since it is what an empty clip
    // would have.
    EXPECT_LT(l.Commands()[3].clip.w, 0);
    ExpectWellFormed(l);
}

// A group's commands are its own: none merges across its edges, and a
// group inside another is part of it.
TEST(DrawList, GroupsHoldTheirOwnCommandsAndNestAsOne) {
    DrawList l;
    l.Image(7, {0, 0, 10, 10}, Color::White());
    l.BeginGroup();
    l.Image(7, {20, 0, 10, 10}, Color::White());
    l.BeginGroup();
    l.Image(7, {40, 0, 10, 10}, Color::White());
    l.FillRect({0, 0, 10, 10}, Color::White());
    l.EndGroup();
    l.EndGroup();
    l.FillRect({0, 20, 10, 10}, Color::White());
    l.BeginGroup();  // an empty group is none
    l.EndGroup();
    l.EndGroup();  // one too many changes nothing
    ASSERT_EQ(l.Commands().size(), 4u);
    // The images at 20 and 40 merge although an inner group begins between them, giving 2 * 6
    // indices. The image before the outer group has the same texture and stays apart.
    EXPECT_EQ(l.Commands()[1].indexCount, 12u);
    ASSERT_EQ(l.Groups().size(), 1u);
    // The first command and the number of commands: the merged images and the rectangle. The
    // rectangle drawn after the group has the same texture but opens a command of its own.
    EXPECT_EQ(l.Groups()[0], (DrawGroup{1, 2}));
    l.Clear();
    EXPECT_TRUE(l.Groups().empty());
    ExpectWellFormed(l);
}

TEST(DrawList, ClipsMapToScreenAndNestByIntersection) {
    DrawList l;
    // The scale is applied first and the shift second, so x becomes 100 + 2x and y becomes 200 +
    // 2y.
    l.SetTransform(Matrix::Translate({100, 200}) * Matrix::Scale({2, 2}));
    l.PushClip({0, 0, 50, 50});
    EXPECT_EQ(l.CurrentClip(), (Rect{100, 200, 100, 100}));
    l.PushClip({25, -10, 100, 20});
    // The new clip maps to x 150 to 350 and y 180 to 220. Cut by the outer one, x 100 to 200 and y
    // 200 to 300, it leaves x 150 to 200 and y 200 to 220.
    EXPECT_EQ(l.CurrentClip(), (Rect{150, 200, 50, 20}));
    l.PopClip();
    l.PopClip();
    l.PopClip();  // one too many is harmless
    EXPECT_LT(l.CurrentClip().w, 0);
}

TEST(DrawList, ShapesMapThroughTransformAndOpacity) {
    DrawList l;
    l.SetTransform(Matrix::Translate({10, 20}));
    l.SetOpacity(0.5f);
    l.Image(1, {0, 0, 4, 2}, {1, 1, 1, 0.8f}, {0.25f, 0.5f, 0.5f, 0.25f});
    ASSERT_EQ(l.Vertices().size(), 4u);
    const Vertex& lowerLeft = l.Vertices()[0];
    EXPECT_EQ(lowerLeft.pos, (Vec2{10, 20}));
    // The shape's own alpha is multiplied by the list's opacity: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(lowerLeft.color.a, 0.4f);
    // v runs down the texture: the lower edge samples the bottom of the uv rectangle.
    EXPECT_EQ(lowerLeft.uv, (Vec2{0.25f, 0.75f}));
    // Vertex 2 is the upper right corner: u is 0.25 + 0.5 = 0.75 and v is the rectangle's upper
    // edge, 0.5.
    EXPECT_EQ(l.Vertices()[2].uv, (Vec2{0.75f, 0.5f}));
    l.SetOpacity(0);
    size_t before = l.Vertices().size();
    l.FillRoundRect({0, 0, 10, 10}, 3, Color::White());
    EXPECT_EQ(l.Vertices().size(), before) << "invisible shapes add nothing";
}

TEST(DrawList, RoundedShapesStayInsideTheirBoundsPlusTheSoftEdge) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> draw;
        Rect bounds;
    };
    const Case cases[] = {
        {"round rect",
         [](DrawList& l) {
             l.FillRoundRect({0, 0, 200, 100}, 30, Color::White());
         },
         {0, 0, 200, 100}},
        {"radius larger than half",
         [](DrawList& l) {
             l.FillRoundRect({0, 0, 200, 100}, 500, Color::White());
         },
         {0, 0, 200, 100}},
        {"stroke",
         [](DrawList& l) {
             l.StrokeRoundRect({0, 0, 80, 80}, 20, 6, Color::White());
         },
         {0, 0, 80, 80}},
        {"circle",
         [](DrawList& l) {
             l.FillCircle({50, 50}, 50, Color::White());
         },
         {0, 0, 100, 100}},
        {"ring arc",
         [](DrawList& l) {
             l.FillArc({50, 50}, 50, 40, 0, 270, Color::White());
         },
         {0, 0, 100, 100}},
        {"line",
         [](DrawList& l) {
             l.Line({0, 50}, {100, 50}, 10, Color::White());
         },
         {0, 45, 100, 10}},
    };
    for (const Case& c : cases) {
        DrawList l;
        c.draw(l);
        SCOPED_TRACE(c.what);
        // A shape that drew nothing would pass the bounds check below without a single comparison.
        ASSERT_FALSE(l.Vertices().empty());
        ExpectWellFormed(l);
        for (const Vertex& v : l.Vertices()) {
            // The slack of 1.5 is for the soft edge, which reaches a little outside the shape
            // itself.
            EXPECT_GE(v.pos.x, c.bounds.x - 1.5f);
            EXPECT_LE(v.pos.x, c.bounds.x + c.bounds.w + 1.5f);
            EXPECT_GE(v.pos.y, c.bounds.y - 1.5f);
            EXPECT_LE(v.pos.y, c.bounds.y + c.bounds.h + 1.5f);
        }
    }
}

TEST(DrawList, GradientRunsFromBottomColourToTopColour) {
    DrawList l;
    // In the list's coordinates y grows upwards, so the bottom colour belongs at y = 0 and the top
    // colour at y = 100.
    const Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    l.FillRoundRectGradient({0, 0, 100, 100}, 0, top, bottom);
    for (const Vertex& v : l.Vertices()) {
        if (v.color.a < 1) continue;  // the soft edge
        if (v.pos.y > 99) {
            // Within one unit of the top the blend is at least 99 % red, so 0.98 leaves a little
            // room for rounding.
            EXPECT_GT(v.color.r, 0.98f);
        }
        if (v.pos.y < 1) {
            EXPECT_GT(v.color.b, 0.98f);
        }
    }
}

TEST(DrawList, NineSliceKeepsCornersAndStretchesTheMiddle) {
    DrawList l;
    // A 30 x 30 picture with 10-pixel borders drawn at twice the scale into 200 x 100.
    l.SlicedImage(5, {30, 30}, {0, 0, 200, 100}, {10, 10, 10, 10}, 2, Color::White());
    // Nine cells with four vertices each; the cells share none.
    ASSERT_EQ(l.Vertices().size(), 36u);
    ExpectWellFormed(l);
    // Lower-left cell: 20 x 20 on screen, sampling the picture's lower-left third.
    const Vertex* cell = &l.Vertices()[0];
    EXPECT_EQ(cell[0].pos, (Vec2{0, 0}));
    // Vertex 0 of a cell is its lower left corner and vertex 2 its upper right. A 10-pixel border
    // at scale 2 covers 20 units.
    EXPECT_EQ(cell[2].pos, (Vec2{20, 20}));
    EXPECT_NEAR(cell[0].uv.y, 1, 1e-6);
    EXPECT_NEAR(cell[2].uv.x, 1 / 3.f, 1e-6);
    EXPECT_NEAR(cell[2].uv.y, 2 / 3.f, 1e-6);
    // Centre cell: everything between the borders.
    const Vertex* centre = &l.Vertices()[16];
    EXPECT_EQ(centre[0].pos, (Vec2{20, 20}));
    // The far borders take 20 units off each side: 200 - 20 = 180 and 100 - 20 = 80.
    EXPECT_EQ(centre[2].pos, (Vec2{180, 80}));

    // Borders larger than the rectangle shrink together and never overlap.
    DrawList small;
    // At scale 2 two facing borders want 40 units, but the rectangle offers 30 across and 20 up.
    small.SlicedImage(5, {30, 30}, {0, 0, 30, 20}, {10, 10, 10, 10}, 2, Color::White());
    ExpectWellFormed(small);
    for (size_t i = 0; i < small.Vertices().size(); i += 4) {
        // A cell whose left edge lay beyond its right one would be drawn turned over; a width of 0
        // is allowed.
        EXPECT_LE(small.Vertices()[i].pos.x, small.Vertices()[i + 2].pos.x);
        EXPECT_LE(small.Vertices()[i + 2].pos.x, 30.f);
        EXPECT_LE(small.Vertices()[i + 2].pos.y, 20.f);
    }
}

TEST(DrawList, RawTrianglesDropOnlyBrokenTriangles) {
    DrawList l;
    std::vector<Vertex> v(3, Vertex{{0, 0}, Color::White(), {}});
    v[1].pos = {1, 0};
    v[2].pos = {0, 1};
    // Index 9 points past the three vertices, so the second triangle is dropped whole while the
    // first keeps its three indices.
    l.Triangles(0, v, {0, 1, 2, 0, 1, 9});
    EXPECT_EQ(l.Indices().size(), 3u);
    ExpectWellFormed(l);
}

TEST(DrawList, PixelScaleFollowsTheTransform) {
    DrawList l;
    EXPECT_FLOAT_EQ(l.PixelScale(), 1);
    l.SetTransform(Matrix::Scale({0.5f, 0.5f}) * Matrix::Rotate(30));
    // Turning changes no lengths, so only the factor 0.5 is left, up to rounding in the sine and
    // cosine.
    EXPECT_NEAR(l.PixelScale(), 0.5f, 1e-5);
}
