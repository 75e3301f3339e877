// Single tweens: start values, loops, settings, killing and completing, shapes.
#include "engine/tween.h"

#include "engine/node.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Tween;
using engine::Vec2;
using Log = std::vector<std::string>;

class TweenTest : public EngineTest {
protected:
    engine::Node node{"node", engine::At({0, 0})};
    // The start is read from the node when the move begins. With a linear ease, X() shows the time
    // played: 10 units in 1 second pass 5 after four frames of 0.125.
    Tween MoveX(float to, float duration) {
        return engine::tween::AnchorMoveX(node, to, duration).Eased(engine::Ease::Linear);
    }
    float X() const { return node.GetPosition().x; }
};

// After 0.25 seconds the delay is still running, so the move starts from 4. At 1 second it has
// played for half its length: 4 + 6 / 2 = 7.
TEST_F(TweenTest, PlaysFromTheNextFrameAndReadsItsStartAfterTheDelay) {
    Tween t = MoveX(10, 1).Delay(0.5f);
    EXPECT_EQ(t.FullDuration(), 1.5f);
    Step(2);
    node.SetPosition({4, 0});  // still waiting: this is where it will start
    Step(6);
    EXPECT_FLOAT_EQ(X(), 7);
    Step(4);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FALSE(t.IsValid());
}

// At 1.25 the second loop is a quarter done: Restart gives 2.5, Yoyo runs back to 7.5 and
// Incremental adds to the first loop's 10. After three loops Yoyo ends at 10, as the count is odd,
// and Incremental at 30.
TEST_F(TweenTest, LoopTypes) {
    struct Case {
        engine::LoopType type;
        float at;
        float want;
    };
    const Case cases[] = {
        {engine::LoopType::Restart, 1.25f, 2.5f},
        {engine::LoopType::Yoyo, 1.25f, 7.5f},
        {engine::LoopType::Incremental, 1.25f, 12.5f},
        {engine::LoopType::Restart, 5, 10},
        {engine::LoopType::Yoyo, 5, 10},
        {engine::LoopType::Incremental, 5, 30},
    };
    for (const auto& c : cases) {
        // The previous row left the node elsewhere, and the move reads its start from it.
        node.SetPosition({});
        int steps = 0;
        Tween t = MoveX(10, 1).Loops(3, c.type).OnStepComplete([&] { ++steps; });
        Step(static_cast<int>(c.at / 0.125f));
        EXPECT_FLOAT_EQ(X(), c.want) << static_cast<int>(c.type) << " at " << c.at;
        if (c.at > 3) {
            EXPECT_EQ(steps, 3);
        }
        // Rows that stop at 1.25 are still playing. Left alive, the tween would go on moving the
        // node in the next row and calling a lambda whose `steps` is gone.
        t.Kill();
    }
}

TEST_F(TweenTest, RelativeSpeedBasedAndIgnoringTheTimeScale) {
    node.SetPosition({2, 0});
    Tween rel = MoveX(3, 1).Relative();
    Step(8);
    EXPECT_FLOAT_EQ(X(), 5);
    Tween fast = MoveX(15, 5).SpeedBased();  // 10 units at 5 a second
    Step(8);
    EXPECT_FLOAT_EQ(X(), 10);
    EXPECT_FLOAT_EQ(fast.Duration(), 2);
    // Plays the fast move out to 15, so that a reading of 15 at the end shows that `frozen` never
    // moved.
    Step(8);
    engine::time::SetTimeScale(0);
    float shown = 0;
    Tween real = engine::tween::Progress(node, 1, [&](float p) { shown = p; }).Eased(engine::Ease::Linear);
    real.IgnoreTimeScale();
    Tween frozen = MoveX(0, 1);
    // Half a second of real time passes while scaled time stands still, so `real` alone gets half
    // way.
    Step(4);
    EXPECT_FLOAT_EQ(shown, 0.5f);
    EXPECT_FLOAT_EQ(X(), 15);
}

// Kill runs OnKill but not OnComplete, and the node stays at 5. Complete plays out both loops at
// once and reports completion one time; the later Complete and Kill(true) find a dead handle and
// add nothing.
TEST_F(TweenTest, KillStopsInPlaceAndCompleteJumpsToTheEndWithCallbacks) {
    Log log;
    Tween t = MoveX(10, 1)
                  .OnStart([&] { log.push_back("start"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    Step(4);
    t.Kill();
    EXPECT_FLOAT_EQ(X(), 5);
    Step(8);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(log, (Log{"start", "kill"}));
    log.clear();
    Tween u = MoveX(20, 4).Loops(2).OnComplete([&] { log.push_back("complete"); });
    u.Complete();  // before it even began: it begins, then ends
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_EQ(log, (Log{"complete"}));
    u.Complete();
    u.Kill(true);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TweenTest, KillOrCompleteFromItsOwnCallbacks) {
    int updates = 0, completes = 0;
    // Declared before it is assigned, so the callback can capture the handle by reference and
    // finds it set by the first update.
    Tween self;
    // The second update comes at 0.25 seconds, hence 2.5; the three frames left neither update nor
    // move the node.
    self = MoveX(10, 1).OnUpdate([&] {
        if (++updates == 2) self.Kill();
    });
    Step(5);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    Tween other;
    // Kill(true) completes first: the node jumps to 0 within one frame and OnComplete runs once.
    other = MoveX(0, 1).OnUpdate([&] { other.Kill(true); }).OnComplete([&] { ++completes; });
    Step();
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(other.IsValid());
}

TEST_F(TweenTest, DiesSilentlyWithItsOwnerAndKillTweensOfCountsThem) {
    int killed = 0;
    {
        engine::Node owner("owner");
        // The returned handle is dropped, yet the tween still counts as live below: its life hangs
        // on the owner, not on a handle.
        engine::tween::Progress(owner, 1, [](float) {}).OnKill([&] { ++killed; });
        Tween t = engine::tween::Progress(owner, 1, [](float) {});
        EXPECT_EQ(engine::LiveTweenCount(), 2);
    }
    Step();
    // OnKill stays silent when the owner goes, unlike after a call to Kill.
    EXPECT_EQ(killed, 0);
    EXPECT_EQ(engine::LiveTweenCount(), 0);
    MoveX(1, 1);
    MoveX(2, 1);
    // Both moves are completed, not just stopped. The node ends at 2 because the one made later
    // also finishes later.
    EXPECT_EQ(engine::KillTweensOf(node, true), 2);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(engine::KillTweensOf(node), 0);
}

TEST_F(TweenTest, PauseRestartAndLoopingDelayedCalls) {
    Tween t = MoveX(10, 1);
    Step(4);
    t.Pause();
    Step(4);
    EXPECT_FLOAT_EQ(X(), 5);
    // Rewinds the node at once and also lifts the pause, as the next two frames move it to 2.5.
    t.Restart();
    EXPECT_FLOAT_EQ(X(), 0);
    Step(2);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    int ticks = 0;
    Tween tick = engine::DelayedCall(node, 1, [&] { ++ticks; }).Loops(-1);
    // Three seconds, so the endless 1 second call fires three times.
    Step(24);
    EXPECT_EQ(ticks, 3);
    tick.Kill();
    Step(16);
    EXPECT_EQ(ticks, 3);
}

// Shake and punch must land on the exact start values, since the comparison has no tolerance. The
// jump rises 2 above 5, and `highest` catches the top only because a frame falls exactly on half
// time.
TEST_F(TweenTest, ShakesAndPunchesReturnHomeAndJumpsArc) {
    node.SetPosition({5, 5});
    node.SetScale(2);
    Tween shake = engine::tween::ShakePosition(node, 1, {3, 3});
    Tween punch = engine::tween::PunchScale(node, {0.5f, 0.5f}, 1);
    Step(3);
    EXPECT_NE(node.GetPosition(), (Vec2{5, 5}));
    Step(6);
    EXPECT_EQ(node.GetPosition(), (Vec2{5, 5}));
    EXPECT_EQ(node.GetScale(), (Vec2{2, 2}));
    float highest = 0;
    Tween jump = engine::tween::Jump(node, {9, 5}, 2, 1, 1).OnUpdate([&] {
        highest = std::max(highest, node.GetWorldPosition().y);
    });
    Step(9);
    EXPECT_FLOAT_EQ(highest, 7);  // the top of the arc at half time
    EXPECT_NEAR(node.GetWorldPosition().x, 9, 1e-4);
    EXPECT_NEAR(node.GetWorldPosition().y, 5, 1e-4);
}

TEST_F(TweenTest, IntAndColourTweens) {
    int coins = 0;
    engine::Color tint = engine::Color::Black();
    engine::tween::Int(
        node, [&] { return coins; }, [&](int v) { coins = v; }, 7, 1)
        .Eased(engine::Ease::Linear);
    engine::tween::Colour(
        node, [&] { return tint; }, [&](engine::Color c) { tint = c; }, engine::Color::White(), 1)
        .Eased(engine::Ease::Linear);
    Step(4);
    EXPECT_EQ(coins, 4);  // 3.5 rounds up
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Relies on the curves being numbered without gaps from 0 and on Flash being the last; one
    // added after it would go untested.
    for (int e = 0; e <= static_cast<int>(engine::Ease::Flash); ++e) {
        const auto ease = static_cast<engine::Ease>(e);
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5) << e;
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5) << e;
    }
    EXPECT_GT(engine::Evaluate(engine::Ease::OutBack, 0.6f), 1);
    // The optional third argument strengthens the overshoot.
    EXPECT_GT(engine::Evaluate(engine::Ease::OutBack, 0.6f, 2.5f), engine::Evaluate(engine::Ease::OutBack, 0.6f));
    EXPECT_FLOAT_EQ(engine::Evaluate(engine::Ease::InQuad, 0.5f), 0.25f);
}

}  // namespace
}  // namespace enginetest
