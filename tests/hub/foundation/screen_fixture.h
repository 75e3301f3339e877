#pragma once
// What the screen tests share: a 1080 x 1920 root standing in for the screen,
// and the look check that every label with text under a node fits its box at
// no less than the theme's smallest type size.
#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/ui/label.h"
#include "hub/foundation/theme.h"

namespace screen_test {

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

}  // namespace screen_test
