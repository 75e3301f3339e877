// Hooks, activity, late destruction and weak handles.
#include "engine/node.h"

#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/tree.h"
#include "engine/tween.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using Log = std::vector<std::string>;

class NodeTest : public EngineTest {
protected:
    // The Journal nodes write their hooks here as "name:hook"; tests clear it between steps to
    // look at one stage at a time.
    Log log;
    // Goes through OpenScene on each call, so a test calls it once and keeps the reference.
    engine::Node& root() { return OpenScene().GetWorld(); }
};

TEST_F(NodeTest, HooksRunInOrderThroughALife) {
    auto& world = root();
    auto& a = world.Add<Journal>("a", log);
    a.Add<Journal>("b", log);
    // Both hooks run inside Add, before any frame has passed.
    EXPECT_EQ(log, (Log{"a:created", "a:enable", "b:created", "b:enable"}));
    log.clear();
    Step();
    // A frame goes in passes over the whole tree: first-frame hooks, then updates, then late
    // updates, with the parent before its child in each pass.
    EXPECT_EQ(log, (Log{"a:first", "b:first", "a:update", "b:update", "a:late", "b:late"}));
    log.clear();
    a.SetActive(false);
    a.SetActive(true);
    // Switching a node off or on reaches its children within the call itself; no frame is needed.
    EXPECT_EQ(log, (Log{"a:disable", "b:disable", "a:enable", "b:enable"}));
    log.clear();
    a.Destroy();
    // Destroy disables at once, but the destroyed hooks wait for the frame. The disabled nodes get
    // no update in that last frame.
    EXPECT_EQ(log, (Log{"a:disable", "b:disable"}));
    Step();
    EXPECT_EQ(log, (Log{"a:disable", "b:disable", "a:destroyed", "b:destroyed"}));
    EXPECT_EQ(world.ChildCount(), 0);
}

TEST_F(NodeTest, ANodeMadeDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Node {
        Log* log;
        bool done = false;
        void Update(float) override {
            // The comma keeps both actions under the if, so one node is added in all. It becomes a
            // sibling of the spawner, added while the update pass is still running.
            if (!done) GetParent()->Add<Journal>("late", *log), done = true;
        }
    };
    auto& world = root();
    world.Add<Spawner>().log = &log;
    Step();
    EXPECT_EQ(log, (Log{"late:created", "late:enable"}));  // no frame hook before it starts
    log.clear();
    Step();
    EXPECT_EQ(log, (Log{"late:first", "late:update", "late:late"}));
}

TEST_F(NodeTest, DisabledOrInactiveNodesGetNoFrameHooksAndStartOnlyWhenLive) {
    auto& world = root();
    auto& hidden = world.Add<Journal>("h", log);
    hidden.SetActive(false);
    auto& off = world.Add<Journal>("o", log);
    off.SetEnabled(false);
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
    hidden.SetActive(true);
    Step();
    // The first-frame hook was held back through two inactive frames and runs now, after enable
    // and before the first update.
    EXPECT_EQ(log, (Log{"h:enable", "h:first", "h:update", "h:late"}));
    // Enabled and active are separate switches: a disabled node still counts as active in the
    // tree, yet it is not live and its first-frame hook has not run.
    EXPECT_TRUE(off.NeedsFirstEnable());
    EXPECT_FALSE(off.IsLive());
    EXPECT_TRUE(off.IsActiveInTree());
}

TEST_F(NodeTest, LateDestructionEmptiesHandlesAtOnceAndDeletesAtTheEndOfTheFrame) {
    struct Killer : engine::Node {
        engine::Node* victim = nullptr;
        bool victimStillThere = false;
        void Update(float) override {
            if (!victim) return;
            victim->Destroy();
            // Reads the victim after Destroy, which is allowed because the node is deleted only at
            // the end of the frame.
            victimStillThere = victim->GetParent() != nullptr;  // not deleted yet
            victim = nullptr;
        }
    };
    auto& world = root();
    auto& target = world.Add<Journal>("t", log);
    auto& child = target.Add<engine::Node>("c");
    // One handle on the destroyed node and one on its child, to show that destruction empties
    // handles down the subtree.
    engine::Ref<engine::Node> ref(target), childRef(child);
    auto& killer = world.Add<Killer>();
    killer.victim = &target;
    int heard = 0;
    engine::Signal<> ping;
    // The connection belongs to the child, so it must go silent when the child's parent is
    // destroyed.
    ping.Connect(child, [&] { ++heard; });
    Step();
    EXPECT_TRUE(killer.victimStillThere);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    ping.Emit();
    EXPECT_EQ(heard, 0);
    // The killer is the one child left.
    EXPECT_EQ(world.ChildCount(), 1);
    EXPECT_EQ(engine::tree::PendingDestroyCount(), 0);
}

TEST_F(NodeTest, DestroyingListenersWhileASignalFiresSkipsThem) {
    auto& world = root();
    auto& a = world.Add<engine::Node>("a");
    auto& b = world.Add<engine::Node>("b");
    engine::Signal<int> signal;
    Log heard;
    engine::Ref<engine::Node> bRef(b);
    // The order of connection matters: b's slot sits between two slots of a, so b is destroyed
    // before its turn in the same emission.
    signal.Connect(a, [&](int) {
        heard.push_back("a");
        // The handle is empty by the second Emit, so Destroy is not called on a deleted node.
        if (bRef) bRef->Destroy();
    });
    signal.Connect(b, [&](int) { heard.push_back("b"); });
    signal.Connect(a, [&](int) { heard.push_back("a2"); });
    signal.Emit(1);
    EXPECT_EQ(heard, (Log{"a", "a2"}));
    Step();
    signal.Emit(2);
    // The skipped connection is gone from the signal by now, leaving the two of a.
    EXPECT_EQ(signal.Count(), 2);
}

TEST_F(NodeTest, DestroyingTheOwnerInsideItsTweenOrRoutineEndsThem) {
    auto& world = root();
    auto& a = world.Add<engine::Node>("a");
    int updates = 0, completes = 0;
    engine::Tween t = engine::tween::Progress(a, 1, [&](float) {
                          // The tween's owner is destroyed from within the tween's own callback.
                          // The count must stay at 2 and the completion callback must not run.
                          if (++updates == 2) a.Destroy();
                      }).OnComplete([&] { ++completes; });
    auto& b = world.Add<engine::Node>("b");
    int after = 0;
    auto routine = [](engine::Node& self, int& after) -> engine::Routine {
        // Runs inside Start, since a routine goes on at once up to its first wait. The destroyed
        // owner then keeps that wait from ever resuming.
        self.Destroy();
        co_await engine::NextFrame{};
        ++after;
    };
    engine::RoutineHandle h = engine::Start(b, routine(b, after));
    // 20 frames of 0.125 s are 2.5 s, well past the tween's one second, so a surviving tween would
    // have completed.
    Step(20);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(world.ChildCount(), 0);
    EXPECT_EQ(engine::LiveTweenCount() + engine::LiveRoutineCount(), 0);
}

TEST_F(NodeTest, DestroyImmediateRunsHooksAndDeletes) {
    auto& world = root();
    auto& a = world.Add<Journal>("a", log);
    engine::Ref<engine::Node> ref(a);
    log.clear();
    a.DestroyImmediate();
    // Unlike Destroy, both hooks and the deletion happen inside the call, without a frame.
    EXPECT_EQ(log, (Log{"a:disable", "a:destroyed"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.ChildCount(), 0);
}

TEST_F(NodeTest, SiblingOrderFindAndTags) {
    auto& world = root();
    auto& a = world.Add<engine::Node>("a");
    auto& b = world.Add<engine::Node>("b");
    auto& c = world.Add<engine::Node>("c");
    // Placed one level down, so that Find has to search below the direct children.
    c.Add<engine::Node>("deep").AddTag("Slot");
    c.SetAsFirstSibling();
    a.SetSiblingIndex(5);  // past the end: last
    // The order goes from a, b, c to c, a, b, and then to c, b, a once a is moved to the end.
    EXPECT_EQ(&world.GetChild(0), &c);
    EXPECT_EQ(&world.GetChild(1), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    engine::Node* deep = world.Find("deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_TRUE(deep->HasTag("Slot"));
    EXPECT_TRUE(deep->IsDescendantOf(world));
    EXPECT_EQ(deep->GetScene(), engine::scenes::Current());
}

TEST_F(NodeTest, PauseAndQuitReachLiveNodesInThatOrder) {
    auto& world = root();
    world.Add<Journal>("a", log);
    log.clear();
    Log signals;
    app.PauseCallback.Connect(world, [&](bool p) { signals.push_back(p ? "pause" : "resume"); });
    app.QuitCallback.Connect(world, [&] { signals.push_back("quit"); });
    app.SetPaused(true);
    app.SetPaused(true);  // no change: nothing raised
    app.SetPaused(false);
    app.Quit();
    // Quit on a running application pauses it first, so nodes and signal listeners hear a second
    // pause before quit.
    EXPECT_EQ(log, (Log{"a:pause", "a:resume", "a:pause", "a:quit"}));
    EXPECT_EQ(signals, (Log{"pause", "resume", "pause", "quit"}));
    EXPECT_TRUE(app.IsQuitting());
}

}  // namespace
}  // namespace enginetest
