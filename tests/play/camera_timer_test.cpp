// The board camera's pan and zoom, the countdown's display and the timer's
// rules: it starts with the first move, stands still under a dialog, stops
// for a freeze and reports time-up.
#include <gtest/gtest.h>

#include "board/level.h"
#include "engine/engine_fixture.h"
#include "engine/scene.h"
#include "play/gameplay_camera_manager.h"
#include "play/gameplay_timer_manager.h"
#include "play/views/timer_views.h"

namespace {

TEST(Countdown, WholeSecondsAndNeverNegative) {
    // 75 is 1 x 60 + 15. Minutes are not padded and seconds take two digits, while -1 is shown as
    // zero.
    const std::pair<int, const char*> cases[] = {{75, "1:15"}, {0, "0:00"}, {-1, "0:00"}, {600, "10:00"}, {59, "0:59"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(play::FormatCountdown(seconds), text) << seconds;
}

class CameraTest : public enginetest::EngineTest {};

TEST_F(CameraTest, PanSpeedFollowsTheCameraSizeAndStaysInBounds) {
    engine::Scene& scene = OpenScene();
    play::GameplayCameraManager cam(scene.GetCamera());
    // The upper corner comes first and the lower one second.
    cam.SetPanLevelBoundary({5, 5}, {-5, -5});
    EXPECT_EQ(cam.MinPanBoundary().x, -5);
    EXPECT_EQ(cam.MaxPanBoundary().y, 5);
    scene.GetCamera().SetOrthoSize(20);  // halfway from 10 to 30: 0.02 units a pixel
    // The camera moves against the finger: -100 pixels x 0.02 gives +2 units in x.
    cam.Pan({-100, 0});
    EXPECT_NEAR(scene.GetCamera().GetPosition().x, 2, 1e-4);
    // Unbounded this would be 200 units on both axes. Each axis is clamped by itself, x to its
    // maximum and y to its minimum.
    cam.Pan({-10000, 10000});
    EXPECT_EQ(scene.GetCamera().GetPosition().x, 5);
    EXPECT_EQ(scene.GetCamera().GetPosition().y, -5);
    // A zoom that runs into the limit still returns true; false is what a switched-off zoom
    // returns, and that leaves the size alone.
    EXPECT_TRUE(cam.Zoom(1e6f));
    EXPECT_EQ(scene.GetCamera().GetOrthoSize(), 30);
    cam.IsZoomEnabled = false;
    EXPECT_FALSE(cam.Zoom(-1e6f));
    EXPECT_EQ(scene.GetCamera().GetOrthoSize(), 30);
}

TEST_F(CameraTest, ASmallBoardFramedCloseIsNotThrownBackAtTheFirstPinch) {
    engine::Scene& scene = OpenScene();
    play::GameplayCameraManager cam(scene.GetCamera());
    // Lowers the near limit from 10 to 7. Without it the first zoom would clamp the size to 10 and
    // the board would jump away.
    cam.FitZoomRange(7);  // three columns on a phone
    scene.GetCamera().SetOrthoSize(7);
    // Ten units of zoom add 0.3 to the size, a small step that shows the size moves on from 7.
    cam.Zoom(10);  // a touch further out
    EXPECT_NEAR(scene.GetCamera().GetOrthoSize(), 7.3f, 1e-4);
    cam.Zoom(-1e6f);
    EXPECT_EQ(scene.GetCamera().GetOrthoSize(), 7) << "no closer than the framing";
    cam.Zoom(1e6f);
    EXPECT_EQ(scene.GetCamera().GetOrthoSize(), 30);
    // A board framed past the range takes it in too.
    cam.FitZoomRange(36);
    // The far limit is now 36 in place of 30, so the same huge zoom ends further out.
    cam.Zoom(1e6f);
    EXPECT_EQ(scene.GetCamera().GetOrthoSize(), 36);
}

class TimerTest : public enginetest::EngineTest {
protected:
    // Builds a 40 second level with its timer, but does not start the level. Tests start it
    // themselves, so they can also check the time before the first move.
    void SetUp() override {
        OpenScene();
        views = &Canvas().Add<play::GameplayTimerViews>();
        views->AdoptPopups(Canvas());
        level = &Canvas().Add<board::Level>("Timed");
        level->SetTimerData(40);
        timer = &Canvas().Add<play::GameplayTimerManager>(*views);
        timer->InitializeLevelTimer(level);
        // Counts the time-up reports and switches the timer's updates off from within the
        // callback, so the handler must be allowed to do that during a tick.
        level->TimerTickEndCallback.Connect(*level, [this] {
            ++timeUps;
            timer->SetUpdateEnabled(false);  // as the controller does
        });
    }
    play::GameplayTimerViews* views = nullptr;
    board::Level* level = nullptr;
    play::GameplayTimerManager* timer = nullptr;
    int timeUps = 0;
};

TEST_F(TimerTest, CountsOnlyAfterTheFirstMoveAndNotUnderADialog) {
    // Eight steps of 0.25 s are 2 s, the unit used through these tests. The level has not started,
    // so all 40 s remain.
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(level->TimerTick(), 40);
    timer->SetIsLevelStarted(true);
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(level->TimerTick(), 38);
    timer->SetIsSettingPopupShow(true);
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(level->TimerTick(), 38);
    timer->SetIsSettingPopupShow(false);
    // Still off at 38 s and on at 29 s, so the warning begins somewhere between the two.
    EXPECT_FALSE(views->TimerWarningEffect().IsActiveSelf());
    Step(36, 0.25f);  // 29 s left
    EXPECT_TRUE(views->TimerWarningEffect().IsActiveSelf());
    // 31 s with 29 left: time runs out 2 s before the steps end, and the report must still come
    // just once.
    Step(124, 0.25f);
    EXPECT_EQ(timeUps, 1);
    EXPECT_NE(views->TimerText().find("0:00"), std::string::npos);
}

TEST_F(TimerTest, AFreezeStopsTheCountdownAndCountsOnlyOnceStarted) {
    std::vector<bool> changes;
    timer->FreezeChangedCallback.Connect(*timer, [&](bool v) { changes.push_back(v); });
    timer->SetIsLevelStarted(true);
    // With false the freeze is only pending: it holds the countdown but does not use up its own 2
    // s until it is marked as started.
    timer->StartFreeze(2, false);
    Step(8, 0.25f);  // pending: neither clock moves
    EXPECT_FLOAT_EQ(level->TimerTick(), 40);
    EXPECT_TRUE(changes.empty());
    timer->SetIsFreezeStarted(true);
    // Exactly the 2 s of the freeze, so its start and its end are both reported within these steps
    // and the level loses no time.
    Step(8, 0.25f);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(level->TimerTick(), 40);
    // The countdown goes on by itself after the freeze: 1 s brings 40 to 39.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(level->TimerTick(), 39);
}

}  // namespace
