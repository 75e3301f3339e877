#include <gtest/gtest.h>

#include <filesystem>

#include "engine/draw.h"

using namespace engine;

namespace {
bool Near(Color a, Color b, float tol = 0.02f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}
}  // namespace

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
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 120; ++x) {
            Color a, b;
            const Vec2 at{x + 0.5f, y + 0.5f};
            ASSERT_TRUE(partial->ReadPixel(at, a) && whole->ReadPixel(at, b));
            ASSERT_TRUE(Near(a, b, 0.01f)) << "at " << x << "," << y;
        }
}
