/*
 * Checks the kit's tab bar, icon button and dialog frame by building them under the fixture's root
 * and clicking them from code. A tab tap goes out through a callback while the selection stays as
 * it was, so the owner has to call Select itself. Badge and close-button parts are looked up in
 * the node tree or through getters, and their sizes are held against the theme's smallest touch
 * size.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/view_fixture.h"

using namespace engine;

namespace {
using KitViews = viewtest::ScreenTest;
}  // namespace

TEST_F(KitViews, TabBarReportsTapsAndRaisesTheSelectedTab) {
    auto& bar = root.Add<game::TabBar>("Tabs", BottomStrip(0, 190));
    for (const char* caption : {"Shop", "Home", "Cup"}) bar.AddTab(Sprite::Named("emoji:\U0001F3E0"), caption);
    std::vector<int> taps;
    bar.TabClickedCallback.Connect(root, [&](int i) { taps.push_back(i); });
    bar.GetTab(2).Click();
    EXPECT_EQ(taps, (std::vector<int>{2}));
    EXPECT_EQ(bar.GetSelected(), -1) << "the owner decides what a tap selects";
    bar.Select(1);
    const Rect selected = bar.GetTab(1).GetWorldRect(), other = bar.GetTab(0).GetWorldRect();
    // Compares y + h, so a tab that is moved and a tab that is made taller would both pass.
    EXPECT_GT(selected.y + selected.h, other.y + other.h);
    // Three tabs share a width of 1080: 1080 / 3 = 360, less 8, gives 352 for an unselected tab.
    EXPECT_NEAR(other.w, 1080 / 3.f - 8, 0.01f);
    EXPECT_GE(other.h, theme::TouchMin);
}

TEST_F(KitViews, IconButtonBadgeAndDialogCloseButton) {
    auto& hint = root.Add<game::IconButton>("Hint", Center({150, 150}), Sprite::Named("emoji:\U0001F4A1"));
    EXPECT_FALSE(root.Find("Badge")->IsActiveSelf());
    hint.SetBadge(3);
    EXPECT_TRUE(root.Find("Badge")->IsActiveSelf());
    // Counts too long for the badge are cut: 120 reads "99+".
    hint.SetBadge(120);
    EXPECT_EQ(dynamic_cast<ui::Label*>(root.Find("Count"))->GetText(), "99+");
    hint.SetBadge(0);
    EXPECT_FALSE(root.Find("Badge")->IsActiveSelf());

    auto& dialog = root.Add<game::DialogFrame>("Dialog", Center({800, 900}), "Out of chances");
    ASSERT_NE(dialog.GetCloseButton(), nullptr);
    EXPECT_GE(dialog.GetCloseButton()->GetSize().x, theme::TouchMin);
    int closes = 0;
    dialog.GetCloseButton()->Clicked.Connect(root, [&] { ++closes; });
    dialog.GetCloseButton()->Click();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(dialog.Content().IsDescendantOf(dialog));
    EXPECT_EQ(root.Add<game::DialogFrame>("Plain", Center({800, 900}), "Tip", false).GetCloseButton(), nullptr);
}
