// The frame loop's queues, time and the global reset.
#include "engine/app.h"

#include <thread>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

int g_resets = 0;
void CountReset() { ++g_resets; }
// Constructing this object registers CountReset, so ResetGlobals calls it. It lives at file scope
// and is there before any test runs.
const engine::app::ResetHook g_hook(&CountReset);

TEST_F(EngineTest, LaterRunsOnALaterFrameUnlessItsOwnerDies) {
    engine::Node owner("owner");
    std::vector<long> ran;
    engine::app::Later(owner, [&] { ran.push_back(engine::time::FrameCount()); });
    // The negative sign tells this callback from the first one. With a delay of 3 it runs in frame
    // 3 and records -3, although the steps go on to frame 4.
    engine::app::Later(
        owner, [&] { ran.push_back(-engine::time::FrameCount()); }, 3);
    {
        // The owner is destroyed before the first step, so its callback is dropped and no 0
        // appears in the list.
        engine::Node gone("gone");
        engine::app::Later(gone, [&] { ran.push_back(0); });
    }
    Step();
    EXPECT_EQ(ran, (std::vector<long>{1}));
    Step(3);
    EXPECT_EQ(ran, (std::vector<long>{1, -3}));
}

TEST_F(EngineTest, PostedWorkRunsOnTheMainThreadAtTheEndOfTheFrame) {
    int ran = 0;
    std::thread worker([&] { engine::app::Post([&] { ++ran; }); });
    // Once the thread has ended the work is surely queued, and the count can be read without a
    // race.
    worker.join();
    EXPECT_EQ(ran, 0);
    Step();
    EXPECT_EQ(ran, 1);
}

TEST_F(EngineTest, TheFrameStepIsClampedAndScaled) {
    app.Step(10);  // a long stall, such as waking from a pause
    EXPECT_FLOAT_EQ(engine::time::UnscaledDeltaTime(), engine::time::MaxDeltaTime);
    engine::time::SetTimeScale(2);
    app.Step(0.125f);
    EXPECT_FLOAT_EQ(engine::time::DeltaTime(), 0.25f);
    // Time adds up the scaled steps: the clamped first frame at scale 1, then 0.125 * 2 = 0.25.
    EXPECT_DOUBLE_EQ(engine::time::Time(), engine::time::MaxDeltaTime + 0.25);
    // A negative step moves time by 0 but still counts as a frame, the third.
    app.Step(-1);
    EXPECT_FLOAT_EQ(engine::time::DeltaTime(), 0);
    EXPECT_EQ(engine::time::FrameCount(), 3);
}

TEST_F(EngineTest, ResetGlobalsReturnsToTheStart) {
    engine::Scene& scene = OpenScene();
    engine::tween::Progress(scene, 5, [](float) {});
    engine::time::SetTimeScale(3);
    engine::app::SetDebug(!engine::app::IsDebug());
    // The flag was just flipped, so its negation is the value from before, which the reset has to
    // bring back.
    const bool debugDefault = !engine::app::IsDebug();
    const int before = g_resets;
    engine::app::ResetGlobals();
    EXPECT_EQ(g_resets, before + 1);
    EXPECT_EQ(engine::scenes::Current(), nullptr);
    EXPECT_EQ(engine::LiveTweenCount(), 0);
    EXPECT_EQ(engine::time::FrameCount(), 0);
    EXPECT_FLOAT_EQ(engine::time::GetTimeScale(), 1);
    EXPECT_EQ(engine::app::IsDebug(), debugDefault);
}

}  // namespace
}  // namespace enginetest
