// Hit testing, pointer events and the touch state.
#include "engine/input.h"

#include "engine/node.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using engine::Vec2;
using engine::input::RaycastAll;
using Kind = engine::PointerEvent::Kind;

/// A touchable square that notes the events it gets and may take them.
class Pad : public engine::Node {
public:
    // `log` may be null for pads that matter to hit testing alone; otherwise it has to outlive the
    // pad.
    Pad(std::string name, const engine::Layout& layout, std::vector<std::string>* log = nullptr, bool takes = true)
        : Node(std::move(name), layout), _log(log), _takes(takes) {
        SetTouchable(true);
    }
    void OnPointer(engine::PointerEvent& e) override {
        // Indexed by the event kind's number, so the order here must match the enumerators of
        // PointerEvent::Kind.
        static const char* names[] = {"down", "up", "click", "drag", "enter", "exit", "scroll"};
        if (_log) _log->push_back(GetName() + ":" + names[static_cast<int>(e.kind)]);
        // A drag is left unhandled even by a pad that takes events, which is why a parent list
        // hears the drags of its row.
        if (_takes && e.kind != Kind::Drag) e.handled = true;
    }

private:
    std::vector<std::string>* _log;
    bool _takes;
};

// The 540 x 960 screen shows the canvas at 2 canvas pixels a screen pixel,
// its centre at the screen's centre.
constexpr Vec2 kCentre{270, 480};

// The base class's TearDown resets the engine while `log` still exists, so pads that write to it
// on the way out find it alive. A derived fixture that overrides TearDown must keep that order.
class InputTest : public EngineTest {
protected:
    void SetUp() override { OpenScene(); }
    std::vector<std::string> log;
    // Press and release are queued together but handled in separate frames, hence two steps.
    void Tap(Vec2 p) {
        engine::input::PushTouchDown(0, p);
        engine::input::PushTouchUp(0, p);
        Step(2);
    }
};

// A child lies over its parent, and a later sibling lies over the whole subtree of an earlier one:
// front, inner, back. Draw order 5 on `back` lifts `inner` along with it, above `front`.
TEST_F(InputTest, TopmostComesFirstAndDrawOrderOverridesTreeOrder) {
    auto& back = Canvas().Add<Pad>("back", engine::Center({400, 400}));
    auto& front = Canvas().Add<Pad>("front", engine::Center({200, 200}));
    auto& inner = back.Add<Pad>("inner", engine::Center({100, 100}));
    EXPECT_EQ(RaycastAll(kCentre), (std::vector<engine::Node*>{&front, &inner, &back}));
    back.SetDrawOrder(5);
    EXPECT_EQ(RaycastAll(kCentre), (std::vector<engine::Node*>{&inner, &back, &front}));
    // 150 is outside the half widths of `inner` (50) and `front` (100) but inside that of `back`
    // (200).
    EXPECT_EQ(RaycastAll(kCentre + Vec2{75, 0}), (std::vector<engine::Node*>{&back}));  // 150 canvas px right
    EXPECT_TRUE(RaycastAll({5, 5}).empty());
}

TEST_F(InputTest, CanvasLiesOverTheWorld) {
    auto& card = engine::scenes::Current()->GetWorld().Add<Pad>("card", engine::At({1, 1}, {2, 2}));
    // 0.02 world units a pixel: the card's centre is 50 px right of and above the centre.
    EXPECT_EQ(RaycastAll(kCentre + Vec2{50, 50}), (std::vector<engine::Node*>{&card}));
    // Being covered does not drop the card from the result; it just comes after the canvas node.
    auto& cover = Canvas().Add<Pad>("cover", engine::Fill());
    EXPECT_EQ(RaycastAll(kCentre + Vec2{50, 50}), (std::vector<engine::Node*>{&cover, &card}));
}

// Each case changes a fresh group and pad, then casts at the pad's own centre. Opacity plays no
// part in hitting, while activity, scale, clipping and the touch flags do. For the clip, the group
// reaches 100 from its centre: a pad at 300 spans 250 to 350 and is cut away, one at 40 spans -10
// to 90 and stays.
TEST_F(InputTest, WhatCannotBeHit) {
    struct Case {
        const char* name;
        std::function<void(engine::Node& group, engine::Node& pad)> set;
        bool hit;
    };
    const Case cases[] = {
        {"plain", [](auto&, auto&) {}, true},
        {"faded to nothing", [](auto& g, auto& p) { g.SetOpacity(0), p.SetOpacity(0); }, true},
        {"inactive group", [](auto& g, auto&) { g.SetActive(false); }, false},
        {"disabled pad", [](auto&, auto& p) { p.SetEnabled(false); }, false},
        {"group lets touches through", [](auto& g, auto&) { g.SetBlocksTouches(false); }, false},
        {"pad ignores the group", [](auto& g, auto& p) { g.SetBlocksTouches(false), p.SetIgnoreParentGroups(true); },
         true},
        {"group scaled to nothing", [](auto& g, auto&) { g.SetScale(0); }, false},
        {"clipped away",
         [](auto& g, auto& p) {
             g.SetClipChildren(true), p.SetPosition({300, 0});
         },
         false},
        {"inside the clip",
         [](auto& g, auto& p) {
             g.SetClipChildren(true), p.SetPosition({40, 0});
         },
         true},
        {"not touchable", [](auto&, auto& p) { p.SetTouchable(false); }, false},
    };
    for (const auto& c : cases) {
        auto& group = Canvas().Add<engine::Node>("group", engine::Center({200, 200}));
        auto& pad = group.Add<Pad>("pad", engine::Center({100, 100}));
        c.set(group, pad);
        // The group sits at the canvas centre, so the pad's local position serves as its canvas
        // position. In the case with scale 0 the pad is at the centre too.
        const Vec2 at = engine::scenes::Current()->GetCanvas().CanvasToScreen(pad.GetLocalPosition());
        EXPECT_EQ(RaycastAll(at).size(), c.hit ? 1u : 0u) << c.name;
        // No frame runs inside this loop, so the group must go at once; a pad left behind could be
        // hit in the next case.
        group.DestroyImmediate();
    }
}

// The label sees the press first and leaves it unhandled, so it bubbles to the panel. From then on
// the touch belongs to the panel, and the label hears neither release nor click.
TEST_F(InputTest, ATapClicksTheTopmostAndBubblesUntilTaken) {
    auto& panel = Canvas().Add<Pad>("panel", engine::Center({400, 400}), &log);
    panel.Add<Pad>("label", engine::Center({100, 100}), &log, false);  // takes nothing
    Tap(kCentre);
    // The panel took the press, so it gets the rest of the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"label:down", "panel:down", "panel:up", "panel:click"}));
}

// The cover and the button are siblings, and bubbling follows parents, so the button would hear
// nothing even if the cover took nothing.
TEST_F(InputTest, ACoveredButtonIsNotPressed) {
    Canvas().Add<Pad>("button", engine::Center({200, 200}), &log);
    auto& cover = Canvas().Add<Pad>("cover", engine::Fill(), &log);
    Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"cover:down", "cover:up", "cover:click"}));
    log.clear();
    // Without blocking touches the cover drops out of hit testing and the button below becomes the
    // topmost.
    cover.SetBlocksTouches(false);
    Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"button:down", "button:up", "button:click"}));
}

// Moving 100 screen pixels is 200 canvas pixels: outside the row (half height 50) but still inside
// the list (300). The press stays with the row, which gets the release although the finger is
// elsewhere, but no click. Going back to 10 screen pixels, 20 on the canvas, enters the row again,
// and the release there clicks.
TEST_F(InputTest, ReleasingElsewhereGivesUpWithoutClickAndDragsBubble) {
    auto& list = Canvas().Add<Pad>("list", engine::Center({600, 600}), &log, false);
    list.Add<Pad>("row", engine::Center({100, 100}), &log);
    engine::input::PushTouchDown(0, kCentre);
    Step();
    engine::input::PushTouchMove(0, kCentre + Vec2{0, 100});
    Step();
    engine::input::PushTouchUp(0, kCentre + Vec2{0, 100});
    Step();
    // Leaving the row is told to the row alone.
    EXPECT_EQ(log, (std::vector<std::string>{"row:down", "row:drag", "list:drag", "row:exit", "row:up"}));
    log.clear();
    engine::input::PushTouchDown(0, kCentre);
    Step();
    engine::input::PushTouchMove(0, kCentre + Vec2{0, 100});
    Step();
    engine::input::PushTouchMove(0, kCentre + Vec2{10, 0});
    Step();
    engine::input::PushTouchUp(0, kCentre + Vec2{10, 0});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"row:down", "row:drag", "list:drag", "row:exit", "row:drag", "list:drag",
                                             "row:enter", "row:up", "row:click"}));
}

// The pad is destroyed between press and release. The release must not reach the dead node, so the
// journal ends with the press.
TEST_F(InputTest, APressWhoseNodeDiesIsForgotten) {
    auto& pad = Canvas().Add<Pad>("pad", engine::Center({200, 200}), &log);
    engine::input::PushTouchDown(0, kCentre);
    Step();
    pad.Destroy();
    engine::input::PushTouchUp(0, kCentre);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"pad:down"}));
}

TEST_F(InputTest, TouchPhasesChangeOncePerFrame) {
    using engine::TouchPhase;
    // Touches are listed by position, not by finger id: finger 3 is at index 0. Using at() makes
    // an empty list throw instead of reading out of bounds.
    auto phase = [] { return engine::input::Touches().at(0).phase; };
    engine::input::PushTouchDown(3, {10, 10});
    engine::input::PushTouchMove(3, {20, 10});
    engine::input::PushTouchMove(3, {30, 15});
    engine::input::PushTouchUp(3, {30, 15});
    Step();
    EXPECT_EQ(phase(), TouchPhase::Began);
    // The moves queued behind the press wait for the next frame, so the touch still shows where it
    // began.
    EXPECT_EQ(engine::input::Touches()[0].position, (Vec2{10, 10}));
    Step();
    EXPECT_EQ(phase(), TouchPhase::Ended);  // moves and the release of one frame add up
    // From {10, 10} to {30, 15}: both moves sum to {20, 5}.
    EXPECT_EQ(engine::input::Touches()[0].deltaPosition, (Vec2{20, 5}));
    Step();
    EXPECT_EQ(engine::input::TouchCount(), 0);
}

TEST_F(InputTest, TheWheelPinchesWithTwoTouches) {
    engine::input::PushPinch(50, kCentre);
    Step();
    // A reference, so after a later Step it shows that frame's touches; `now` and `before` are
    // copies and keep their values.
    const auto& t = engine::input::Touches();
    ASSERT_EQ(t.size(), 2u);
    const float now = Vec2::Distance(t[0].position, t[1].position);
    // Position minus delta is where a touch was a frame ago, so the two distances differ by the
    // pinch amount.
    const float before = Vec2::Distance(t[0].position - t[0].deltaPosition, t[1].position - t[1].deltaPosition);
    EXPECT_FLOAT_EQ(now - before, 50);
    engine::input::PushPinch(-20, kCentre);
    Step();
    EXPECT_FLOAT_EQ(Vec2::Distance(t[0].position, t[1].position), now - 20);
    // A frame without a pinch ends both touches, and the frame after that removes them.
    Step();
    EXPECT_EQ(t[0].phase, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(engine::input::TouchCount(), 0);
}

// GetKeyDown holds for the frame of the press alone, GetKey until the release is handled. Typed
// text lasts one frame, so a reader that skips a frame misses it.
TEST_F(InputTest, KeysAndText) {
    engine::input::PushKey(engine::Key::Escape, true);
    engine::input::PushText("é");
    Step();
    EXPECT_TRUE(engine::input::GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(engine::input::GetKey(engine::Key::Escape));
    EXPECT_EQ(engine::input::TypedText(), "é");
    Step();
    EXPECT_FALSE(engine::input::GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(engine::input::GetKey(engine::Key::Escape));
    EXPECT_EQ(engine::input::TypedText(), "");
    engine::input::PushKey(engine::Key::Escape, false);
    Step();
    EXPECT_FALSE(engine::input::GetKey(engine::Key::Escape));
}

}  // namespace
}  // namespace enginetest
