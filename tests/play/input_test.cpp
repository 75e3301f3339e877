// Fingers on the board: taps, holds, pans, pinches and what disabling input
// does to a press in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/slot.h"
#include "engine/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hub/foundation/theme.h"
#include "play/gameplay_input_manager.h"

namespace {

using engine::Vec2;

class InputTest : public enginetest::EngineTest {
protected:
    // Puts one card in the middle of the screen and writes each callback of the input manager into
    // a log, so tests can compare the order of events as well as their number.
    void SetUp() override {
        scene = &OpenScene();
        card = &Canvas().Add<board::Slot>();
        card->SetLayout(engine::Center({}, {200, 200}));
        card->SetName("Card");
        card->Add<ui::Image>("Face", ui::ShapeStyle{}, engine::Fill());
        input = &scene->Add<play::GameplayInputManager>();
        input->SetInputEnabled(true);
        input->SlotPressActiveCallback.Connect(*input, [this](board::Slot&) { log.push_back("press"); });
        // The abort callback gets a null slot when no card was pressed; the log keeps the two
        // cases apart.
        input->SlotPressAbortCallback.Connect(*input,
                                              [this](board::Slot* s) { log.push_back(s ? "abort" : "abort-none"); });
        input->ClickSlotCallback.Connect(*input, [this](board::Slot&) { log.push_back("click"); });
        input->HoldSlotCallback.Connect(*input, [this](board::Slot&) { log.push_back("hold"); });
        input->PanCallback.Connect(*input, [this](Vec2 d) { pans.push_back(d); });
        input->ZoomCallback.Connect(*input, [this](float d) { zooms.push_back(d); });
        Step(1, 1.f / 64);
    }
    // Each of these helpers pushes one event and runs one frame, so a press, a move and a lift are
    // handled in separate frames.
    void Down(Vec2 p) {
        engine::input::PushTouchDown(0, p);
        Step(1, 1.f / 64);
    }
    void Move(Vec2 p) {
        engine::input::PushTouchMove(0, p);
        Step(1, 1.f / 64);
    }
    void Up(Vec2 p) {
        engine::input::PushTouchUp(0, p);
        Step(1, 1.f / 64);
    }

    // The centre of the card, and of the button laid over it in one test.
    static constexpr Vec2 kCentre{270, 480};
    engine::Scene* scene = nullptr;
    board::Slot* card = nullptr;
    play::GameplayInputManager* input = nullptr;
    std::vector<std::string> log;
    std::vector<Vec2> pans;
    std::vector<float> zooms;
};

TEST_F(InputTest, TapOnACardIsAClick) {
    Down(kCentre);
    Up(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "click"}));
}

TEST_F(InputTest, RestingForTheHoldTimeHoldsThenAborts) {
    Down(kCentre);
    // 40 frames of 1/64 s are 0.625 s, enough for the hold to fire. The press is aborted after it,
    // so a lift would have no click left to give.
    for (int i = 0; i < 40; ++i) Move(kCentre);  // stationary frames count as moves
    EXPECT_EQ(log[0], "press");
    // Stops the test here if events are missing, before the entries 1 and 2 are read.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "hold");
    EXPECT_EQ(log[2], "abort");
}

TEST_F(InputTest, TravelPastTheThresholdPansAndNeverClicks) {
    Down(kCentre);
    Move(kCentre + Vec2{40, 0});  // 40 / 540 is past 3 %: becomes a pan, no delta yet
    EXPECT_TRUE(pans.empty());
    // The pan is measured from the move that crossed the threshold: 60 - 40 = 20, not the 60 since
    // the touch began.
    Move(kCentre + Vec2{60, 0});
    Up(kCentre + Vec2{60, 0});
    // Turning into a pan aborts the press, which is why the lift adds no click.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "abort"}));
    ASSERT_EQ(pans.size(), 1u);
    EXPECT_FLOAT_EQ(pans[0].x, 20);
}

TEST_F(InputTest, DisablingInputDuringAPressReportsAClick) {
    Down(kCentre);
    // No lift is sent and no frame runs: disabling the input ends the press itself, at once, and
    // as a click rather than an abort.
    input->SetInputEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "click"}));
}

TEST_F(InputTest, AnAbortedPressNeverClicks) {
    Down(kCentre);
    input->AbortPressedSlot();
    // The finger is still down after the abort, and its later lift must not count as a tap.
    Up(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "abort"}));
    input->AbortPressedSlot();  // nothing pressed: reports none
    EXPECT_EQ(log.back(), "abort-none");
}

TEST_F(InputTest, ACardUnderAButtonIsNotPressed) {
    // The button covers the touch point but only part of the card. The log must stay empty, so the
    // card does not even get the press.
    Canvas().Add<ui::Button>("Over", theme::GoldButton, engine::Center({}, {100, 100}));
    Down(kCentre);
    Up(kCentre);
    EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, APinchZoomsAndBlocksTouchesUntilAllFingersLift) {
    engine::input::PushPinch(-40, kCentre);  // fingers come together: zoom out
    Step(1, 1.f / 64);
    ASSERT_FALSE(zooms.empty());
    // The sign turns round: fingers coming together give a negative pinch but a positive zoom,
    // which the camera manager takes as a larger view.
    EXPECT_GT(zooms[0], 0);
    // Two frames without a pinch let the block on touches end; the tap that follows must click as
    // usual.
    Step(2, 1.f / 64);
    Down(kCentre);
    Up(kCentre);
    EXPECT_EQ(log.back(), "click");
}

}  // namespace
