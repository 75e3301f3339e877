// What moves along the screen's left edge stays on screen: the witness when
// shown (and wholly off it when hidden), and the criminal emoji that rises
// from the corner of a card at the board's edge; the level's title keeps clear
// of the pills beside it.
#include <gtest/gtest.h>

#include "board/views/witness_view.h"
#include "gameplay_fixture.h"
#include "hub/foundation/currency_view.h"
#include "hub/foundation/spawn_effects.h"

namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float e = 0.005f;  // half a canvas pixel, in world units
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

class ScreenEdgeTest : public gameplaytest::GameplayTest {};

TEST_F(ScreenEdgeTest, TheWitnessStandsOnScreenWhenShownAndWhollyOffItWhenHidden) {
    for (auto size : {engine::Vec2{1080, 1920}, engine::Vec2{1440, 1920}, engine::Vec2{1080, 2520}}) {
        app.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Start(12);  // a level with a witness, shown by the intro
        auto& views = gm->ViewManager();
        const engine::Rect screen = views.GetWorldRect();
        board::Witness& witness = views.WitnessView;
        Seconds(0.5f);
        ASSERT_TRUE(witness.IsActiveInTree());
        EXPECT_TRUE(Inside(witness.GetWorldRect(), screen)) << size.x << "x" << size.y;

        witness.ImmediateHide();
        const engine::Rect hidden = witness.GetWorldRect();
        EXPECT_LE(hidden.x + hidden.w, screen.x) << size.x << "x" << size.y;
    }
}

TEST_F(ScreenEdgeTest, TheTitleKeepsAMarginFromTheCoinsAndTheOfferPillBesideIt) {
    for (auto size : {engine::Vec2{1080, 1920}, engine::Vec2{1440, 1920}, engine::Vec2{1080, 2520}}) {
        app.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Start(1);
        auto& views = gm->ViewManager();
        engine::Node* offer = views.Find("OfferButtonSlot");
        ASSERT_TRUE(offer);
        const engine::Rect title = views.LevelText.GetWorldRect(), coins = views.CoinView.GetWorldRect(),
                           pill = offer->GetWorldRect();
        const float margin = coins.w * 20 / 250;  // 20 canvas units: the coin pill is 250 wide
        EXPECT_GE(title.x - (coins.x + coins.w), margin) << size.x << "x" << size.y;
        EXPECT_GE(pill.x - (title.x + title.w), margin) << size.x << "x" << size.y;
    }
}

TEST_F(ScreenEdgeTest, TheCriminalEmojiFromACornerCardFliesOnScreen) {
    Start(12);
    board::Slot* a1 = gm->CurrentLevel()->GetSlot("S0-0");
    ASSERT_TRUE(a1 && a1->IsCriminal());
    auto& views = gm->ViewManager();
    const engine::Rect screen = views.GetWorldRect();
    gm->OnToggleClickedCallback(false);
    Seconds(0.5f);
    gm->OnInputManagerClickSlot(*a1);
    int framesSeen = 0;
    for (int i = 0; i < 64 * 3; ++i) {
        app.Step(1.f / 64);
        for (const auto& child : views.EffectParentTransform.Children())
            if (auto* fx = dynamic_cast<game::CriminalSpawnEffect*>(child.get()); fx && fx->IsActiveInTree()) {
                ++framesSeen;
                ASSERT_TRUE(Inside(fx->GetWorldRect(), screen)) << "frame " << i;
            }
    }
    EXPECT_GT(framesSeen, 10) << "the emoji showed and flew";
}

}  // namespace
