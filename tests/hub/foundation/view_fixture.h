#pragma once
// What the view tests share: a headless frame loop with a shown 1080 x 1920
// scene, a bare 1080 x 1920 root for views that need no frames, and the look
// check that every label fits its box at a readable size, and an item source
// that gives every kind its icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/ui/label.h"
#include "hub/foundation/item_source.h"
#include "hub/foundation/theme.h"

namespace viewtest {

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        app.Resize(1080, 1920);
        engine::scenes::Register("Views", [] { return std::make_unique<engine::Scene>("Views"); });
        engine::scenes::Load("Views");
        app.Step(0);
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    engine::Node& Canvas() { return engine::scenes::Current()->GetCanvas(); }
    /// Frames of 1/64 s, so sums of durations stay exact.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 64 + 0.5f); i < n; ++i) app.Step(1.f / 64);
    }
    void Shot(const std::string& file) { EXPECT_TRUE(app.Screenshot(file)); }
    engine::App& app = engine::app::Get();
};

/// `requireLabels`: a tree without any label fails. `skipFaded`: labels shown
/// at less than half opacity (a dialog fading out) are passed over.
inline void ExpectReadable(engine::Node& root, bool requireLabels = true, bool skipFaded = false) {
    std::vector<ui::Label*> labels;
    root.CollectAll(labels, false);
    if (requireLabels) {
        ASSERT_FALSE(labels.empty());
    }
    for (ui::Label* l : labels) {
        if (l->GetText().empty() || (skipFaded && l->GetEffectiveOpacity() < 0.5f)) continue;
        SCOPED_TRACE(l->GetName() + ": " + l->GetText());
        EXPECT_FALSE(l->IsClipped());
        EXPECT_GE(l->GetTextLayout().fontSize, theme::TextMin);
    }
}

/// Loads the fonts and marks `root`, laid out as the 1080 x 1920 canvas, as a
/// root for the test's views.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::text::Init(CASEBOOK_TEST_CONTENT));
        root.MarkAsRoot(nullptr);
        root.SetLayout(engine::At({540, 960}, {1080, 1920}));
    }
    void TearDown() override { root.UnmarkAsRoot(); }
    engine::Node root{"Screen"};
};

/// An inventory stand-in that holds nothing and gives every kind its icon.
class IconSource : public game::IItemSource {
public:
    bool IsReady() const override { return true; }
    bool HasDefinition(game::GameItemType) const override { return true; }
    int GetItemQuantity(game::GameItemType) const override { return 0; }
    engine::Sprite GetItemSprite(game::GameItemType t) const override {
        switch (t) {
            case game::GameItemType::Coin:
                return engine::Sprite::Emoji("🪙");
            case game::GameItemType::Hammer:
                return engine::Sprite::Emoji("🔨");
            case game::GameItemType::Hint:
                return engine::Sprite::Emoji("💡");
            case game::GameItemType::TimeFreeze:
                return engine::Sprite::Emoji("❄️");
            default:
                return engine::Sprite::Emoji("🎁");
        }
    }
    engine::Signal<const game::GameItem&>& ItemChangedCallback() override { return changed; }
    engine::Signal<const game::GameItem&> changed;
};

}  // namespace viewtest
