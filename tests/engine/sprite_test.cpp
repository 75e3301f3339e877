#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets.h"
#include "engine/draw.h"
#include "engine/text.h"
#include "engine/texture_store.h"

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
