// Routines: waits, nesting, and ending with their owner.
#include "engine/routine.h"

#include "engine/node.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using Log = std::vector<std::string>;

// Goes through four kinds of wait and logs the frame in which each one ends. The flag and the log
// are held by reference and must outlive the routine.
engine::Routine Waits(Log& log, bool& flag, engine::Tween tween) {
    log.push_back("begin");
    co_await engine::NextFrame{};
    log.push_back("frame " + std::to_string(engine::time::FrameCount()));
    co_await engine::Seconds{0.5f};
    log.push_back("seconds " + std::to_string(engine::time::FrameCount()));
    co_await engine::Until{[&flag] { return flag; }};
    log.push_back("until " + std::to_string(engine::time::FrameCount()));
    co_await engine::TweenDone{tween};
    log.push_back("tween " + std::to_string(engine::time::FrameCount()));
}

class RoutineTest : public EngineTest {
protected:
    Log log;
    // Stands alone, outside any scene; routines need an owner but not a place in the tree.
    engine::Node owner{"owner"};
};

TEST_F(RoutineTest, EachWaitGoesOnWhenDue) {
    bool flag = false;
    // Ten seconds is 80 frames, far beyond this test, so the tween can end only through Kill.
    engine::Tween t = engine::tween::Progress(owner, 10, [](float) {});
    engine::RoutineHandle h = engine::Start(owner, Waits(log, flag, t));
    EXPECT_EQ(log, (Log{"begin"}));  // ran to its first wait at once
    Step();                          // frame 1
    Step(4);                         // 0.5 s later: frame 5
    // Frames 6 and 7 pass with the flag still false, so the routine stays at Until.
    Step(2);
    flag = true;
    Step();  // frame 8
    Step(3);
    // A killed tween ends the wait as a finished one would; the routine goes on in the next frame,
    // 12.
    t.Kill();
    Step();
    EXPECT_EQ(log, (Log{"begin", "frame 1", "seconds 5", "until 8", "tween 12"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(engine::LiveRoutineCount(), 0);
}

TEST_F(RoutineTest, ScaledAndUnscaledSeconds) {
    // State comes in as parameters, which are kept in the coroutine's own frame. Captures would
    // stay in the lambda object and depend on its lifetime.
    auto wait = [](Log& log, bool unscaled) -> engine::Routine {
        co_await engine::Seconds{1, unscaled};
        log.push_back(unscaled ? "unscaled" : "scaled");
    };
    engine::time::SetTimeScale(0.5f);
    engine::Start(owner, wait(log, true));
    engine::Start(owner, wait(log, false));
    // Eight frames of 0.125 s make one real second but half a second of scaled time, so the scaled
    // wait needs sixteen.
    Step(8);
    EXPECT_EQ(log, (Log{"unscaled"}));
    Step(8);
    EXPECT_EQ(log, (Log{"unscaled", "scaled"}));
}

TEST_F(RoutineTest, EndOfFrameComesAfterLateUpdate) {
    struct Late : engine::Node {
        Log* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    auto& scene = OpenScene();
    scene.GetWorld().Add<Late>().log = &log;
    auto routine = [](Log& log) -> engine::Routine {
        co_await engine::EndOfFrame{};
        log.push_back("end of frame");
        // Asked for at the end of a frame, this must wait for the end of the next one, or both
        // lines would appear in the same frame.
        co_await engine::EndOfFrame{};
        log.push_back("next end of frame");
    };
    engine::Start(owner, routine(log));
    Step(2);
    EXPECT_EQ(log, (Log{"late", "end of frame", "late", "next end of frame"}));
}

engine::Routine Child(Log& log, int n) {
    log.push_back("child " + std::to_string(n));
    co_await engine::NextFrame{};
    log.push_back("child done " + std::to_string(n));
}

engine::Routine Parent(Log& log) {
    // The child starts within this statement, and the parent goes on when the child ends.
    co_await Child(log, 1);
    log.push_back("between");
    co_await Child(log, 2);
    log.push_back("parent done");
}

TEST_F(RoutineTest, NestedRoutinesRunInsideTheirParent) {
    engine::Start(owner, Parent(log));
    EXPECT_EQ(log, (Log{"child 1"}));
    Step();
    // One frame carries the end of the first child, the parent's own step and the start of the
    // second child; handing over costs no extra frame.
    EXPECT_EQ(log, (Log{"child 1", "child done 1", "between", "child 2"}));
    Step();
    EXPECT_EQ(log.back(), "parent done");
    EXPECT_EQ(engine::LiveRoutineCount(), 0);
}

TEST_F(RoutineTest, StoppingOrLosingTheOwnerDropsTheRoutineInsideANestedWait) {
    auto forever = [](Log& log) -> engine::Routine {
        // Never ends by itself. The child's wait for a frame on each turn keeps the loop from
        // spinning.
        for (;;) {
            co_await Child(log, 0);
        }
    };
    {
        // Dies at the end of this block and must take its routine along, while the owner's routine
        // is ended by its handle.
        engine::Node temporary("temporary");
        engine::Start(temporary, forever(log));
        engine::RoutineHandle h = engine::Start(owner, forever(log));
        Step();
        h.Stop();
        h.Stop();  // twice is harmless
    }
    // Taken once both routines are gone, so any later line would come from one that survived.
    const size_t seen = log.size();
    Step(3);
    EXPECT_EQ(log.size(), seen);
    EXPECT_EQ(engine::LiveRoutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOthersOfItsOwner) {
    engine::RoutineHandle self;
    auto stopper = [](Log& log, engine::RoutineHandle& self, engine::Node& owner) -> engine::Routine {
        // Lets Start return first, so that the handle behind self is assigned before it is used.
        co_await engine::NextFrame{};
        log.push_back("stopping");
        // This includes the running routine itself. Its body still goes on to the next wait, so
        // Stop is then called on a routine already stopped.
        engine::StopRoutinesOf(owner);
        self.Stop();
        co_await engine::NextFrame{};
        log.push_back("never");
    };
    engine::Start(owner, Child(log, 7));
    self = engine::Start(owner, stopper(log, self, owner));
    Step(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
    EXPECT_EQ(engine::LiveRoutineCount(), 0);
}

}  // namespace
}  // namespace enginetest
