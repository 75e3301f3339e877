/*
 * Tests the widgets that show items: single item views, lists of them, animated counters,
 * balloons, dock buttons and offer banners. Views take icons from a global item source, which a
 * test replaces with a fake when it needs one. Counters watch that source and bind to it only once
 * it is ready and knows their item. The fake's signal then drives them, and its connection count
 * shows who is listening.
 */
#include "hub/foundation/game_item_view.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/item_source.h"
#include "view_fixture.h"

namespace {

using game::GameItem;
using game::GameItemType;
using game::GameItemView;

/// An inventory stand-in that knows coins only.
class FakeSource : public game::IItemSource {
public:
    // Starts false so that a test can set the source first and make it ready later, as two
    // separate events.
    bool ready = false;
    int coins = 120;
    bool IsReady() const override { return ready; }
    bool HasDefinition(GameItemType t) const override { return t == GameItemType::Coin; }
    // Gives the same amount for every type; a view that wrongly bound to another kind would show
    // 120 and be noticed.
    int GetItemQuantity(GameItemType) const override { return coins; }
    engine::Sprite GetItemSprite(GameItemType t) const override {
        return t == GameItemType::Coin ? engine::Sprite::Emoji("🪙") : engine::Sprite();
    }
    // Returns the member itself, so a test can emit on it and count its connections directly.
    engine::Signal<const GameItem&>& ItemChangedCallback() override { return changed; }
    engine::Signal<const GameItem&> changed;
};

class ItemViewsTest : public viewtest::ViewTest {
protected:
    // The fake sources are locals of the tests and are gone by now, so the global pointer is
    // cleared before the base class takes the views down.
    void TearDown() override {
        game::IItemSource::Set(nullptr);
        ViewTest::TearDown();
    }
    // The canvas owns the views; the vector only holds pointers to them in creation order.
    std::vector<GameItemView*> Views(int n) {
        std::vector<GameItemView*> views;
        for (int i = 0; i < n; ++i)
            views.push_back(&Canvas().Add<GameItemView>("V" + std::to_string(i), engine::Center({180, 250})));
        return views;
    }
};

TEST_F(ItemViewsTest, ViewsPairWithItemsByPositionOrByKind) {
    auto views = Views(3);
    // By position, the first view takes the first item and views without an item are hidden. With
    // more items than views, the surplus items are ignored, as the single view below shows.
    game::GameItemViewExtension::UpdateViewsByData(views, {{GameItemType::Coin, 1500}});
    EXPECT_TRUE(views[0]->IsActiveSelf());
    EXPECT_EQ(views[0]->GetText().GetText(), "1,500");
    EXPECT_FALSE(views[1]->IsActiveSelf());
    EXPECT_FALSE(views[2]->IsActiveSelf());

    auto one = Views(1);
    game::GameItemViewExtension::UpdateViewsByData(one, {{GameItemType::Hint, 1}, {GameItemType::Coin, 2}});
    EXPECT_EQ(one[0]->ItemType(), GameItemType::Hint);

    views[1]->SetItemType(GameItemType::Hammer);
    views[2]->SetItemType(GameItemType::Trophy);
    // By kind, each view looks for an item of the type it already has and the order doesn't
    // matter. View 0 is still Coin from the first call, view 1 is shown again with 3, and view 2
    // hides because no Trophy is given.
    game::GameItemViewExtension::UpdateViewsByViewType(views, {{GameItemType::Hammer, 3}, {GameItemType::Coin, 9}});
    EXPECT_TRUE(views[0]->IsActiveSelf());
    EXPECT_TRUE(views[1]->IsActiveSelf());
    EXPECT_EQ(views[1]->GetText().GetText(), "3");
    EXPECT_FALSE(views[2]->IsActiveSelf());
    EXPECT_EQ(game::GameItemViewExtension::GetView(views, GameItemType::Hammer), views[1]);
}

TEST_F(ItemViewsTest, TextValuesWinOverAmountsAndIconsComeFromTheInventory) {
    auto& view = Canvas().Add<GameItemView>("V", engine::Center({180, 250}));
    view.TextQtyFormat = "x{0}";
    view.UpdateView(GameItem(GameItemType::Coin, 25));
    EXPECT_EQ(view.GetText().GetText(), "x25");
    EXPECT_TRUE(view.IconImage().GetSprite().IsEmpty());  // no inventory: no icon
    FakeSource source;
    game::IItemSource::Set(&source);
    view.UpdateView(GameItem(GameItemType::NoAds, 3, "+3 days"));
    // The item's own text is used as it is; neither the amount 3 nor the "x{0}" format touches it.
    EXPECT_EQ(view.GetText().GetText(), "+3 days");
    view.UpdateView(GameItem(GameItemType::Coin, 1));
    EXPECT_EQ(view.IconImage().GetSprite(), engine::Sprite::Emoji("🪙"));
}

// A new target given in mid-count must start from the number on screen, or the counter would
// visibly jump back to 0 or ahead to 100.
TEST_F(ItemViewsTest, CountsContinueFromTheShownNumber) {
    auto& counter =
        Canvas().Add<game::CurrencyView>("Coins", engine::Center({300, 100}), engine::Sprite::Emoji("🪙"));
    counter.AnimateValue(100);
    Seconds(0.25f);
    const int shown = counter.CurrentValue();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    counter.AnimateValue(200);
    // One frame into the second count, when a restart from zero would still show less than before.
    Seconds(1 / 64.f);
    EXPECT_GE(counter.CurrentValue(), shown);
    Seconds(0.5f);
    EXPECT_EQ(counter.CurrentValue(), 200);
    EXPECT_EQ(counter.GetText().GetText(), "200");
    counter.ImmediateValue(1234567);
    EXPECT_EQ(counter.GetText().GetText(), "1,234,567");
}

TEST_F(ItemViewsTest, ACounterBindsToTheInventoryOnceTheHubIsReady) {
    FakeSource source;
    auto& unbound = Canvas().Add<game::CurrencyView>("Plain", engine::Center({300, 100}), engine::Sprite());
    auto& coins = Canvas().Add<game::CurrencyView>("Coins", engine::Center({300, 100}), engine::Sprite::Emoji("🪙"),
                                                   GameItemType::Coin);
    auto& hints =
        Canvas().Add<game::CurrencyView>("Hints", engine::Center({300, 100}), engine::Sprite(), GameItemType::Hint);
    // The counters exist before there is a source, so they have to keep looking for it instead of
    // checking once when created.
    Seconds(0.25f);
    game::IItemSource::Set(&source);
    Seconds(0.25f);
    EXPECT_EQ(coins.CurrentValue(), 0) << "waits for the hub to be ready";
    source.ready = true;
    Seconds(0.25f);
    EXPECT_EQ(coins.CurrentValue(), 120);
    // A change of another kind must not reach the coin counter; only the second signal moves it to
    // 150.
    source.changed.Emit(GameItem(GameItemType::Hint, 5));
    source.changed.Emit(GameItem(GameItemType::Coin, 150));
    Seconds(0.5f);
    EXPECT_EQ(coins.CurrentValue(), 150);
    EXPECT_EQ(hints.CurrentValue(), 0);  // no definition: never binds
    EXPECT_EQ(unbound.CurrentValue(), 0);
    // Only the coin counter is connected: one counter has no type, and the source has no
    // definition for Hint. Destroying the counter must drop its connection, or a later signal
    // would call into a dead view.
    EXPECT_EQ(source.changed.Count(), 1);
    coins.DestroyImmediate();
    EXPECT_EQ(source.changed.Count(), 0);
}

TEST_F(ItemViewsTest, BalloonsAndDockButtonsAndBanners) {
    auto& balloon = Canvas().Add<game::GameItemsBalloonView>("Balloon", engine::Center({600, 260}), 3);
    balloon.ImmediateHide();
    balloon.UpdateItemViews({{GameItemType::Coin, 5}});
    balloon.AnimateShow();
    balloon.AnimateHide();  // completes the show first
    // The scale is already 1 without a frame having run, so hiding starts from the full size and
    // not from a half-shown one.
    EXPECT_FLOAT_EQ(balloon.GetScale().x, 1);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(balloon.GetScale().x, 0);
    EXPECT_FALSE(balloon.ItemViews()[1]->IsActiveSelf());

    auto& dock = Canvas().Add<game::DockEdgeButton>("Dock", engine::Left(0, {140, 140}), engine::Sprite::Emoji("🎁"));
    int taps = 0;
    dock.ButtonClickedCallback.Connect(dock, [&] { ++taps; });
    dock.AnimateEntrance();
    // The entrance moves the button to its start outside the resting place at once, then slides it
    // to 0.
    EXPECT_FLOAT_EQ(dock.GetPosition().x, -120);
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(dock.GetPosition().x, 0);
    dock.GetButton().Click();
    EXPECT_EQ(taps, 1);

    auto& a = Canvas().Add<engine::Node>("A");
    auto& b = Canvas().Add<engine::Node>("B");
    game::BannerOfferActivator banners;
    banners.AddHolder(a, "level_fail");
    banners.AddHolder(b, "dc_fail");
    banners.ActivateBanner("dc_fail");
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_TRUE(b.IsActiveSelf());
    // Names are matched with their case, so this one fits no holder. Holders that don't match are
    // switched off, which leaves both hidden.
    banners.ActivateBanner("Level_Fail");
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_FALSE(b.IsActiveSelf());
}

}  // namespace
