#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/draw.h"
#include "engine/raster_budget.h"
#include "engine/text.h"
#include "engine/text_internal.h"
#include "engine/texture_store.h"
#include "engine/time.h"

using namespace engine;

namespace {

class Sprites : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(text::Init(CASEBOOK_TEST_CONTENT));
        assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(assets::BuildIndex());
    }
    void TearDown() override {
        assets::ReleaseTextures();
        assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        assets::BuildIndex();
    }
    /// Makes a content folder of its own holding art/halves.svg, 40 x 20: a
    /// red left half and a blue right half of the given opacity, and reads it.
    std::filesystem::path HalvesContent(const char* folder, const char* blueOpacity) {
        auto root = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(root / "art");
        {
            std::ofstream svg(root / "art" / "halves.svg");
            svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
                << R"(<rect x="0" y="0" width="20" height="20" fill="#ff0000"/>)"
                << R"(<rect x="20" y="0" width="20" height="20" fill="#0000ff" fill-opacity=")" << blueOpacity
                << R"("/></svg>)";
        }
        assets::SetContentRoot(root.string());
        EXPECT_TRUE(assets::BuildIndex());
        return root;
    }
};

}  // namespace

TEST_F(Sprites, SvgRastersAtTheDrawnSizeKeepingAFewSizes) {
    Sprite sky = Sprite::Named("skyline");
    EXPECT_EQ(sky.NaturalSize(), (Vec2{1080, 360}));
    TextureId small = sky.GetTexture(100);
    ASSERT_NE(small, 0u);
    EXPECT_EQ(sky.GetTexture(100), small) << "the same size is cached";
    EXPECT_EQ(sky.GetTexture(120), small) << "sizes close together share a raster";
    const Vec2 smallSize = textures::Size(small);
    EXPECT_GE(smallSize.x, 100);
    EXPECT_NEAR(smallSize.x / smallSize.y, 3, 0.05) << "the picture keeps its aspect";
    TextureId large = sky.GetTexture(1000);
    EXPECT_GE(textures::Size(large).x, 1000);
    const int before = assets::TextureCount();
    for (float px : {20.f, 40.f, 300.f, 600.f, 1500.f}) sky.GetTexture(px);
    EXPECT_LE(assets::TextureCount(), before + 1) << "older sizes are let go";
    assets::ReleaseTextures();
    EXPECT_EQ(assets::TextureCount(), 0);
    EXPECT_NE(sky.GetTexture(100), 0u) << "a released picture is drawn again on demand";
}

TEST_F(Sprites, BordersComeFromContentAndPngsLoadOnce) {
    EXPECT_EQ(Sprite::Named("frame_round").GetBorder(), (Rect{36, 36, 36, 36}));
    EXPECT_EQ(Sprite::Named("skyline").GetBorder(), (Rect{})) << "pictures without borders do not slice";

    // A PNG of our own, written by the offscreen renderer into a content folder.
    auto root = std::filesystem::temp_directory_path() / "casebook_sprite_test";
    std::filesystem::create_directories(root / "art");
    auto renderer = MakeOffscreenRenderer({40, 20});
    DrawList red;
    red.FillRect({0, 0, 40, 20}, {1, 0, 0, 1});
    renderer->Render(red, Color::Black());
    ASSERT_TRUE(renderer->SaveScreenshot((root / "art" / "red_bar.png").c_str()));
    assets::SetContentRoot(root.string());
    ASSERT_TRUE(assets::BuildIndex());
    Sprite bar = Sprite::Named("red_bar");
    EXPECT_EQ(bar.NaturalSize(), (Vec2{40, 20}));
    TextureId id = bar.GetTexture(10);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(bar.GetTexture(500), id) << "a bitmap has one size";
    std::filesystem::remove_all(root);
}

TEST_F(Sprites, EmojiSpritesNameTheirGlyph) {
    Sprite officer = Sprite::Named("emoji:\U0001F46E\u200D\u2640\uFE0F");
    EXPECT_TRUE(officer.IsEmoji());
    EXPECT_EQ(officer.GetName(), "\U0001F46E\u200D\u2640\uFE0F");
    EXPECT_EQ(officer, Sprite::Emoji("\U0001F46E\u200D\u2640\uFE0F"));
    EXPECT_GT(officer.NaturalSize().x, 0);
    TextureId small = officer.GetTexture(30), large = officer.GetTexture(200);
    EXPECT_NE(small, 0u);
    EXPECT_NE(small, large);
    EXPECT_LT(textures::Size(small).y, textures::Size(large).y);
    EXPECT_TRUE(Sprite().IsEmpty());
    EXPECT_EQ(Sprite().GetTexture(10), 0u);
}

// A picture drawn at another size than its raster's is, from the second frame
// on, copied from a scaled picture of it: the pixels stay those of the scaled
// draw, tints, fades and nine-slices included.
TEST_F(Sprites, ScaledPicturesDrawnFromTheCacheMatchTheirDirectDraw) {
    Sprite sky = Sprite::Named("skyline");
    const TextureId tex = sky.GetTexture(300);
    ASSERT_NE(tex, 0u);
    const Vec2 texSize = textures::Size(tex);
    DrawList l;
    l.FillRect({0, 0, 200, 150}, {0.2f, 0.3f, 0.5f, 1});
    l.Image(tex, {10.4f, 80.3f, 173.2f, 57.7f}, {1, 0.9f, 0.8f, 0.7f});
    l.Image(tex, {20, 10, 90, 30}, Color::White(), {0.25f, 0, 0.5f, 1});
    l.SlicedImage(tex, texSize, {120.6f, 10.2f, 70, 60}, {20, 20, 20, 20}, 0.4f, Color::White());
    const Vec2 size{200, 150};
    auto cached = MakeOffscreenRenderer(size), fresh = MakeOffscreenRenderer(size);
    ASSERT_TRUE(cached && fresh);
    for (int i = 0; i < 3; ++i) cached->Render(l, Color::Black());
    fresh->Render(l, Color::Black());
    int off = 0;
    for (int y = 1; y + 1 < size.y; ++y)
        for (int x = 1; x + 1 < size.x; ++x) {
            Color a, b;
            ASSERT_TRUE(cached->ReadPixel({x + 0.5f, y + 0.5f}, a) && fresh->ReadPixel({x + 0.5f, y + 0.5f}, b));
            const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
            ASSERT_LT(d, 0.03f) << "at " << x << "," << y;
            off += d > 0.005f;
        }
    EXPECT_LT(off, static_cast<int>(size.x * size.y) / 100);
}

TEST_F(Sprites, AWindowsRendererHoldsTheOnlyCopyOfAnUploadedPicture) {
    Sprite sky = Sprite::Named("skyline");
    auto renderer = MakeOffscreenRenderer({120, 40});
    auto frame = [&](TextureId id) {
        DrawList list;
        if (id) list.Image(id, {0, 0, 120, 40}, Color::White());
        renderer->Render(list, {1, 0, 1, 1});
        std::vector<Color> pixels;
        for (float x = 5; x < 120; x += 10)
            for (float y = 5; y < 40; y += 10) renderer->ReadPixel({x, y}, pixels.emplace_back());
        return pixels;
    };
    auto differ = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (std::fabs(a[i].r - b[i].r) + std::fabs(a[i].g - b[i].g) + std::fabs(a[i].b - b[i].b) > 0.02f)
                return true;
        return false;
    };
    const std::vector<Color> blank = frame(0);

    // Kept (the default, for renderers that come and go): the pixels stay.
    TextureId kept = sky.GetTexture(100);
    const std::vector<Color> drawn = frame(kept);
    EXPECT_TRUE(differ(drawn, blank)) << "the picture is drawn";
    EXPECT_NE(textures::Get(kept), nullptr);
    const Vec2 size = textures::Size(kept);

    textures::SetKeepPixels(false);
    assets::ReleaseTextures();
    TextureId id = sky.GetTexture(100);
    ASSERT_NE(textures::Get(id), nullptr) << "pixels are there until a renderer takes them";
    const size_t held = textures::PixelBytes();
    EXPECT_GT(held, 0u);
    EXPECT_FALSE(differ(frame(id), drawn));
    EXPECT_EQ(textures::Get(id), nullptr) << "the upload was the only copy kept";
    EXPECT_TRUE(textures::IsLive(id));
    EXPECT_EQ(textures::Size(id), size);
    EXPECT_LT(textures::PixelBytes(), held);
    EXPECT_EQ(sky.GetTexture(100), id) << "the cache still hands out the uploaded picture";
    EXPECT_FALSE(differ(frame(id), drawn)) << "later frames draw from the renderer's copy";

    textures::Release(id);
    EXPECT_FALSE(textures::IsLive(id));
    EXPECT_FALSE(differ(frame(id), blank)) << "a released picture draws nothing";
}

TEST_F(Sprites, RastersOfManyPicturesStayWithinOneBudgetButNotWithinAFrame) {
    const char* names[] = {"skyline", "home_skyline", "home_hill", "puzzle_map", "escape_manor_1", "escape_harbour_1"};
    // Large sizes of every picture, one picture a frame: the least recently
    // drawn go, so what is held stays near 8 MiB however many are met.
    size_t most = 0;
    for (const char* name : names)
        for (float px : {1500.f, 2000.f}) {
            time::BeginFrame(1.f / 60);
            ASSERT_NE(Sprite::Named(name).GetTexture(px), 0u) << name;
            most = std::max(most, textures::PixelBytes());
        }
    EXPECT_LE(most, (8u << 20) + 2048u * 2048u * 4u) << "the budget, and at most the raster that overshoots it";

    // Everything one frame draws stays, even past the budget.
    time::BeginFrame(1.f / 60);
    std::vector<TextureId> frame;
    for (const char* name : names) frame.push_back(Sprite::Named(name).GetTexture(2000));
    for (TextureId id : frame) EXPECT_TRUE(textures::IsLive(id));
    time::BeginFrame(1.f / 60);
    EXPECT_EQ(Sprite::Named(names[0]).GetTexture(2000), frame[0]) << "and is found again the next frame";
}

// An SVG raster arrives as RGBA bytes and is made ARGB in place: its colours
// must come through as drawn, red as red and blue as blue.
TEST_F(Sprites, SvgRastersKeepTheirColoursAcrossTheFormatSwap) {
    const auto root = HalvesContent("casebook_svg_colour_test", "0.5");
    const TextureId id = Sprite::Named("halves").GetTexture(64);
    ASSERT_NE(textures::Get(id), nullptr);
    const Vec2 size = textures::Size(id);
    auto renderer = MakeOffscreenRenderer(size);
    DrawList list;
    list.Image(id, {0, 0, size.x, size.y}, Color::White());
    renderer->Render(list, Color::Black());
    Color red, blue;
    ASSERT_TRUE(renderer->ReadPixel({size.x / 4, size.y / 2}, red) &&
                renderer->ReadPixel({size.x * 3 / 4, size.y / 2}, blue));
    EXPECT_NEAR(red.r, 1, 0.01f);
    EXPECT_NEAR(red.b, 0, 0.01f);
    EXPECT_NEAR(blue.r, 0, 0.01f);
    EXPECT_NEAR(blue.b, 0.5f, 0.02f) << "half its alpha over black";
    EXPECT_NEAR(red.g + blue.g, 0, 0.01f);
    textures::Release(id);
    EXPECT_FALSE(textures::IsLive(id));
    EXPECT_EQ(textures::PixelBytes(), 0u) << "the pixels go with the picture";
    std::filesystem::remove_all(root);
}

// A picture scaled far past the screen (the start of a zoom) is cut into
// pieces small enough for the rasteriser only where it can be seen; what is
// seen is the picture all the same, within a clip too.
TEST_F(Sprites, APictureScaledFarPastTheScreenDrawsWhatIsSeen) {
    const auto root = HalvesContent("casebook_svg_huge_test", "1");
    const TextureId id = Sprite::Named("halves").GetTexture(64);
    ASSERT_TRUE(textures::IsLive(id));
    auto renderer = MakeOffscreenRenderer({200, 100});
    // 400,000 pixels wide, its two halves meeting at x = 100.
    const Rect huge{100 - 200000, 50 - 100000, 400000, 200000};
    for (const bool clipped : {false, true}) {
        DrawList list;
        if (clipped) list.PushClip({60, 20, 80, 60});
        list.Image(id, huge, Color::White());
        if (clipped) list.PopClip();
        renderer->Render(list, Color::Black());
        Color left, right, outside;
        ASSERT_TRUE(renderer->ReadPixel({70, 50}, left) && renderer->ReadPixel({130, 50}, right) &&
                    renderer->ReadPixel({10, 90}, outside));
        EXPECT_NEAR(left.r, 1, 0.01f) << clipped;
        EXPECT_NEAR(left.b, 0, 0.01f) << clipped;
        EXPECT_NEAR(right.b, 1, 0.01f) << clipped;
        EXPECT_NEAR(right.r, 0, 0.01f) << clipped;
        EXPECT_NEAR(outside.r, clipped ? 0 : 1, 0.01f) << "the clip holds";
    }
    textures::Release(id);
    std::filesystem::remove_all(root);
}

// A long game meets many pictures; those its recent frames have not drawn go,
// and those they have drawn stay, the same picture handed out again.
TEST_F(Sprites, PicturesNotDrawnLatelyAreLetGo) {
    Sprite sky = Sprite::Named("skyline"), hill = Sprite::Named("home_hill");
    TextLayout words = text::Layout("Ada", TextStyle{}, {300, 100});
    time::BeginFrame(1.f / 60);
    const TextureId old = hill.GetTexture(300);
    DrawList oldText;
    text::Draw(oldText, words, TextStyle{}, {0, 0, 300, 100});
    ASSERT_EQ(oldText.Commands().size(), 1u);
    const TextureId oldRun = oldText.Commands()[0].texture;
    TextureId kept = 0;
    for (int i = 0; i < 100; ++i) {
        time::BeginFrame(1.f / 60);
        kept = sky.GetTexture(300);
    }
    EXPECT_EQ(assets::ReleaseIdleTextures(200), 0u) << "nothing has been idle that long";
    const size_t freed = assets::ReleaseIdleTextures(50);
    EXPECT_GE(freed, 4 * static_cast<size_t>(textures::Size(old).x * textures::Size(old).y));
    EXPECT_FALSE(textures::IsLive(old));
    EXPECT_FALSE(textures::IsLive(oldRun)) << "text runs go the same way";
    EXPECT_TRUE(textures::IsLive(kept));
    EXPECT_EQ(sky.GetTexture(300), kept);
    EXPECT_NE(hill.GetTexture(300), 0u) << "a picture let go is drawn again on demand";

    // The passing sizes of a zoom, each drawn a frame or two, go sooner than
    // a picture that has stayed on screen.
    std::vector<TextureId> passing;
    for (int step = 0; step < 5; ++step) {
        time::BeginFrame(1.f / 60);
        kept = sky.GetTexture(300);
        DrawList list;
        list.SetTransform(Matrix::Scale({1 + 0.2f * step, 1 + 0.2f * step}));
        text::Draw(list, words, TextStyle{}, {0, 0, 300, 100});
        passing.push_back(list.Commands()[0].texture);
    }
    for (int i = 0; i < 20; ++i) {
        time::BeginFrame(1.f / 60);
        kept = sky.GetTexture(300);
    }
    EXPECT_GT(assets::ReleaseIdleTextures(200, 10), 0u);
    for (TextureId id : passing) EXPECT_FALSE(textures::IsLive(id));
    EXPECT_TRUE(textures::IsLive(kept)) << "drawn all along";
}

// An emoji's natural size is measured, not drawn: asking for it keeps no
// picture, and it is the size the picture gets when one is drawn.
TEST_F(Sprites, AnEmojisNaturalSizeIsMeasuredWithoutAPicture) {
    for (const char* glyph : {"\U0001F46E\u200D\u2640\uFE0F", "\U0001F3E0", "\u2601\uFE0F", "\U0001F1EB\U0001F1F7"}) {
        SCOPED_TRACE(glyph);
        const int before = assets::TextureCount();
        const Vec2 natural = Sprite::Emoji(glyph).NaturalSize();
        EXPECT_EQ(assets::TextureCount(), before);
        const TextureId drawn = Sprite::Emoji(glyph).GetTexture(128);
        ASSERT_NE(drawn, 0u);
        EXPECT_EQ(natural, textures::Size(drawn));
        for (float px : {20.f, 60.f, 300.f})
            EXPECT_EQ(text::detail::EmojiPictureSize(glyph, px),
                      textures::Size(text::detail::EmojiPicture(glyph, px).id))
                << px;
    }
}

// A picture drawn upright at its own size is blitted, not traced as two
// triangles: the pixels stay those of the triangles, tinted, faded, at
// fractional places, in a clip and when only part of the frame is redrawn.
TEST_F(Sprites, PicturesAtTheirOwnSizeAreBlittedToTheTrianglesPixels) {
    Sprite sky = Sprite::Named("skyline");
    const TextureId tex = sky.GetTexture(100);
    ASSERT_NE(tex, 0u);
    const Vec2 ts = textures::Size(tex);
    // The same quads, as the draw list makes them and as raw triangles in
    // another order, which the renderer traces.
    auto frame = [&](bool traced, float x) {
        DrawList l;
        l.FillRect({0, 0, 200, 150}, {0.2f, 0.3f, 0.5f, 1});
        auto quad = [&](Rect r, Color tint) {
            // A mark between the quads keeps each one a command of its own.
            l.FillRect({190, 140, 4, 4}, Color::White());
            if (!traced) return l.Image(tex, r, tint);
            l.Triangles(tex,
                        {{{r.x, r.y}, tint, {0, 1}},
                         {{r.x + r.w, r.y}, tint, {1, 1}},
                         {{r.x + r.w, r.y + r.h}, tint, {1, 0}},
                         {{r.x, r.y + r.h}, tint, {0, 0}}},
                        {1, 2, 3, 3, 0, 1});
        };
        quad({x, 80.3f, ts.x, ts.y}, Color::White());
        quad({20.5f, 10.5f, ts.x, ts.y}, {1, 0.6f, 0.4f, 0.7f});
        l.PushClip({70, 0, 40, 150});
        quad({60.2f, 40, ts.x, ts.y}, Color::White());
        l.PopClip();
        return l;
    };
    const Vec2 size{200, 150};
    auto blitted = MakeOffscreenRenderer(size), traced = MakeOffscreenRenderer(size);
    ASSERT_TRUE(blitted && traced);
    auto expectSame = [&](const char* what) {
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Color a, b;
                ASSERT_TRUE(blitted->ReadPixel({x + 0.5f, y + 0.5f}, a) && traced->ReadPixel({x + 0.5f, y + 0.5f}, b));
                const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                ASSERT_LT(d, 0.005f) << what << " at " << x << "," << y;
            }
    };
    const DrawList still = frame(false, 10.7f), moved = frame(false, 60.2f);
    blitted->Render(still, Color::Black());
    traced->Render(frame(true, 10.7f), Color::Black());
    expectSame("whole frame");
    Rect area;
    ASSERT_TRUE(moved.ChangedArea(still, area));
    blitted->RenderArea(moved, Color::Black(), area);
    traced->Render(frame(true, 60.2f), Color::Black());
    expectSame("part redrawn");
}

// Past a frame's time for making pictures, a sprite or emoji asked at a new
// size is drawn from a size already made; the right one comes in a later
// frame. With nothing made yet it is made, but in a new scene's first frames
// (behind its cover), which leave it for a later one.
TEST_F(Sprites, PastTheFramesBudgetAnotherSizeStandsIn) {
    Sprite sky = Sprite::Named("skyline"), face = Sprite::Emoji("🙂");
    const TextureId small = sky.GetTexture(100), smallFace = face.GetTexture(40);
    ASSERT_NE(small, 0u);
    ASSERT_NE(smallFace, 0u);
    raster_budget::Open(1);
    raster_budget::Spend(2);
    EXPECT_EQ(sky.GetTexture(300), small);
    EXPECT_EQ(face.GetTexture(100), smallFace);
    EXPECT_NE(Sprite::Named("home_skyline").GetTexture(100), 0u) << "nothing to stand in: made";
    raster_budget::Open(1);  // the next frames
    EXPECT_NE(sky.GetTexture(300), small);
    raster_budget::Open(1);
    EXPECT_NE(face.GetTexture(100), smallFace);
    // A new scene's first frames leave out what has nothing to stand in.
    raster_budget::Open(1, true);
    raster_budget::Spend(2);
    EXPECT_EQ(Sprite::Named("star_empty").GetTexture(64), 0u);
    EXPECT_EQ(face.GetTexture(300), face.GetTexture(100)) << "another size stands in";
    raster_budget::Close();
}
