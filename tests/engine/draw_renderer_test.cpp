#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw.h"

using namespace engine;

namespace {
bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

/// Every pixel of two frames of `size` agrees within `tol`, but for a border
/// of `margin` pixels, whose edge the rasteriser may clip apart.
void ExpectSamePixels(Renderer& a, Renderer& b, Vec2 size, float tol, int margin, const char* what) {
    for (int y = margin; y + margin < size.y; ++y)
        for (int x = margin; x + margin < size.x; ++x) {
            Color ca, cb;
            const Vec2 at{x + 0.5f, y + 0.5f};
            ASSERT_TRUE(a.ReadPixel(at, ca) && b.ReadPixel(at, cb));
            ASSERT_TRUE(Near(ca, cb, tol)) << what << " at " << x << "," << y;
        }
}
}  // namespace

// Pictures are made within a share of each frame's time, at least one a
// frame: a busy machine may need more frames before every one is made.
template <class Draw>
void RenderUntilPictured(Renderer& renderer, Draw draw, Color clear) {
    size_t last = static_cast<size_t>(-1);
    for (int i = 0; i < 60 && renderer.CachedBytes() != last; ++i) {
        last = renderer.CachedBytes();
        for (int k = 0; k < 3; ++k) renderer.Render(draw(), clear);
    }
}

TEST(OffscreenRenderer, DrawsWithYUpHonoursClipsAndWritesPng) {
    auto renderer = MakeOffscreenRenderer({100, 80});
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (Vec2{100, 80}));
    DrawList l;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, clear{0, 0, 0, 1};
    l.FillRect({0, 0, 100, 20}, red);  // the bottom band, since Y is up
    l.PushClip({0, 40, 50, 40});
    l.FillRect({0, 40, 100, 40}, blue);  // only the left half survives the clip
    l.PopClip();
    l.Image(12345, {0, 20, 100, 20}, Color::White());  // an unknown texture draws nothing
    renderer->Render(l, clear);
    Color c;
    ASSERT_TRUE(renderer->ReadPixel({50, 5}, c));
    EXPECT_TRUE(Near(c, red));
    ASSERT_TRUE(renderer->ReadPixel({50, 30}, c));
    EXPECT_TRUE(Near(c, clear));
    ASSERT_TRUE(renderer->ReadPixel({25, 60}, c));
    EXPECT_TRUE(Near(c, blue));
    ASSERT_TRUE(renderer->ReadPixel({75, 60}, c));
    EXPECT_TRUE(Near(c, clear));
    EXPECT_FALSE(renderer->ReadPixel({200, 5}, c));

    auto path = std::filesystem::temp_directory_path() / "casebook_renderer_test.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/x.png"));
}

// A frame in which one shape moved: the changed area holds that shape as it
// was and as it is, and redrawing only that area over the frame before gives
// the pixels a whole draw gives.
TEST(OffscreenRenderer, RedrawsOnlyWhatChangedToTheSamePixels) {
    auto frame = [](float x) {
        DrawList l;
        l.FillRoundRectGradient({0, 0, 120, 90}, 10, {0.2f, 0.3f, 0.6f, 1}, {0.1f, 0.1f, 0.3f, 1});
        l.FillRoundRect({x, 30, 20, 20}, 6, {1, 0.8f, 0.2f, 0.8f});
        l.PushClip({0, 0, 60, 90});
        l.FillCircle({30, 70}, 12, {0.9f, 0.2f, 0.2f, 1});
        l.PopClip();
        return l;
    };
    const DrawList before = frame(10), after = frame(40);
    Rect area;
    ASSERT_TRUE(after.ChangedArea(before, area));
    EXPECT_LE(area.x, 10.f);
    EXPECT_GE(area.x + area.w, 60.f);
    EXPECT_LE(area.y, 30.f);
    EXPECT_GE(area.y + area.h, 50.f);
    EXPECT_LT(area.h, 40.f);  // not the background, which stayed
    ASSERT_TRUE(before.ChangedArea(before, area));
    EXPECT_EQ(area.w * area.h, 0.f);
    DrawList more = frame(40);
    more.FillRect({0, 0, 5, 5}, Color::White());
    EXPECT_FALSE(more.ChangedArea(before, area));  // another make-up: only a whole redraw is sure

    const Color clear{0, 0, 0, 1};
    auto partial = MakeOffscreenRenderer({120, 90}), whole = MakeOffscreenRenderer({120, 90});
    ASSERT_TRUE(partial && whole);
    partial->Render(before, clear);
    ASSERT_TRUE(after.ChangedArea(before, area));
    partial->RenderArea(after, clear, area);
    whole->Render(after, clear);
    ExpectSamePixels(*partial, *whole, {120, 90}, 0.01f, 0, "part redrawn");
}

// From its second frame on, the software renderer draws a shape it drew the
// frame before from a picture of it, copying the picture's opaque middle and
// blending the rest: the pixels stay those of its triangles, over any
// background, in clips, at fractional places, and when only a part of the
// frame is redrawn.
TEST(OffscreenRenderer, ShapesDrawnFromPicturesMatchTheirTriangles) {
    auto frame = [](float x) {
        DrawList l;
        l.FillRoundRectGradient({0, 0, 160, 120}, 14, {0.2f, 0.3f, 0.6f, 1}, {0.1f, 0.1f, 0.3f, 1});
        for (int i = 0; i < 3; ++i) {
            const Rect card{8.3f + 50.6f * i, 10.7f, 44.2f, 60.4f};
            l.FillRoundRect({card.x - 1.5f, card.y - 2.5f, card.w + 3, card.h + 3}, 9, {0, 0, 0, 0.35f});
            l.FillRoundRect(card, 8, {1, 0.96f, 0.89f, 1});
            l.StrokeRoundRect(card, 8, 2.5f, {0.16f, 0.13f, 0.22f, 0.9f});
        }
        l.PushClip({0, 60, 80, 60});
        l.FillCircle({40.4f, 90.2f}, 22.7f, {0.9f, 0.2f, 0.2f, 0.7f});
        l.PopClip();
        l.FillRoundRect({x, 80, 30, 24}, 7, {1, 0.8f, 0.2f, 0.8f});
        l.FillArc({130, 95}, 18, 11, 0, 250, {0.2f, 0.8f, 0.3f, 1});
        return l;
    };
    const Vec2 size{160, 120};
    const Color clear{0.05f, 0.05f, 0.1f, 1};
    // Where a shape crosses the frame's edge the rasteriser clips its
    // triangles, and the pixels on that edge may come out a little apart.
    auto expectSame = [&](Renderer& a, Renderer& b, const char* what) {
        int off = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Color ca, cb;
                const Vec2 at{x + 0.5f, y + 0.5f};
                ASSERT_TRUE(a.ReadPixel(at, ca) && b.ReadPixel(at, cb));
                const bool edge = x == 0 || y == 0 || x + 1 == size.x || y + 1 == size.y;
                ASSERT_TRUE(Near(ca, cb, edge ? 0.15f : 0.02f)) << what << " at " << x << "," << y;
                off += !Near(ca, cb, 0.005f);
            }
        EXPECT_LT(off, size.x * size.y / 100) << what;  // the odd pixel a level or so apart, no more
    };
    const DrawList still = frame(100), moved = frame(112.4f);
    auto cached = MakeOffscreenRenderer(size);
    ASSERT_TRUE(cached);
    for (int i = 0; i < 3; ++i) cached->Render(still, clear);
    auto fresh = MakeOffscreenRenderer(size);
    fresh->Render(still, clear);
    expectSame(*cached, *fresh, "whole frame");

    Rect area;
    ASSERT_TRUE(moved.ChangedArea(still, area));
    cached->RenderArea(moved, clear, area);
    fresh->Render(moved, clear);
    expectSame(*cached, *fresh, "part redrawn");
}

// A group of draws is drawn from one picture of it once it was drawn the
// same twice: the pixels stay those of its draws within a level or two
// (translucent parts over the background included), a change inside it
// shows on the next frame, and a partial redraw keeps to its area.
TEST(OffscreenRenderer, AGroupDrawnFromItsPictureMatchesItsDraws) {
    auto frame = [](Color badge, float x) {
        DrawList l;
        l.FillRoundRectGradient({0, 0, 160, 120}, 14, {0.2f, 0.3f, 0.6f, 1}, {0.1f, 0.1f, 0.3f, 1});
        for (int i = 0; i < 2; ++i) {
            const Rect card{10.4f + 70 * i, 20.6f, 60, 80};
            l.BeginGroup();
            l.FillRoundRect({card.x - 1.5f, card.y - 2.5f, card.w + 3, card.h + 3}, 9, {0, 0, 0, 0.35f});
            l.FillRoundRect(card, 8, {1, 0.96f, 0.89f, 1});
            l.FillRoundRect({card.x + 5, card.y + 40, 50, 30}, 6, {0, 0, 0, 0.2f});  // a shade over the face
            l.PushClip({card.x, card.y, card.w, 30});
            l.FillCircle({card.x + 30, card.y + 30}, 20, i ? badge : Color{0.9f, 0.2f, 0.2f, 0.8f});
            l.PopClip();
            l.StrokeRoundRect(card, 8, 2.5f, {0.16f, 0.13f, 0.22f, 0.9f});
            l.EndGroup();
        }
        l.FillRoundRect({x, 100, 20, 12}, 4, {1, 0.8f, 0.2f, 1});
        return l;
    };
    const Vec2 size{160, 120};
    const Color clear{0.05f, 0.05f, 0.1f, 1};
    auto expectSame = [&](Renderer& a, Renderer& b, const char* what) {
        ExpectSamePixels(a, b, size, 0.015f, 1, what);
    };
    const Color green{0.2f, 0.8f, 0.3f, 0.7f}, blue{0.2f, 0.3f, 0.9f, 1};
    const DrawList still = frame(green, 4), changed = frame(blue, 4), moved = frame(blue, 40);
    auto cached = MakeOffscreenRenderer(size), fresh = MakeOffscreenRenderer(size);
    ASSERT_TRUE(cached && fresh);
    for (int i = 0; i < 3; ++i) cached->Render(still, clear);
    fresh->Render(still, clear);
    expectSame(*cached, *fresh, "still");

    // The second card's badge changes colour: the next frame shows it.
    cached->Render(changed, clear);
    fresh->Render(changed, clear);
    expectSame(*cached, *fresh, "changed");
    Color c;
    ASSERT_TRUE(cached->ReadPixel({110.4f, 40}, c));
    EXPECT_TRUE(Near(c, blue, 0.05f));

    // Only the bar below the cards moves: the cards come from their pictures.
    for (int i = 0; i < 2; ++i) cached->Render(changed, clear);
    Rect area;
    ASSERT_TRUE(moved.ChangedArea(changed, area));
    cached->RenderArea(moved, clear, area);
    fresh->Render(moved, clear);
    expectSame(*cached, *fresh, "part redrawn");
}

// Before a new screen is drawn the pictures of the old one's shapes go; the
// new one's are made again and draw the same pixels.
TEST(OffscreenRenderer, ReleasingCachedPicturesDrawsTheSame) {
    DrawList cards;
    for (int i = 0; i < 3; ++i) cards.FillRoundRect({8.3f + 50.6f * i, 10.7f, 44.2f, 30.4f}, 8, {1, 0.96f, 0.89f, 1});
    auto renderer = MakeOffscreenRenderer({160, 120});
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->ReleaseCached(), 0u) << "nothing kept yet";
    // Making pictures has a time budget per frame, which a loaded machine can
    // use up on one small picture: a few more frames let the rest be made.
    auto renderUntilPictured = [&](size_t bytes) {
        for (int i = 0; i < 8 && renderer->CachedBytes() < bytes; ++i) renderer->Render(cards, Color::Black());
    };
    renderer->Render(cards, Color::Black());
    renderUntilPictured(1);
    for (int i = 0; i < 8; ++i) renderer->Render(cards, Color::Black());
    const size_t held = renderer->CachedBytes();
    ASSERT_GT(held, 0u) << "a shape drawn twice has its picture";
    Color before, after;
    ASSERT_TRUE(renderer->ReadPixel({30, 25}, before));
    EXPECT_EQ(renderer->ReleaseCached(), held);
    EXPECT_EQ(renderer->CachedBytes(), 0u);
    renderer->Render(cards, Color::Black());
    ASSERT_TRUE(renderer->ReadPixel({30, 25}, after));
    EXPECT_TRUE(Near(before, after)) << "drawn as triangles again";
    renderUntilPictured(held);
    EXPECT_EQ(renderer->CachedBytes(), held) << "and pictured again";
}

// Under an opaque cover over the whole frame (a loading screen) nothing is
// drawn, but the cards' pictures are made meanwhile: when the cover lifts,
// the first frame draws the cards from them, the same as drawn afresh.
TEST(OffscreenRenderer, WhatACoverHidesIsPicturedNotDrawn) {
    auto frame = [](bool covered) {
        DrawList l;
        l.FillRect({0, 0, 160, 120}, {0.1f, 0.1f, 0.3f, 1});
        for (int i = 0; i < 2; ++i) {
            l.BeginGroup();
            l.FillRoundRect({10.4f + 70 * i, 20.6f, 60, 80}, 8, {1, 0.96f, 0.89f, 1});
            l.FillCircle({40.4f + 70 * i, 50}, 20, {0.9f, 0.2f, 0.2f, 0.8f});
            l.EndGroup();
        }
        if (covered)
            l.FillRoundRectGradient({-20, -20, 200, 160}, 0, {0.15f, 0.25f, 0.44f, 1}, {0.09f, 0.14f, 0.25f, 1});
        l.FillCircle({80, 60}, 10, {1, 1, 1, 1});  // the cover's glyph
        return l;
    };
    const Vec2 size{160, 120};
    const Color clear{0, 0, 0, 1};
    auto cached = MakeOffscreenRenderer(size), fresh = MakeOffscreenRenderer(size);
    ASSERT_TRUE(cached && fresh);
    const DrawList covered = frame(true), open = frame(false);
    // Pictures are made a few milliseconds a frame: a loaded machine may
    // take a few frames more.
    for (int i = 0; i < 10; ++i) cached->Render(covered, clear);
    Color c;
    ASSERT_TRUE(cached->ReadPixel({30, 60}, c));
    EXPECT_TRUE(Near(c, {0.12f, 0.2f, 0.35f, 1}, 0.06f));  // the cover
    const size_t pictured = cached->CachedBytes();
    EXPECT_GT(pictured, 2u * 60 * 80 * 4);  // both cards
    // The backdrop under the cover was never drawn, so never pictured: the
    // cards, the cover and its glyph are all there is.
    EXPECT_LT(pictured, 2u * 64 * 84 * 4 + 204u * 164 * 4 + 24 * 24 * 4 + 16384);  // and their keys
    cached->Render(open, clear);
    EXPECT_EQ(cached->CachedBytes(), pictured);  // drawn from them, none made
    fresh->Render(open, clear);
    ExpectSamePixels(*cached, *fresh, size, 0.015f, 1, "opened");
}

TEST(OffscreenRenderer, WhatLiesOffTheFrameIsNeitherDrawnNorPictured) {
    // A page beside the one shown: its card, its group and a textured quad lie
    // wholly past the frame's left edge; one card straddles the right edge.
    const Vec2 size{120, 90};
    const Color clear{0.05f, 0.05f, 0.1f, 1};
    auto frame = [](bool beside) {
        DrawList l;
        if (beside) {
            l.FillRoundRect({-110, 10, 90, 60}, 12, {1, 0.9f, 0.8f, 1});
            l.BeginGroup();
            l.FillRoundRect({-100, 20, 40, 30}, 6, {0.2f, 0.6f, 0.3f, 1});
            l.FillCircle({-80, 35}, 9, {0.9f, 0.2f, 0.2f, 1});
            l.EndGroup();
            l.Image(12345, {-60, 0, 40, 40}, Color::White());
        }
        l.FillRoundRect({90, 20, 60, 50}, 10, {0.3f, 0.4f, 0.9f, 1});
        return l;
    };
    auto withPage = MakeOffscreenRenderer(size), alone = MakeOffscreenRenderer(size);
    ASSERT_TRUE(withPage && alone);
    RenderUntilPictured(
        *withPage, [&] { return frame(true); }, clear);
    RenderUntilPictured(
        *alone, [&] { return frame(false); }, clear);
    // The straddling card is pictured as before; nothing more is kept.
    EXPECT_GT(alone->CachedBytes(), 0u);
    EXPECT_EQ(withPage->CachedBytes(), alone->CachedBytes());
    for (float x : {0.5f, 60.5f, 95.5f, 119.5f})
        for (float y : {30.5f, 45.5f}) {
            Color a, b;
            ASSERT_TRUE(withPage->ReadPixel({x, y}, a) && alone->ReadPixel({x, y}, b));
            EXPECT_TRUE(Near(a, b)) << x << "," << y;
        }
    Color card;
    ASSERT_TRUE(withPage->ReadPixel({110, 45}, card));
    EXPECT_TRUE(Near(card, {0.3f, 0.4f, 0.9f, 1}));
}

TEST(OffscreenRenderer, WhatAnOpaquePanelHidesIsNeitherDrawnNorPictured) {
    // A page's opaque panel drawn over the town: the house wholly under it
    // is left out, the tree across its edge still shows beside it.
    const Vec2 size{160, 120};
    const Color clear{0.05f, 0.05f, 0.1f, 1}, panel{0.2f, 0.25f, 0.45f, 1}, tree{0.2f, 0.7f, 0.3f, 1};
    auto frame = [&](bool house) {
        DrawList l;
        if (house) {
            l.FillRoundRect({30, 30, 50, 40}, 8, {0.9f, 0.5f, 0.3f, 1});
            l.BeginGroup();
            l.FillCircle({100, 60}, 10, {1, 0.9f, 0.2f, 1});
            l.FillRoundRect({92, 40, 16, 10}, 3, {0.4f, 0.2f, 0.1f, 1});
            l.EndGroup();
        }
        l.FillRoundRect({130, 50, 28, 40}, 6, tree);
        l.FillRoundRectGradient({10, 10, 130, 100}, 0, panel, panel);
        return l;
    };
    auto withHouse = MakeOffscreenRenderer(size), without = MakeOffscreenRenderer(size);
    ASSERT_TRUE(withHouse && without);
    RenderUntilPictured(
        *withHouse, [&] { return frame(true); }, clear);
    RenderUntilPictured(
        *without, [&] { return frame(false); }, clear);
    EXPECT_EQ(withHouse->CachedBytes(), without->CachedBytes());
    for (int y = 0; y < size.y; y += 3)
        for (int x = 0; x < size.x; x += 3) {
            Color a, b;
            ASSERT_TRUE(withHouse->ReadPixel({x + 0.5f, y + 0.5f}, a) && without->ReadPixel({x + 0.5f, y + 0.5f}, b));
            ASSERT_TRUE(Near(a, b, 0.005f)) << x << "," << y;
        }
    Color c;
    ASSERT_TRUE(withHouse->ReadPixel({55, 50}, c));
    EXPECT_TRUE(Near(c, panel));
    ASSERT_TRUE(withHouse->ReadPixel({150, 70}, c));
    EXPECT_TRUE(Near(c, tree));

    // A panel that lets the house show through hides nothing.
    DrawList seeThrough;
    seeThrough.FillRoundRect({30, 30, 50, 40}, 8, {0.9f, 0.5f, 0.3f, 1});
    seeThrough.FillRoundRectGradient({10, 10, 130, 100}, 0, panel.WithAlpha(0.5f), panel.WithAlpha(0.5f));
    withHouse->Render(seeThrough, clear);
    Color under, beside;
    ASSERT_TRUE(withHouse->ReadPixel({55, 50}, under) && withHouse->ReadPixel({20, 20}, beside));
    EXPECT_FALSE(Near(under, beside));
}

// An opaque backdrop over the frame is drawn as rows, each the gradient's
// colour there, and holds no picture; the card on it still has its own.
TEST(OffscreenRenderer, AnOpaqueBackdropIsDrawnAsRowsWithoutAPicture) {
    const Vec2 size{160, 120};
    const Rect backdrop{-2, -2, 164, 124};
    const Color top{0.2f, 0.4f, 0.8f, 1}, bottom{0.05f, 0.1f, 0.3f, 1};
    auto frame = [&](bool card) {
        DrawList l;
        l.FillRoundRectGradient(backdrop, 0, top, bottom);
        if (card) l.FillRoundRect({20, 20, 40, 30}, 8, {1, 0.96f, 0.89f, 1});
        return l;
    };
    auto renderer = MakeOffscreenRenderer(size);
    ASSERT_TRUE(renderer);
    RenderUntilPictured(
        *renderer, [&] { return frame(false); }, Color::Black());
    EXPECT_EQ(renderer->CachedBytes(), 0u) << "the backdrop alone holds nothing";
    for (int y = 2; y + 2 < size.y; y += 7)
        for (int x = 0; x < size.x; x += 31) {
            Color c;
            ASSERT_TRUE(renderer->ReadPixel({x + 0.5f, y + 0.5f}, c));
            const Color want = Color::Lerp(bottom, top, (y + 0.5f - backdrop.y) / backdrop.h);
            ASSERT_TRUE(Near(c, want)) << x << "," << y;
        }
    RenderUntilPictured(
        *renderer, [&] { return frame(true); }, Color::Black());
    EXPECT_GT(renderer->CachedBytes(), 0u);
    EXPECT_LT(renderer->CachedBytes(), static_cast<size_t>(size.x * size.y)) << "only the card's picture";
}

// A picture of a large part of the frame that is no longer drawn goes after
// a few frames; a small one not drawn stays for the two seconds all do.
TEST(OffscreenRenderer, ALargePictureNoLongerDrawnGoesSoon) {
    const Vec2 size{320, 240};
    auto frame = [](bool panel, bool badge) {
        DrawList l;
        if (panel) l.FillRoundRect({10, 5, 300, 230}, 16, {0.9f, 0.85f, 0.7f, 1});
        if (badge) l.FillCircle({40, 40}, 12, {0.9f, 0.2f, 0.2f, 1});
        l.FillRoundRect({250, 20, 40, 30}, 8, {1, 0.96f, 0.89f, 1});
        return l;
    };
    auto renderer = MakeOffscreenRenderer(size);
    ASSERT_TRUE(renderer);
    RenderUntilPictured(
        *renderer, [&] { return frame(false, true); }, Color::Black());
    const size_t small = renderer->CachedBytes();
    RenderUntilPictured(
        *renderer, [&] { return frame(true, true); }, Color::Black());
    const size_t withPanel = renderer->CachedBytes();
    ASSERT_GT(withPanel, small + 300 * 200 * 4) << "the panel is pictured";
    // Neither the panel nor the badge is drawn from here on.
    const DrawList rest = frame(false, false);
    for (int i = 0; i < 12; ++i) renderer->Render(rest, Color::Black());
    EXPECT_EQ(renderer->CachedBytes(), small) << "the panel's picture went, the badge's stayed";
}
