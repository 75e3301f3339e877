// The still part of a frame kept as one picture: what it holds, when it is
// made again, and that a frame drawn over it looks as one drawn afresh.
#include "engine/sdl_still_layer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/draw.h"

using namespace engine;

namespace {

constexpr int Width = 160, Height = 120;

// A screen: a backdrop, an icon, a panel, a badge that may move under or
// beside the panel, and a label that stays, each a command of its own.
struct Scene {
    float badgeX = 120;
    Color panel = Color::White();
    bool badgeUnderPanel = false;
    DrawList Build() const {
        DrawList l;
        l.FillRect({0, 0, Width, Height}, {0.1f, 0.1f, 0.3f, 1});
        l.Image(7, {100, 40, 20, 20}, Color::White());
        auto badge = [&] { l.FillCircle({badgeX, 45}, 8, {0.9f, 0.2f, 0.2f, 0.8f}); };
        if (badgeUnderPanel) badge();
        l.Image(8, {10.4f, 20.6f, 60, 50}, panel);
        if (!badgeUnderPanel) badge();
        l.Image(9, {100, 10, 40, 12}, Color::White());
        return l;
    }
};

struct Layer {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer};
    StillLayer still{renderer.get(), SDL_PIXELFORMAT_ARGB8888};
    std::vector<SDL_Vertex> verts;

    // One frame as the renderer runs it: looked at, made again when worth it
    // (its commands left undrawn here: only the choice is tested), ended.
    void Frame(const DrawList& list, int w = Width, int h = Height) {
        verts.clear();
        for (const Vertex& v : list.Vertices())
            verts.push_back({{v.pos.x, static_cast<float>(h) - v.pos.y},
                             {static_cast<Uint8>(v.color.r * 255), static_cast<Uint8>(v.color.g * 255),
                              static_cast<Uint8>(v.color.b * 255), static_cast<Uint8>(v.color.a * 255)},
                             {v.uv.x, v.uv.y}});
        still.Look(list, verts.data(), w, h, 0x000000FF);
        if (still.Worth(list) && still.Begin(0x000000FF)) still.End(true);
        still.EndFrame();
    }
};

}  // namespace

TEST(StillLayer, AChangeUnderThePictureMakesItAgainAndAChangeBesideItDoesNot) {
    Layer layer;
    ASSERT_TRUE(layer.renderer);
    Scene scene;
    // Each frame the badge moves: it is never pictured, the rest is, once.
    for (int i = 0; i < 6; ++i) {
        scene.badgeX = 120 - 3.f * i;
        layer.Frame(scene.Build());
    }
    // backdrop, icon, panel, badge, label
    ASSERT_EQ(scene.Build().Commands().size(), 5u);
    EXPECT_EQ(layer.still.MadeCount(), 1u) << "made once the frame had been seen twice, then kept";
    EXPECT_TRUE(layer.still.Kept());
    for (size_t c : {0u, 1u, 2u, 4u}) EXPECT_TRUE(layer.still.Holds(c)) << c;
    EXPECT_FALSE(layer.still.Holds(3)) << "what moves is drawn over the picture";

    // The panel's colour changes: the picture is given up and made again
    // without it, for as long as it changes.
    scene.panel = {0.9f, 0.9f, 1, 1};
    layer.Frame(scene.Build());
    EXPECT_EQ(layer.still.MadeCount(), 2u);
    EXPECT_FALSE(layer.still.Holds(2));
    EXPECT_TRUE(layer.still.Holds(0));
    // Once it holds still again, the picture takes it back.
    layer.Frame(scene.Build());
    EXPECT_EQ(layer.still.MadeCount(), 3u);
    EXPECT_TRUE(layer.still.Holds(2));

    // Another window size: the picture stands for nothing.
    layer.Frame(scene.Build(), Width * 2, Height * 2);
    EXPECT_FALSE(layer.still.Kept());
}

TEST(StillLayer, WhatIsDrawnOverSomethingThatMovesIsNotPictured) {
    Layer layer;
    ASSERT_TRUE(layer.renderer);
    Scene scene;
    scene.badgeUnderPanel = true;
    for (int i = 0; i < 6; ++i) {
        scene.badgeX = 40 + 3.f * i;  // under the panel
        layer.Frame(scene.Build());
    }
    // backdrop, icon, badge, panel, label: the panel, drawn over the moving
    // badge, cannot be drawn first; the icon and label, elsewhere, can.
    EXPECT_TRUE(layer.still.Holds(0) && layer.still.Holds(1) && layer.still.Holds(4));
    EXPECT_FALSE(layer.still.Holds(2));
    EXPECT_FALSE(layer.still.Holds(3)) << "the panel over the moving badge";
    // The badge moves out from under the panel: the panel, as it was, is
    // taken in.
    const size_t made = layer.still.MadeCount();
    for (int i = 0; i < 3; ++i) {
        scene.badgeX = 140 - i;
        layer.Frame(scene.Build());
    }
    EXPECT_GT(layer.still.MadeCount(), made);
    EXPECT_TRUE(layer.still.Holds(3));
    EXPECT_FALSE(layer.still.Holds(2));
}

TEST(StillLayer, AGroupIsHeldWholeOrNotAtAll) {
    Layer layer;
    ASSERT_TRUE(layer.renderer);
    auto frame = [](float x) {
        DrawList l;
        l.FillRect({0, 0, Width, Height}, {0.1f, 0.1f, 0.3f, 1});
        l.BeginGroup();
        l.Image(3, {10, 10, 40, 40}, Color::White());
        l.FillCircle({x, 30}, 6, {1, 1, 1, 1});  // moves within the group
        l.Image(4, {90, 60, 30, 30}, Color::White());
        l.EndGroup();
        return l;
    };
    for (int i = 0; i < 4; ++i) layer.Frame(frame(20.f + i));
    ASSERT_EQ(frame(0).Groups().size(), 1u);
    EXPECT_TRUE(layer.still.Holds(0));
    for (size_t c = 1; c < frame(0).Commands().size(); ++c) EXPECT_FALSE(layer.still.Holds(c)) << c;
}

// Through the renderer: a frame drawn from the still picture with the badge
// moving over it gives the pixels of the same frame drawn by a renderer that
// never saw it move.
TEST(StillLayer, AFrameDrawnOverThePictureMatchesOneDrawnAfresh) {
    const Vec2 size{Width, Height};
    auto kept = MakeOffscreenRenderer(size);
    ASSERT_TRUE(kept);
    Scene scene;
    scene.badgeUnderPanel = true;
    auto frame = [&] {
        DrawList l;
        l.FillRect({0, 0, Width, Height}, {0.1f, 0.1f, 0.3f, 1});
        // A clip of its own makes the badge a command of its own.
        l.PushClip({0, 0, Width, Height});
        l.FillCircle({scene.badgeX, 45}, 8, {0.9f, 0.2f, 0.2f, 0.8f});
        l.PopClip();
        l.FillRoundRect({60.4f, 20.6f, 60, 50}, 8, {1, 0.96f, 0.89f, 0.9f});  // over the badge at times
        l.BeginGroup();
        l.FillRoundRect({8, 80, 40, 30}, 6, {0.2f, 0.7f, 0.3f, 0.7f});
        l.FillCircle({28, 95}, 6, {1, 1, 1, 1});
        l.EndGroup();
        return l;
    };
    for (int i = 0; i < 12; ++i) {
        scene.badgeX = 20 + 9.f * i;
        kept->Render(frame(), Color::Black());
    }
    EXPECT_GE(kept->CachedBytes(), size_t{Width} * Height * 4) << "drawn over its still picture";
    auto fresh = MakeOffscreenRenderer(size);
    ASSERT_TRUE(fresh);
    // Drawn the same a few times, as its shapes are once they have pictures.
    for (int i = 0; i < 3; ++i) fresh->Render(frame(), Color::Black());
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Color a, b;
            ASSERT_TRUE(kept->ReadPixel({x + 0.5f, y + 0.5f}, a) && fresh->ReadPixel({x + 0.5f, y + 0.5f}, b));
            ASSERT_LT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 0.03f) << x << "," << y;
        }
}
