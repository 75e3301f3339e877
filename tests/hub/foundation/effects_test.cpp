/*
 * Runs short-lived visual effects, a two-layer text and a language chooser on the fixture's canvas
 * and checks their state as simulated time passes. Each test adds nodes, starts an animation and
 * then advances time with Seconds. Live tells which effects have removed themselves and which wait
 * for their owner.
 */
#include "hub/foundation/spawn_effects.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/language_popup.h"
#include "hub/foundation/shadow_text.h"
#include "hub/foundation/theme.h"
#include "view_fixture.h"

namespace {

class EffectsTest : public viewtest::ViewTest {
protected:
    int Live() {
        std::vector<game::BaseSpawnEffect*> found;
        Canvas().CollectAll(found);
        int n = 0;
        // An effect already marked for destruction can still be found in the tree, so it is left
        // out of the count.
        for (auto* e : found) n += !e->IsDestroying();
        return n;
    }
};

TEST_F(EffectsTest, ToastsAndEntrancesRiseFadeAndRemoveThemselves) {
    auto& toast = Canvas().Add<game::ToastSpawnEffect>(engine::Center({600, 120}), "+25");
    auto& entrance = Canvas().Add<game::EntranceFlySpawnEffect>(engine::Center({140, 140}), engine::Sprite::Emoji("⭐"));
    // A step of zero length lets the tree settle without advancing time, so startY is the true
    // starting height.
    app.Step(0);
    const float startY = toast.GetWorldPosition().y;
    toast.AnimateSpawn();
    entrance.AnimateSpawn();
    // AnimateSpawn applies the starting scale at once, before a frame has run.
    EXPECT_FLOAT_EQ(toast.GetScale().x, 0);
    Seconds(1);
    EXPECT_GT(toast.GetWorldPosition().y, startY);
    EXPECT_LT(toast.GetOpacity(), 1);
    Seconds(1.5f);
    EXPECT_EQ(Live(), 0);
}

TEST_F(EffectsTest, ScaleFadeFollowsItsAnchorUntilItEnds) {
    auto& anchor = Canvas().Add<engine::Node>("Card", engine::Center({200, 200}));
    auto& ring = Canvas().Add<game::ScaleFadeSpawnEffect>(engine::Center({200, 200}), engine::Sprite::Emoji("⭕"));
    ring.SetAnchorTransform(&anchor);
    ring.AnimateSpawn();
    Seconds(0.25f);
    // The anchor moves while the ring is playing, so copying its position only at the start would
    // fail.
    anchor.SetPosition({300, -100});
    Seconds(0.25f);
    EXPECT_NEAR(ring.GetWorldPosition().x, anchor.GetWorldPosition().x, 1e-3);
    EXPECT_GT(ring.GetScale().x, 1);
    Seconds(1);
    EXPECT_EQ(Live(), 0);

    auto& criminal = Canvas().Add<game::CriminalSpawnEffect>(engine::Center({160, 160}));
    criminal.SetAnchorTransform(&anchor);
    criminal.AnimateSpawn();
    Seconds(1);
    // This effect settles at 1.2 and stays, unlike the ring.
    EXPECT_NEAR(criminal.GetScale().x, 1.2f, 1e-3);
    EXPECT_NEAR(criminal.GetWorldPosition().y, anchor.GetWorldPosition().y, 1e-3);
    EXPECT_EQ(Live(), 1);  // the owner removes it
}

// Both layers share the text, but a colour change must leave the shadow alone.
TEST_F(EffectsTest, ShadowTextSetsBothLabelsAndColoursTheFront) {
    auto& text = Canvas().Add<game::ShadowText>("Title", theme::Heading, engine::Center({600, 100}));
    text.SetText("Level 27");
    EXPECT_EQ(text.Shadow().GetText(), "Level 27");
    text.SetColor(theme::Gold);
    EXPECT_EQ(text.Content().GetColor(), theme::Gold);
    EXPECT_NE(text.Shadow().GetColor(), theme::Gold);
}

TEST_F(EffectsTest, TheLanguageChooserReportsAndMarks) {
    auto& popup = Canvas().Add<game::LanguagePopup>();
    popup.ImmediateHide();
    std::vector<game::SystemLanguage> clicked;
    popup.LanguageClickedCallback.Connect(popup, [&](game::SystemLanguage l) { clicked.push_back(l); });
    int closed = 0;
    popup.CloseCallback.Connect(popup, [&] { ++closed; });
    popup.SelectItem(game::SystemLanguage::Spanish);
    popup.AnimateShow();
    Seconds(0.6f);
    Shot("foundation_language_popup.png");
    // Asserted because the lines below index both items.
    ASSERT_EQ(popup.Items().size(), 2u);
    EXPECT_FALSE(popup.Items()[0]->IsSelectedImageEnabled());
    EXPECT_TRUE(popup.Items()[1]->IsSelectedImageEnabled());
    popup.Items()[0]->GetButton().Click();
    EXPECT_EQ(clicked, (std::vector<game::SystemLanguage>{game::SystemLanguage::English}));
    EXPECT_TRUE(popup.IsShow());  // a choice neither changes the language nor closes
    // A language without an item of its own gets the first one, English.
    EXPECT_EQ(popup.GetLanguageItem(game::SystemLanguage::Thai), popup.Items()[0]);
    EXPECT_EQ(popup.GetLanguageItem(game::SystemLanguage::Spanish)->LanguageCode(), "Español");
}

}  // namespace
