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
