// The sequence placement rules every timing of the game relies on.
#include <functional>

#include "engine/tween.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Tween;

/// Linear 0 -> 1 tweens on plain floats, so a value shows how far a tween has played.
class SequenceTest : public EngineTest {
public:
    // Ramps and sequences are tied to this node, and a tween dies with its owner, so the node has
    // to live for as long as the test plays.
    engine::Node owner;
    // One slot per ramp, all starting at 0. Two ramps given the same index would write over each
    // other.
    float v[4] = {};
    // The ramp takes `v[i]` as its start value when it begins and moves it to 1. With a linear
    // ease, a 2 second ramp that has played for 0.5 reads 0.25. `i` must be 0 to 3, the size of
    // `v`.
    Tween Ramp(int i, float duration) {
        return engine::tween::Float(
                   owner, [this, i] { return v[i]; }, [this, i](float x) { v[i] = x; }, 1, duration)
            .Eased(engine::Ease::Linear);
    }
    /// Plays the free tweens to sequence time `t` (the first frame plays from 0).
    void PlayTo(float t) { Step(static_cast<int>(t / 0.125f)); }
};

// `at` should be a multiple of 0.125, because PlayTo truncates to whole frames: 1.3 would be
// played as 1.25. `want` may list fewer ramps than there are slots; the rest go unchecked.
struct PlacementCase {
    const char* name;
    // Takes the fixture as an argument because the rows are made before a test object exists, and
    // the ramps must write into that object's slots.
    std::function<Tween(SequenceTest&)> build;
    float at;                 // sequence time to look at
    std::vector<float> want;  // progress of ramps 0..n
};

// Keeps the parameter out of SequenceTest, so the plain tests below can use that fixture without
// one.
class Placement : public SequenceTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PlacesAsTheRulesSay) {
    const auto& c = GetParam();
    Tween seq = c.build(*this);
    PlayTo(c.at);
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_FLOAT_EQ(v[i], c.want[i]) << c.name << " ramp " << i;
}

// Each row stops while some ramp is part way through, since a finished ramp reads 1 and an
// unstarted one 0 over a wide range of placements. In the first row, 1.5 leaves ramp 0 done and
// ramp 1, placed at 1, at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Rules, Placement,
    ::testing::Values(
        PlacementCase{
            "append after append",
            [](SequenceTest& t) { return engine::Sequence(t.owner).Append(t.Ramp(0, 1)).Append(t.Ramp(1, 1)); },
            1.5f,
            {1, 0.5f}},
        PlacementCase{"join starts with the last placed",
                      [](SequenceTest& t) {
                          // Ramp 2 starts at 1 together with ramp 1. Half a second into its 2
                          // seconds it reads 0.25; started at 0 it would read 0.75.
                          return engine::Sequence(t.owner).Append(t.Ramp(0, 1)).Append(t.Ramp(1, 1)).Join(t.Ramp(2, 2));
                      },
                      1.5f,
                      {1, 0.5f, 0.25f}},
        PlacementCase{"delays shift appends and joins, and joins chain",
                      [](SequenceTest& t) {
                          // a at 0.5; b joins at 0.5 + 0.25; c joins at 0.75 + 0.25
                          return engine::Sequence(t.owner)
                              .Append(t.Ramp(0, 1).Delay(0.5f))
                              .Join(t.Ramp(1, 1).Delay(0.25f))
                              .Join(t.Ramp(2, 1).Delay(0.25f));
                      },
                      1.0f,
                      {0.5f, 0.25f, 0}},
        PlacementCase{"a wait moves the end; a join after it starts where the wait starts",
                      [](SequenceTest& t) {
                          // The wait covers 1 to 1.5, but ramp 1 joins at 1 and ends at 2, which
                          // becomes the new end. Ramp 2 therefore starts at 2 and reads 0.25. Had
                          // the join started after the wait, ramp 1 would read 0.75 here.
                          return engine::Sequence(t.owner)
                              .Append(t.Ramp(0, 1))
                              .AppendInterval(0.5f)
                              .Join(t.Ramp(1, 1))
                              .Append(t.Ramp(2, 1));
                      },
                      2.25f,
                      {1, 1, 0.25f}},
        PlacementCase{"a callback sits at the end and becomes the insert time",
                      [](SequenceTest& t) {
                          // The longer ramp 1 puts the end at 2, so the callback lands there and
                          // ramp 2 joins it at 2, reading 0.5 at 2.5. Joined at 0 like ramp 1, it
                          // would already be finished.
                          return engine::Sequence(t.owner)
                              .Append(t.Ramp(0, 1))
                              .Join(t.Ramp(1, 2))
                              .AppendCallback([] {})
                              .Join(t.Ramp(2, 1));
                      },
                      2.5f,
                      {1, 1, 0.5f}},
        PlacementCase{
            "insert at a time, then join it",
            [](SequenceTest& t) {
                // Insert ignores the end at 2 and sets the insert time to 0.5, which the join then
                // reuses. Ramps 1 and 2 are both half done at 1, as is the 2 second ramp 0.
                return engine::Sequence(t.owner).Append(t.Ramp(0, 2)).Insert(0.5f, t.Ramp(1, 1)).Join(t.Ramp(2, 1));
            },
            1.0f,
            {0.5f, 0.5f, 0.5f}},
        PlacementCase{
            "prepend and prepended waits push everything later",
            [](SequenceTest& t) {
                // Order matters: ramp 1 first takes 0 to 0.5 and pushes ramp 0 to 0.5, then the
                // wait pushes both by another 0.5. Ramp 1 now ends at 1, where ramp 0 starts, so
                // ramp 0 reads 0.25 at 1.25.
                return engine::Sequence(t.owner).Append(t.Ramp(0, 1)).Prepend(t.Ramp(1, 0.5f)).PrependInterval(0.5f);
            },
            1.25f,
            {0.25f, 1}},
        PlacementCase{"joined sequences keep their delays inside: all start at the insert time",
                      [](SequenceTest& t) {
                          // Both sequences are placed at 0 and wait inside themselves, so their
                          // ramps start at 0.25 and 0.5. Compare the next row, where the same
                          // delays on single tweens move the insert time.
                          Tween s1 = engine::Sequence(t.owner).Append(t.Ramp(1, 1)).Delay(0.25f);
                          Tween s2 = engine::Sequence(t.owner).Append(t.Ramp(2, 1)).Delay(0.5f);
                          return engine::Sequence(t.owner).Append(t.Ramp(0, 1)).Join(s1).Join(s2);
                      },
                      1.0f,
                      {1, 0.75f, 0.5f}},
        PlacementCase{"joined single tweens add their delays up",
                      [](SequenceTest& t) {
                          // The first join moves the insert time to 0.25 and the second adds 0.5
                          // to that, so ramp 2 starts at 0.75 and has played for 0.25 at time 1.
                          return engine::Sequence(t.owner)
                              .Append(t.Ramp(0, 1))
                              .Join(t.Ramp(1, 1).Delay(0.25f))
                              .Join(t.Ramp(2, 1).Delay(0.5f));
                      },
                      1.0f,
                      {1, 0.75f, 0.25f}},
        PlacementCase{"a sequence's delay is a wait at its start",
                      [](SequenceTest& t) { return engine::Sequence(t.owner).Append(t.Ramp(0, 1)).Delay(0.5f); },
                      1.0f,
                      {0.5f}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's test name, and
        // the names must differ. Two rows whose names differ only in punctuation would clash after
        // this replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// `inner` counts its own delay: 0.5 + 1. In `seq` the ramp's delay moves the insert time to 0.25,
// so `inner` ends at 1.75, later than the ramp at 1.25, and the wait makes it 2.75.
TEST_F(SequenceTest, DurationsFollowThePlacement) {
    Tween inner = engine::Sequence(owner).Append(Ramp(1, 1)).Delay(0.5f);
    Tween seq = engine::Sequence(owner).Append(Ramp(0, 1).Delay(0.25f)).Join(inner).AppendInterval(1);
    EXPECT_FLOAT_EQ(inner.Duration(), 1.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f + 1.5f + 1);
    // The delay is paid once and not per loop: 0.5 + 3 * 1.
    EXPECT_FLOAT_EQ(Ramp(2, 1).Delay(0.5f).Loops(3).FullDuration(), 3.5f);
}

// A sequence's length follows its children as they are now, not as they were when placed. Three
// loops stretch `child` to 3; the delay then makes `inner` 2.5 + 1 = 3.5 and the longer of the
// two, and its added wait gives 4.5.
TEST_F(SequenceTest, DurationsFollowChildrenChangedAfterPlacement) {
    Tween child = Ramp(0, 1);
    Tween inner = engine::Sequence(owner).Append(Ramp(1, 1));
    Tween seq = engine::Sequence(owner).Append(child).Join(inner);
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    child.Loops(3);
    EXPECT_FLOAT_EQ(seq.Duration(), 3);
    inner.Delay(2.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 3.5f);
    inner.AppendInterval(1);
    EXPECT_FLOAT_EQ(seq.Duration(), 4.5f);
    // A speed becomes a duration when the tween begins: 1 unit at 0.5 a second.
    Tween paced = engine::Sequence(owner).Append(Ramp(2, 0.5f).SpeedBased());
    // Until the tween begins, the figure passed in, here a speed, still counts as its length.
    EXPECT_FLOAT_EQ(paced.Duration(), 0.5f);
    PlayTo(0.25f);
    EXPECT_FLOAT_EQ(paced.Duration(), 2);
}

// Steps run by their time, not by the order they were added: "quarter" is added after the ramp but
// comes before the ramp's end at 0.5. "end" shares that time with the ramp's completion and runs
// after it.
TEST_F(SequenceTest, CallbacksRunOnceEachInPlaceOrderAndCompleteLast) {
    std::vector<std::string> log;
    Tween seq = engine::Sequence(owner)
                    .AppendCallback([&] { log.push_back("start"); })
                    .Append(Ramp(0, 0.5f).OnComplete([&] { log.push_back("ramp"); }))
                    .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
                    .AppendCallback([&] { log.push_back("end"); })
                    .OnComplete([&] { log.push_back("complete"); })
                    .OnKill([&] { log.push_back("kill"); });
    Step(10);  // one big frame would do as well
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "ramp", "end", "complete", "kill"}));
    EXPECT_FALSE(seq.IsValid());
}

TEST_F(SequenceTest, OneLongFrameStillRunsEveryStepInOrder) {
    std::vector<std::string> log;
    // -1 marks that the second tween has not updated yet, as `v[0]` never goes below 0.
    float seenByB = -1;
    Tween seq = engine::Sequence(owner)
                    .Append(Ramp(0, 1))
                    .AppendCallback([&] { log.push_back("mid"); })
                    .Append(engine::tween::Progress(owner, 1,
                                                    [&](float) {
                                                        // Keeps the first reading alone; later updates would
                                                        // see a finished ramp whatever the order had been.
                                                        if (seenByB < 0) seenByB = v[0];
                                                    }))
                    .OnComplete([&] { log.push_back("done"); });
    app.Step(0);     // the sequence starts next frame
    app.Step(0.5f);  // clamped to a third of a second: ramp partly done
    EXPECT_NEAR(v[0], 1.f / 3, 1e-5);
    // Twelve more clamped frames give about 4 seconds, well past the sequence's 2.
    for (int i = 0; i < 12; ++i) app.Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "done"}));
    EXPECT_FLOAT_EQ(seenByB, 1);  // the second began after the first ended
}

// Start values are read when each tween begins, not when it is built. The first runs from 2 to 10
// and is at 6 half way; the second adds 5 to the 10 it finds there, so it goes through 12.5 to 15.
TEST_F(SequenceTest, ReadsStartValuesWhenEachTweenBegins) {
    engine::Node n("n", engine::At({0, 0}));
    n.MarkAsRoot(nullptr);
    Tween seq = engine::Sequence(owner)
                    .Append(engine::tween::AnchorMoveX(n, 10, 1).Eased(engine::Ease::Linear))
                    .Append(engine::tween::AnchorMoveX(n, 5, 1).Relative().Eased(engine::Ease::Linear));
    n.SetPosition({2, 0});  // changed before the sequence begins: the first starts here
    PlayTo(0.5f);
    EXPECT_FLOAT_EQ(n.GetPosition().x, 6);
    // PlayTo counts on from the present time, so this reaches 1.5 in all and the next call reaches
    // 2.
    PlayTo(1.0f);
    EXPECT_FLOAT_EQ(n.GetPosition().x, 12.5f);  // relative to where the first ended
    PlayTo(0.5f);
    EXPECT_FLOAT_EQ(n.GetPosition().x, 15);
}

// From writes its value during the call that builds the tween, before a frame is played. Otherwise
// the node would show at full size through the 1 second wait. At 1.5 the scale is half way to 1.
TEST_F(SequenceTest, FromJumpsAtOnceAndPlaysToTheTarget) {
    engine::Node n("n", engine::At({0, 0}));
    Tween seq = engine::Sequence(owner).AppendInterval(1).Append(
        engine::tween::Scale(n, 1, 1).From(0.f).Eased(engine::Ease::Linear));
    EXPECT_EQ(n.GetScale(), (engine::Vec2{0, 0}));  // hidden while it waits
    PlayTo(1.5f);
    EXPECT_FLOAT_EQ(n.GetScale().x, 0.5f);
}

// One loop lasts 1 second with the callback at its end. At 1.5 one callback has run and the ramp
// is half way again; 2 more seconds pass the end at 3, and the last loop counts as a step too.
TEST_F(SequenceTest, RestartLoopsRewindChildrenAndRepeatCallbacks) {
    int calls = 0, steps = 0;
    Tween seq =
        engine::Sequence(owner).Append(Ramp(0, 1)).AppendCallback([&] { ++calls; }).Loops(3).OnStepComplete([&] {
            ++steps;
        });
    PlayTo(1.5f);
    EXPECT_FLOAT_EQ(v[0], 0.5f);  // second loop, rewound
    EXPECT_EQ(calls, 1);
    PlayTo(2.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(seq.IsValid());
}

// The second loop runs back from 1, so a quarter of the way in gives 1 - 0.25. A Yoyo with an even
// number of loops ends where it began.
TEST_F(SequenceTest, YoyoPlaysBackward) {
    Tween seq = engine::Sequence(owner).Append(Ramp(0, 1)).Loops(2, engine::LoopType::Yoyo);
    PlayTo(1.25f);
    EXPECT_FLOAT_EQ(v[0], 0.75f);
    PlayTo(1.0f);
    EXPECT_FLOAT_EQ(v[0], 0);
}

TEST_F(SequenceTest, EmptySequenceCompletesAndMayBeExtendedAfterItIsReturned) {
    int completed = 0;
    Tween empty = engine::Sequence(owner).OnComplete([&] { ++completed; });
    auto make = [this] { return engine::Sequence(owner); };
    Tween extended = make();
    // Must come before the next Step: a sequence still empty then would complete, as `empty` does,
    // and leave a dead handle.
    extended.Append(Ramp(0, 1));
    Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FLOAT_EQ(v[0], 0.125f);
    // Extending a sequence while it plays places the new part at its end.
    extended.Append(Ramp(1, 1));
    // The new ramp was placed at 1, the end, not at the 0.125 already played. 0.125 + 1.375 = 1.5
    // puts it half way.
    PlayTo(1.375f);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
}

// A loop without length uses up no time, so looping until the frame's time is spent would never
// finish. One step a frame bounds it: five frames, five calls.
TEST_F(SequenceTest, ZeroLengthEndlessLoopStepsOncePerFrame) {
    int calls = 0, steps = 0;
    Tween seq = engine::Sequence(owner).AppendCallback([&] { ++calls; }).Loops(-1);
    Tween value = Ramp(0, 0).Loops(-1).OnStepComplete([&] { ++steps; });
    Step(5);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(seq.IsValid());
}

// Complete is called while the sequence is running its own first step. It must finish the 5 second
// ramp and the later callback on the spot, and the interrupted frame must not run them again.
TEST_F(SequenceTest, CompleteFromInsideACallbackRunsTheRestOnce) {
    std::vector<std::string> log;
    // Declared before it is filled, because the callback captures the handle by reference and
    // needs it set when it runs.
    Tween seq = engine::Sequence(owner);
    seq.AppendCallback([&] { seq.Complete(); })
        .Append(Ramp(0, 5))
        .AppendCallback([&] { log.push_back("late"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Step();
    EXPECT_FLOAT_EQ(v[0], 1);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "complete", "kill"}));
    EXPECT_FALSE(seq.IsValid());
    seq.Kill(true);  // a dead handle is harmless
    seq.Append(Ramp(1, 1));
}

// Unlike Complete, Kill leaves the rest undone: ramp 1 stays at 0, and neither the later callback
// nor OnComplete runs, but OnKill does, once. Twenty frames make 2.5 seconds, past the 1.5 the
// sequence would have taken.
TEST_F(SequenceTest, KillFromInsideAChildStopsTheSequenceWhereItStands) {
    int after = 0, completed = 0, killed = 0;
    Tween seq = engine::Sequence(owner);
    seq.Append(Ramp(0, 0.5f).OnComplete([&] { seq.Kill(); }))
        .Append(Ramp(1, 1))
        .AppendCallback([&] { ++after; })
        .OnComplete([&] { ++completed; })
        .OnKill([&] { ++killed; });
    Step(20);
    EXPECT_FLOAT_EQ(v[0], 1);
    EXPECT_FLOAT_EQ(v[1], 0);
    EXPECT_EQ(after + completed, 0);
    EXPECT_EQ(killed, 1);
}

// `inner` fills 1 to 3 as one block. Ramp 3 joins the block's start at 1, not its last ramp at 2,
// so at 2.5 it is done while ramp 2 is half way.
TEST_F(SequenceTest, NestedSequencesPlayTheirOwnRules) {
    Tween inner = engine::Sequence(owner).Append(Ramp(1, 1)).Append(Ramp(2, 1));
    Tween outer = engine::Sequence(owner).Append(Ramp(0, 1)).Append(inner).Join(Ramp(3, 1));
    PlayTo(2.5f);
    EXPECT_FLOAT_EQ(v[1], 1);
    EXPECT_FLOAT_EQ(v[2], 0.5f);
    EXPECT_FLOAT_EQ(v[3], 1);  // joined the inner sequence at its start
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
}

// (at + span) - at can round below span in floats: the sequence's end must
// still play a nested sequence to its own end, last callback included.
TEST_F(SequenceTest, ANestedSequenceEndingWithACallbackRunsItWhateverTheRounding) {
    // The last pair is exact in floats and stands beside the ones that may round.
    for (auto [wait, span] : {std::pair{0.6f, 0.7f}, {0.37f, 0.7f}, {2.35f, 1.8f}, {0.45f, 0.9f}, {0.5f, 0.5f}}) {
        int ends = 0;
        Tween inner = engine::Sequence(owner).AppendInterval(span).AppendCallback([&] { ++ends; });
        Tween outer = engine::Sequence(owner).AppendInterval(wait).Append(inner);
        // The cast drops part of a frame; five spare frames make sure the end is passed.
        Step(static_cast<int>((wait + span) * 60) + 5, 1.f / 60);
        EXPECT_FALSE(outer.IsValid()) << wait << " + " << span;
        EXPECT_EQ(ends, 1) << wait << " + " << span;
    }
}

}  // namespace
}  // namespace enginetest
