/*
 * Tests a popup's show and hide animations, its callbacks, and the tip popup built on it. Starting
 * an animation while another runs first completes the running one, so each starts from a settled
 * state. The callback given to a show is kept and called when the popup is hidden. Tests move
 * virtual time with Seconds and then read opacity, panel scale and touch state.
 */
#include "hub/foundation/popup.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/tip_popup.h"
#include "view_fixture.h"

namespace {

using game::Popup;

struct States {
    std::vector<std::pair<bool, bool>> seen;
    // The connected function holds a pointer to this object, so States has to live as long as the
    // popup may still report.
    void Watch(Popup& p, engine::Object& owner) {
        p.ShowStateChangedCallback.Connect(owner, [this](Popup&, bool was, bool is) { seen.push_back({was, is}); });
    }
};

class PopupTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        popup = &Canvas().Add<Popup>("Popup");
        panel = &popup->Add<engine::Node>("Panel", engine::Center({600, 600}));
        popup->SetContentPanel(*panel);
        // Hidden at once, so each test starts from the same state and sees its own first show as a
        // change from false to true.
        popup->ImmediateHide();
    }
    Popup* popup = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(PopupTest, ScaleUpShowEndsFullyVisibleAndTouchable) {
    States states;
    states.Watch(*popup, *popup);
    popup->AnimateShow();
    // The panel is set to scale 0 by the call itself, before a frame runs, so it can't flash at
    // full size.
    EXPECT_EQ(panel->GetScale().x, 0);
    Seconds(0.25f);
    EXPECT_GT(popup->GetOpacity(), 0.5f);
    // The bound is above 1 because the scale may overshoot before it settles.
    EXPECT_LT(panel->GetScale().x, 1.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 1);
    EXPECT_FLOAT_EQ(panel->GetScale().x, 1);
    EXPECT_TRUE(popup->GetBlocksTouches());
    EXPECT_TRUE(popup->GetInteractable());
    popup->AnimateShow();  // again: reported as (true, true)
    EXPECT_EQ(states.seen, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
}

TEST_F(PopupTest, HideRightAfterShowCompletesTheShowAndCallsOnHideOnce) {
    int hidden = 0;
    popup->AnimateShow([&] { ++hidden; });
    popup->AnimateHide();
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 1);  // the show was completed first
    EXPECT_FLOAT_EQ(panel->GetScale().x, 1);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 0);
    EXPECT_FALSE(popup->GetBlocksTouches());
    EXPECT_EQ(hidden, 1);
    popup->AnimateHide();
    Seconds(0.25f);
    // The popup is already hidden and its callback was used up by the first animated hide, so the
    // count stays at 1.
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupTest, ImmediateHideCallsTheCallbackEveryTime) {
    int hidden = 0;
    popup->ImmediateShow([&] { ++hidden; });
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 1);
    popup->ImmediateHide();
    popup->ImmediateHide();
    // Two immediate hides give two calls: unlike an animated hide, this one keeps the callback.
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(popup->IsShow());
}

TEST_F(PopupTest, AHideCallbackMayShowThePopupAgain) {
    int shows = 0;
    // The function refers to itself and to `shows`, so both must outlive the popup's use of it.
    // The limit of 3 stops an endless chain of hide and show.
    std::function<void()> again = [&] {
        ++shows;
        if (shows < 3) popup->AnimateShow(again);
    };
    popup->AnimateShow(again);
    Seconds(0.6f);
    popup->AnimateHide();
    Seconds(0.1f);         // the hide's callback shows it again, with itself as the next callback
    // The show started by the callback is still running here. Completing it must leave `shows` at
    // 1, and this call, having no callback, replaces the waiting one.
    popup->AnimateShow();  // completes whatever runs; must not call the new callback early
    Seconds(0.6f);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 1);
    EXPECT_EQ(shows, 1);
    popup->AnimateHide();
    Seconds(0.3f);
    EXPECT_EQ(shows, 1);  // the last show had no callback
}

TEST_F(PopupTest, OtherShowAnimations) {
    popup->SetShowAnimType(static_cast<Popup::AnimType>(7));  // outside the list: scale-down
    popup->AnimateShow();
    Seconds(1 / 64.f);
    // A scale-down show starts above full size and shrinks to 1, so one frame in the scale is
    // still over 1.05.
    EXPECT_GT(panel->GetScale().x, 1.05f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->GetScale().x, 1);

    popup->ImmediateHide();
    auto& animator = Canvas().Add<ui::Animator>();
    int played = 0;
    animator.AddState("Show", [&](ui::Animator& a) {
        ++played;
        return engine::Sequence(a);
    });
    popup->SetShowAnimator(&animator);
    auto tween = popup->AnimateShow();
    // With an animator set, the popup is visible and touchable at once and returns a tween of
    // length 0. The motion is left to the animator's "Show" state, which is counted after time has
    // moved on.
    EXPECT_FLOAT_EQ(popup->GetOpacity(), 1);
    EXPECT_TRUE(popup->GetBlocksTouches());
    EXPECT_FLOAT_EQ(tween.Duration(), 0);
    Seconds(0.1f);
    EXPECT_EQ(played, 1);
}

TEST_F(PopupTest, TipTemplatesFillTheTextsAndAMissingOneKeepsThem) {
    // Two templates share one type, which shows that the first match is used. The doubled
    // backslash leaves an escape in the description that has to become a line break.
    std::vector<game::TipTemplateData> templates{
        {game::TipTemplateType::AdsUnavailable, {"", "First"}, {"", "Line one\\nline two"}, {"", "OK"}},
        {game::TipTemplateType::AdsUnavailable, {"", "Second"}, {"", "x"}, {"", "x"}},
    };
    auto& tip = Canvas().Add<game::TipPopup>("Tip", templates);
    tip.SetupWithTemplate(game::TipTemplateType::AdsUnavailable);
    EXPECT_EQ(tip.GetTitleLabel().GetText(), "First");
    EXPECT_EQ(tip.GetDescLabel().GetText(), "Line one\nline two");
    std::vector<std::string> errors;
    engine::log::SetHook([&](engine::log::Level l, std::string_view line) {
        if (l == engine::log::Level::Error) errors.emplace_back(line);
    });
    tip.SetupWithTemplate(game::TipTemplateType::PurchaseFail);
    engine::log::SetHook({});
    EXPECT_EQ(errors, (std::vector<std::string>{"Tip Popup: No template data found for PurchaseFail"}));
    // A type without a template logs an error and leaves the labels alone, so the earlier texts
    // stay.
    EXPECT_EQ(tip.GetTitleLabel().GetText(), "First");
}

TEST_F(PopupTest, TipButtonsHideThenReport) {
    auto& tip = Canvas().Add<game::TipPopup>("Tip");
    tip.ImmediateHide();
    tip.SetupWithTemplate(game::TipTemplateType::PurchaseFail);
    tip.AnimateShow();
    Seconds(0.6f);
    Shot("foundation_tip_popup.png");
    bool wasShownWhenReported = true;
    // Reads the popup's state from within the report, which proves the order: the popup already
    // counts as hidden when the click is reported, so a listener may show something else.
    tip.ButtonClickedCallback.Connect(tip, [&] { wasShownWhenReported = tip.IsShow(); });
    tip.GetMainButton().Click();
    EXPECT_FALSE(wasShownWhenReported);
    tip.SetCloseButtonActive(false);
    EXPECT_FALSE(tip.GetCloseButton()->IsActiveSelf());
}

}  // namespace
