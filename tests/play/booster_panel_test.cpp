// The folding booster panel, the freeze that waits for its missile, the
// witness introduction and its blocker, and the enlarged card, in the real
// gameplay scene at 1080 x 1920.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/level_card.h"
#include "board/slot.h"
#include "board/views/tutorial_overlays.h"
#include "engine/engine_fixture.h"
#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/inventory/game_inventory_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "play/gameplay_fixture.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/booster_panel.h"
#include "play/views/focus_slot_view.h"
#include "play/views/freeze_effects.h"
#include "play/views/hud_parts.h"
#include "play/views/timer_views.h"

namespace {

using game::GameItemType;
using play::BoosterButtonState;

class BoosterPanelViewTest : public enginetest::EngineTest {};

// 0.3 s of fade, 2 s, 0.3 s for the invitation to fade in and 0.3 s more:
// a tap before 2.9 s does nothing; after it the blocker hides in 0.3 s and
// reports once.
TEST_F(BoosterPanelViewTest, TheGameplayIrisBlockerTakesATapOnlyOnceItsInvitationHasFadedIn) {
    OpenScene();
    auto& blocker = Canvas().Add<board::GameplayIrisBlocker>();
    int hidden = 0;
    blocker.AnimateShow([&] { ++hidden; }, 0.3f);
    engine::PointerEvent tap;
    tap.kind = engine::PointerEvent::Kind::Click;
    Step(22);  // 2.75 s
    EXPECT_FALSE(blocker.IsHideable());
    blocker.OnPointer(tap);
    Step(4);  // 3.25 s
    EXPECT_TRUE(blocker.IsShow());
    EXPECT_TRUE(blocker.IsHideable());
    blocker.OnPointer(tap);
    Step(2);
    EXPECT_EQ(hidden, 0);
    Step(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(blocker.IsShow());
    blocker.OnPointer(tap);
    Step(4);
    EXPECT_EQ(hidden, 1);
}

TEST_F(BoosterPanelViewTest, HidesItselfAfterItsCountdownOnlyWhileShownAndTicking) {
    OpenScene();
    auto& panel = Canvas().Add<play::BoosterPanel>();
    int autoHides = 0;
    panel.AutoHideCallback.Connect(panel, [&] {
        ++autoHides;
        panel.AnimateHide();
    });
    Step(80);  // hidden: nothing counts
    EXPECT_EQ(autoHides, 0);
    panel.AnimateShow();
    Step(56);  // 7 s
    EXPECT_EQ(autoHides, 0);
    panel.ResetAutoHideTick();  // a reset gives the full 8 s again
    Step(60);
    EXPECT_EQ(autoHides, 0);
    Step(4);
    EXPECT_EQ(autoHides, 1);
    EXPECT_FALSE(panel.IsShow());
    panel.AnimateShow();
    panel.SetIsTicking(false);
    Step(160);
    EXPECT_EQ(autoHides, 1) << "a stopped countdown never hides the panel";
}

// The countdown is for a panel left alone: a finger held on it, past the 8 s,
// keeps it open, and once lifted the panel stays its full 8 s more.
TEST_F(BoosterPanelViewTest, NeverFoldsAwayUnderAFingerHeldOnIt) {
    OpenScene();
    auto& panel = Canvas().Add<play::BoosterPanel>();
    int autoHides = 0;
    panel.AutoHideCallback.Connect(panel, [&] {
        ++autoHides;
        panel.AnimateHide();
    });
    panel.AnimateShow();
    Step(40);  // 5 s
    // The hint button, in screen pixels from the lower left: the panel stands in the lower right corner.
    const engine::Vec2 at{495, 123};
    ASSERT_FALSE(engine::input::RaycastAll(at).empty());
    EXPECT_TRUE(engine::input::RaycastAll(at).front()->IsDescendantOf(panel));
    engine::input::PushTouchDown(0, at);
    Step(80);  // 10 s held
    EXPECT_EQ(autoHides, 0);
    EXPECT_TRUE(panel.IsShow());
    engine::input::PushTouchUp(0, at);
    Step(60);  // 7.5 s after the lift
    EXPECT_EQ(autoHides, 0);
    Step(6);
    EXPECT_EQ(autoHides, 1);
    // A touch elsewhere on the screen does not hold it.
    panel.AnimateShow();
    engine::input::PushTouchDown(1, {10, 10});
    Step(68);
    EXPECT_EQ(autoHides, 2);
    engine::input::PushTouchUp(1, {10, 10});
}

/// Level play entered from the hub, with its booster buttons at hand.
class GameplayTest : public gameplaytest::GameplayTest {
protected:
    board::Slot* FirstClosed() {
        for (board::Slot* s : gm->CurrentLevel()->GetSlots())
            if (!s->IsOpened()) return s;
        return nullptr;
    }
    play::BoosterButton& Button(GameItemType type) {
        play::BoosterButton* b = gm->ViewManager().GetBoosterButton(type);
        EXPECT_TRUE(b);
        return *b;
    }
};

TEST_F(GameplayTest, TimedPlayKeepsTheBoostersInThePanelWhichAnArmedBoosterHoldsOpen) {
    hub->MainLevelManager().SetTimerMode(game::GameplayTimerMode::All);
    Start(12);
    auto& views = gm->ViewManager();
    ASSERT_TRUE(views.IsUseBoosterPanel);
    // Only the panel's buttons are in play: a lookup finds none of the others.
    auto& hint = Button(GameItemType::Hint);
    EXPECT_EQ(hint.GetParent(), &views.Panel);
    for (play::BoosterButton* b : views.OutPanelBoosterButtons) EXPECT_FALSE(b->IsActiveInTree());
    EXPECT_FALSE(views.Panel.IsShow());
    views.PanelButton.GetButton().Click();
    Seconds(0.5f);
    ASSERT_TRUE(views.Panel.IsShow());

    hint.GetButton().Click();  // stock 3: armed
    Seconds(0.1f);
    ASSERT_EQ(hint.State(), BoosterButtonState::Active);
    EXPECT_FALSE(views.Panel.IsTicking());
    EXPECT_FALSE(views.Panel.CloseButton().IsInteractable());
    Seconds(12);
    EXPECT_TRUE(views.Panel.IsShow()) << "an armed booster keeps the panel out";

    hint.GetButton().Click();  // put down: the countdown starts again from the top
    Seconds(0.1f);
    EXPECT_TRUE(views.Panel.IsTicking());
    Seconds(7.5f);
    EXPECT_TRUE(views.Panel.IsShow());
    Seconds(1);
    EXPECT_FALSE(views.Panel.IsShow());
}

TEST_F(GameplayTest, UntimedPlayUsesTheButtonsOutsideThePanel) {
    hub->MainLevelManager().SetTimerMode(game::GameplayTimerMode::None);
    hub->DailyChallengeManager().SetTimerMode(game::GameplayTimerMode::None);
    Start(12);
    auto& views = gm->ViewManager();
    EXPECT_FALSE(views.IsUseBoosterPanel);
    EXPECT_EQ(views.GetBoosterButton(GameItemType::Hint), views.OutPanelBoosterButtons[0]);
    EXPECT_FALSE(views.PanelButton.IsActiveInTree());
}

TEST_F(GameplayTest, TheFreezeCountsOnlyOnceItsMissileHasLanded) {
    hub->MainLevelManager().SetTimerMode(game::GameplayTimerMode::All);
    hub->MainLevelManager().SetTimeFreezeDuration(1);
    Start(12);
    auto& views = gm->ViewManager();
    gm->HandleOpenSlot(*FirstClosed());  // the first move starts the clock
    Seconds(1.5f);
    board::LevelCard* level = gm->CurrentLevel();
    ASSERT_EQ(level->CompleteStatus, game::LevelCompleteStatus::None);
    const int freezes = hub->InventoryManager().GetItemQuantity(GameItemType::TimeFreeze);
    views.PanelButton.GetButton().Click();
    Seconds(0.5f);
    auto& freeze = Button(GameItemType::TimeFreeze);
    freeze.GetButton().Click();
    const float clock = level->TimerTick();
    EXPECT_EQ(hub->InventoryManager().GetItemQuantity(GameItemType::TimeFreeze), freezes - 1);
    EXPECT_EQ(freeze.State(), BoosterButtonState::Disabled);
    // In flight (0.1 s, 0.45 s, then 0.3 s of burst): the clock stands and no frost shows.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(level->TimerTick(), clock);
    EXPECT_FALSE(views.FreezeEffectGO.IsShow());
    // Landed: one second of freeze counts from here, not from the tap.
    Seconds(0.25f);
    EXPECT_TRUE(views.FreezeEffectGO.IsShow());
    Seconds(0.75f);
    EXPECT_TRUE(views.FreezeEffectGO.IsShow()) << "1.75 s after the tap, 0.9 s after the landing";
    EXPECT_FLOAT_EQ(level->TimerTick(), clock);
    Seconds(0.5f);
    EXPECT_FALSE(views.FreezeEffectGO.IsShow());
    EXPECT_EQ(freeze.State(), BoosterButtonState::Idle) << "a later freeze can be used";
    EXPECT_LT(level->TimerTick(), clock);
}

TEST_F(GameplayTest, TheWitnessIntroductionShowsOnEveryFreshStartButNotOnAResumedLevel) {
    const int level = hub->MainLevelManager().WitnessMinLevel();
    Start(level);
    auto& blocker = gm->ViewManager().IrisBlocker;
    Seconds(0.5f);
    ASSERT_TRUE(blocker.IsShow());
    EXPECT_TRUE(gm->ViewManager().GetSpotlight("witness")->IsShow());
    Seconds(3);
    blocker.TriggerOnHide();
    Seconds(0.5f);
    EXPECT_FALSE(gm->ViewManager().GetSpotlight("witness")->IsShow());

    // A retry is a fresh start too.
    Start(level);
    Seconds(0.5f);
    EXPECT_TRUE(gm->ViewManager().IrisBlocker.IsShow());
    Seconds(3);
    gm->ViewManager().IrisBlocker.TriggerOnHide();
    Seconds(0.5f);

    // A move, a save as when the game goes to the background, and a restart that resumes.
    gm->HandleOpenSlot(*FirstClosed());
    Seconds(2);
    gm->CheckToSaveLevelProgress();
    ASSERT_FALSE(gm->GetSaveLevelProgress().empty());
    Start(level);
    Seconds(1);
    EXPECT_FALSE(gm->ViewManager().IrisBlocker.IsShow());
    EXPECT_FALSE(gm->ViewManager().GetSpotlight("witness")->IsShow());
}

TEST_F(GameplayTest, TheWitnessIntroductionKeepsToItsLevel) {
    Start(hub->MainLevelManager().WitnessMinLevel() + 1);
    Seconds(1);
    EXPECT_FALSE(gm->ViewManager().IrisBlocker.IsShow());
}

// The enlarged card reopened while it closes, or reset at a level start,
// leaves no board card hidden.
TEST_F(GameplayTest, TheEnlargedCardNeverLeavesABoardCardHidden) {
    Start(12);
    std::vector<board::Slot*> closed;
    for (board::Slot* s : gm->CurrentLevel()->GetSlots())
        if (!s->IsOpened()) closed.push_back(s);
    ASSERT_GE(closed.size(), 2u);
    board::Slot& a = *closed[0];
    board::Slot& b = *closed[1];
    gm->ShowZoomFocusView(a);
    EXPECT_FALSE(a.IsActiveSelf());
    Seconds(0.06f);  // no finger down: the view is closing
    gm->ShowZoomFocusView(b);
    EXPECT_TRUE(a.IsActiveSelf()) << "the first card came back when the view reopened";
    EXPECT_FALSE(b.IsActiveSelf());
    Seconds(0.06f);
    gm->ViewManager().FocusView.ResetFocus();
    EXPECT_TRUE(b.IsActiveSelf());
    Seconds(0.5f);
    EXPECT_TRUE(a.IsActiveSelf());
    EXPECT_TRUE(b.IsActiveSelf());
    EXPECT_FALSE(gm->ViewManager().FocusView.IsActiveSelf());
}

// The label rows under the enlarged card are made only when a card needs
// more than before, and a card with fewer labels hides the rest.
TEST_F(GameplayTest, TheEnlargedCardMakesLabelRowsAsItNeedsThem) {
    Start(12);
    board::Slot& card = *gm->CurrentLevel()->GetSlots().front();
    play::FocusSlotView& view = gm->ViewManager().FocusView;
    using Labels = std::vector<std::pair<std::string, std::string>>;
    auto shownRows = [&] {
        std::vector<std::string> texts;
        for (play::FocusLabelItem* row : view.LabelItems())
            if (row->IsActiveSelf()) texts.push_back(row->Text());
        return texts;
    };
    view.AnimateShow(card, Labels{{"Gender", "Female"}, {"Occupation", "None"}}, {});
    EXPECT_EQ(view.LabelItems().size(), 2u);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"<b>Gender:</b> Female", "<b>Occupation:</b> None"}));
    view.AnimateShow(card, Labels{{"A", "1"}, {"B", "2"}, {"C", "3"}}, {});
    EXPECT_EQ(view.LabelItems().size(), 3u) << "one new row for the third label";
    view.AnimateShow(card, Labels{{"Gender", "Male"}}, {});
    EXPECT_EQ(view.LabelItems().size(), 3u);
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"<b>Gender:</b> Male"}));
    view.LabelItems()[0]->SetDescText("Female");
    EXPECT_EQ(view.LabelItems()[0]->Text(), "<b>Gender:</b> Female");
    EXPECT_FALSE(play::FocusSlotView::IsTouchExist());
    view.ResetFocus();
}

}  // namespace
