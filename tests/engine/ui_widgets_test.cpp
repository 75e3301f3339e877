/*
 * Exercises the widget kit without a window: each test adds widgets under a marked root node,
 * feeds them pointer events or input by hand, steps them through Rebuild, Update or LateUpdate,
 * and compares the resulting geometry, state or signals with worked numbers. Nothing advances by
 * itself, so a change shows only after the call that applies it. Signal handlers are connected
 * with the fixture's root as receiver and capture test locals by reference. Two tests also inspect
 * the draw list, one of them through DrawTree.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui/widgets.h"
#include "ui_test_draw.h"

using namespace engine;

namespace {

class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT ends the set-up here, and GoogleTest then skips the test body, so no
        // test runs without its text content.
        ASSERT_TRUE(text::Init(CASEBOOK_TEST_CONTENT));
        root.MarkAsRoot(nullptr);
        // Centred on (500, 500) with side 1000, the root spans 0 to 1000 on both axes, which lets
        // the tests write world points as plain positive numbers.
        root.SetLayout(At({500, 500}, {1000, 1000}));
    }
    void TearDown() override { root.UnmarkAsRoot(); }
    // Tests keep the result in a named variable, because OnPointer can mark the event as handled
    // and the caller may read that back.
    static PointerEvent Event(PointerEvent::Kind kind, Vec2 screen = {}, Vec2 delta = {}) {
        PointerEvent e;
        e.kind = kind;
        e.screen = screen;
        e.delta = delta;
        return e;
    }
    // Top-left corner of a child in its group, Y down.
    static Vec2 TopLeftIn(const Node& group, const Node& child) {
        // World Y points up, so a rectangle's top edge is y + h; subtracting the child's top from
        // the group's gives a distance that grows downwards.
        Rect g = group.GetWorldRect(), c = child.GetWorldRect();
        return {c.x - g.x, (g.y + g.h) - (c.y + c.h)};
    }
    Node root{"Root"};
};

}  // namespace

TEST_F(Kit, LayoutGroupPlacesRowsColumnsAndGrids) {
    auto& row = root.Add<ui::LayoutGroup>("Row", ui::LayoutGroup::Kind::Row, Center({600, 100}), 10);
    // With 5 of padding and a spacing of 10, A starts at 5 and B at 5 + 100 + 10 = 115. Counting
    // the hidden node would push B to 225.
    row.SetPadding(5, 5, 5, 5);
    row.SetAlignment({0, 0});
    auto& a = row.Add<Node>("A", Center({100, 40}));
    auto& hidden = row.Add<Node>("Hidden", Center({100, 40}));
    hidden.SetActive(false);
    auto& b = row.Add<Node>("B", Center({50, 60}));
    row.Rebuild();
    EXPECT_EQ(TopLeftIn(row, a), (Vec2{5, 5}));
    EXPECT_EQ(TopLeftIn(row, b), (Vec2{115, 5})) << "inactive children take no room";

    row.SetFitToContent(true, true);
    row.Rebuild();
    EXPECT_EQ(row.GetSize(), (Vec2{5 + 100 + 10 + 50 + 5, 5 + 60 + 5}));
    EXPECT_EQ(TopLeftIn(row, b), (Vec2{115, 5}));

    auto& column = root.Add<ui::LayoutGroup>("Column", ui::LayoutGroup::Kind::Column, Center({200, 400}), 20);
    column.SetAlignment({0.5f, 0});
    // Stretching widens C1 from 50 to the column's 200 and leaves its height at 30. No sideways
    // slack remains for the 0.5 alignment, so C2 sits at x 0, and at y 30 + 20 = 50.
    column.SetStretchCross(true);
    auto& c1 = column.Add<Node>("C1", Center({50, 30}));
    auto& c2 = column.Add<Node>("C2", Center({50, 30}));
    column.Rebuild();
    EXPECT_EQ(c1.GetSize(), (Vec2{200, 30}));
    EXPECT_EQ(TopLeftIn(column, c2), (Vec2{0, 50}));

    auto& grid = root.Add<ui::LayoutGroup>("Grid", ui::LayoutGroup::Kind::Grid, Center({330, 500}));
    grid.SetSpacing({10, 20});
    // Three cells and two gaps take 320 of the 330 units, and a fourth would need 430. Cell 4 is
    // therefore second in the second row, at x 100 + 10 and y 50 + 20, and takes the cell size
    // although it was added without a layout.
    grid.SetCell({100, 50});
    grid.SetAlignment({0, 0});
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&grid.Add<Node>("Cell" + std::to_string(i)));
    grid.Rebuild();
    EXPECT_EQ(TopLeftIn(grid, *cells[2]), (Vec2{220, 0})) << "three 100-wide cells fit in 330";
    EXPECT_EQ(TopLeftIn(grid, *cells[4]), (Vec2{110, 70}));
    EXPECT_EQ(cells[4]->GetSize(), (Vec2{100, 50}));
    // Centred, a short last row stays at the left unless asked to follow the alignment.
    grid.SetAlignment({0.5f, 0});
    grid.Rebuild();
    // A full row leaves 330 - 320 = 10 units free, half of it on the left, and the short row
    // starts at the same 5.
    EXPECT_EQ(TopLeftIn(grid, *cells[3]), (Vec2{5, 70}));
    // The last row is now centred by its own width: two cells and a gap take 210, leaving 120 free
    // and 60 on the left. The full row above keeps its 5.
    grid.SetAlignLastRow(true);
    grid.Rebuild();
    EXPECT_EQ(TopLeftIn(grid, *cells[3]), (Vec2{60, 70})) << "two cells centred under three";
    EXPECT_EQ(TopLeftIn(grid, *cells[0]), (Vec2{5, 0}));
    // With left alignment there is no offset to share out, so the last-row setting changes
    // nothing.
    grid.SetAlignment({0, 0});
    grid.Rebuild();
    EXPECT_EQ(TopLeftIn(grid, *cells[4]), (Vec2{110, 70}));
    // A single short row is centred once, not twice.
    for (int i = 2; i < 5; ++i) cells[i]->DestroyImmediate();
    grid.SetAlignment({0.5f, 0});
    grid.Rebuild();
    // The only row is also the last row. Its offset is (330 - 210) / 2 = 60, and applying both the
    // grid's and the row's centring would move it further.
    EXPECT_EQ(TopLeftIn(grid, *cells[0]), (Vec2{60, 0}));

    // Changes are picked up before drawing without an explicit rebuild.
    a.SetSizeDelta({200, 40});
    // LateUpdate lays the row out again after A grew to 200, so B moves to 5 + 200 + 10 = 215.
    row.LateUpdate();
    EXPECT_EQ(TopLeftIn(row, b), (Vec2{215, 5}));
}

TEST_F(Kit, ScrollViewDragsCoastsAndSpringsBackFromItsEdges) {
    auto& view = root.Add<ui::ScrollView>("List", Center({400, 300}));
    view.Content().SetSizeDelta({0, 900});  // 600 units of overhang
    EXPECT_EQ(view.GetNormalizedPosition(), 0);

    auto down = Event(PointerEvent::Kind::Down);
    view.OnPointer(down);
    auto drag = Event(PointerEvent::Kind::Drag, {}, {0, 150});  // finger up: content moves up
    view.OnPointer(drag);
    // 150 of the 600 units of overhang is a quarter of the way.
    EXPECT_NEAR(view.GetNormalizedPosition(), 0.25f, 1e-4);
    auto up = Event(PointerEvent::Kind::Up);
    view.OnPointer(up);
    // Two seconds of frames, enough for the coasting here and for the spring further down to
    // settle.
    for (int i = 0; i < 120; ++i) view.Update(1 / 60.f);
    EXPECT_GT(view.GetNormalizedPosition(), 0.25f) << "inertia carries on after release";

    view.SetNormalizedPosition(0);
    view.OnPointer(down);
    auto pull = Event(PointerEvent::Kind::Drag, {}, {0, -100});
    view.OnPointer(pull);
    EXPECT_NEAR(view.Content().GetPosition().y, -50, 1e-3) << "past the edge a drag moves half as far";
    // The release is what lets the spring act; the exact zero afterwards means it lands on the
    // edge instead of merely approaching it.
    view.OnPointer(up);
    for (int i = 0; i < 120; ++i) view.Update(1 / 60.f);
    EXPECT_EQ(view.Content().GetPosition().y, 0) << "springs back to the start";

    int reports = 0;
    view.Scrolled.Connect(root, [&](float) { ++reports; });
    // Out-of-range positions are clamped, so 2 becomes 1, the far end. This call and the wheel
    // step after it make the two expected reports.
    view.SetNormalizedPosition(2);
    EXPECT_EQ(view.GetNormalizedPosition(), 1);
    auto wheel = Event(PointerEvent::Kind::Scroll, {}, {0, 100});
    view.OnPointer(wheel);
    EXPECT_LT(view.GetNormalizedPosition(), 1);
    EXPECT_EQ(reports, 2);

    // A press that scrolled the list is no click on the button it began on.
    auto& button = view.Content().Add<ui::Button>("Row", ui::ButtonStyle{}, TopStrip(0, 100));
    int clicks = 0;
    button.Clicked.Connect(root, [&] { ++clicks; });
    // The click arrives after the release, so the memory of having scrolled must outlive the first
    // Up. A second Up with no drag before it clears that memory, and the next click counts.
    auto click = Event(PointerEvent::Kind::Click);
    auto scroll = Event(PointerEvent::Kind::Drag, {}, {0, 80});
    view.OnPointer(scroll);  // drags and the release bubble up from the button
    view.OnPointer(up);
    button.OnPointer(click);
    EXPECT_EQ(clicks, 0);
    view.OnPointer(up);  // a plain tap
    button.OnPointer(click);
    EXPECT_EQ(clicks, 1);

    auto& item = view.Content().Add<Node>("Item", TopStrip(600, 100));
    // The item's middle lies 650 below the content's top and the view's middle 150 below its own,
    // so the content moves by 500. That is within the 600 of overhang, and no clamping spoils the
    // centring.
    view.ScrollTo(item, 0.5f);
    EXPECT_NEAR(item.GetWorldRect().Center().y, view.GetWorldRect().Center().y, 0.5f);
    view.SetFitContent(true);
    // Fitting happens in LateUpdate and shrinks the content from 900 to 600 + 100, the bottom of
    // the item.
    view.LateUpdate();
    EXPECT_NEAR(view.Content().GetSize().y, 700, 0.01f) << "the content reaches the lowest child";
}

TEST_F(Kit, ScrollViewSwitchedOffHoldsStillButStillTakesTheTouch) {
    auto& view = root.Add<ui::ScrollView>("Bar", Center({400, 300}), ui::ScrollView::Axis::Horizontal);
    view.Content().SetSizeDelta({1000, 0});
    auto down = Event(PointerEvent::Kind::Down);
    view.OnPointer(down);
    auto fling = Event(PointerEvent::Kind::Drag, {}, {-200, 0});
    view.OnPointer(fling);
    // Kept as the reference for the rest of the test: the position must equal it exactly while
    // scrolling is off and exceed it once scrolling is back.
    const float moved = view.GetNormalizedPosition();
    EXPECT_GT(moved, 0);

    // A card is lifted mid-fling: the list stops where it is and stays put.
    view.SetScrollEnabled(false);
    auto drag = Event(PointerEvent::Kind::Drag, {}, {-150, 0});
    view.OnPointer(drag);
    EXPECT_TRUE(drag.handled) << "the touch stays with the list, not with what lies behind it";
    auto up = Event(PointerEvent::Kind::Up);
    view.OnPointer(up);
    // A second of frames after the release would reveal any speed left over from the fling.
    for (int i = 0; i < 60; ++i) view.Update(1 / 60.f);
    EXPECT_EQ(view.GetNormalizedPosition(), moved);
    EXPECT_TRUE(view.HitTest(view.WorldToLocal(view.GetWorldRect().Center())));

    view.SetScrollEnabled(true);
    view.OnPointer(down);
    view.OnPointer(drag);
    EXPECT_GT(view.GetNormalizedPosition(), moved);
}

TEST_F(Kit, SpotlightMaskBlocksTouchesOutsideItsCutOut) {
    auto& mask = root.Add<ui::SpotlightMask>("Tutorial");
    EXPECT_TRUE(mask.HitTest({0, 0}));
    // The cut-out is given in world units while HitTest takes a local point, hence the
    // WorldToLocal calls. Inside the hole HitTest is false, so the touch passes through the mask.
    mask.SetCutout({400, 400, 200, 100}, 20);
    EXPECT_FALSE(mask.HitTest(mask.WorldToLocal({500, 450})));
    EXPECT_TRUE(mask.HitTest(mask.WorldToLocal({300, 450})));
    // The circle through the square's corners has a radius of half the diagonal, about 70.7. A
    // point 65 above the centre is outside the square yet in the hole, and one 75 above is
    // blocked.
    mask.SetCutout({450, 450, 100, 100}, -1);  // a circle around the square
    EXPECT_FALSE(mask.HitTest(mask.WorldToLocal({500, 565})));
    EXPECT_TRUE(mask.HitTest(mask.WorldToLocal({500, 575})));
    DrawList list;
    testing_draw::DrawTree(root, list);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(list.Vertices().empty());
    for (const Vertex& v : list.Vertices()) {
        // No vertex may come nearer than 70 to the centre, just under the circle's radius of 70.7.
        const bool inHole = Vec2::Distance(v.pos, {500, 500}) < 70.f;
        EXPECT_TRUE(!inHole || Vec2::Distance(v.pos, {500, 500}) > 70.6f);
    }
    mask.ClearCutout();
    EXPECT_TRUE(mask.HitTest(mask.WorldToLocal({500, 500})));
}

TEST_F(Kit, TextFieldTakesTypingWithinItsLimitAndSubmits) {
    TextStyle style;
    style.size = 36;
    auto& field = root.Add<ui::TextField>("Name", Center({500, 100}), style, "Your name");
    // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8 but
    // uses one place.
    field.SetMaxLength(5);
    std::vector<std::string> changes, submits;
    field.Changed.Connect(root, [&](const std::string& t) { changes.push_back(t); });
    field.Submitted.Connect(root, [&](const std::string& t) { submits.push_back(t); });
    // Input is pushed first, then BeginFrame runs, then the field reads it in Update; each call
    // stands for one frame.
    auto frame = [&] {
        input::BeginFrame();
        field.Update(1 / 60.f);
    };
    input::PushText("Zo\u00eb");
    frame();
    // Text typed without focus is dropped, not saved up: after the tap the same word is pushed
    // again and appears once.
    EXPECT_EQ(field.GetText(), "") << "typing needs focus";
    auto tap = Event(PointerEvent::Kind::Click);
    field.OnPointer(tap);
    ASSERT_EQ(input::GetFocus(), &field);
    input::PushText("Zo\u00eb");
    frame();
    EXPECT_EQ(field.GetText(), "Zo\u00eb");
    input::PushText("<b>xyz");
    frame();
    EXPECT_EQ(field.GetText(), "Zo\u00eb<b") << "five characters at most, shown literally";
    // Each press is followed by a release before the next one, so three separate presses remove b,
    // the bracket and the accented letter.
    input::PushKey(Key::Backspace, true);
    frame();
    input::PushKey(Key::Backspace, false);
    input::PushKey(Key::Backspace, true);
    frame();
    input::PushKey(Key::Backspace, false);
    input::PushKey(Key::Backspace, true);
    frame();
    input::PushKey(Key::Backspace, false);
    EXPECT_EQ(field.GetText(), "Zo") << "backspace removes whole characters";
    input::PushKey(Key::Enter, true);
    frame();
    input::PushKey(Key::Enter, false);
    EXPECT_EQ(submits, (std::vector<std::string>{"Zo"}));
    // Enter submits the text and also gives up the focus.
    EXPECT_EQ(input::GetFocus(), nullptr);
    EXPECT_EQ(changes.back(), "Zo");
    // The invalid byte becomes the three-byte replacement character and takes one of the five
    // places, leaving room for abcd. The literal is split because a hex escape would otherwise
    // swallow the letters that follow it.
    field.SetText(
        "\xff"
        "abcdefgh");
    EXPECT_EQ(field.GetText(),
              "\xEF\xBF\xBD"
              "abcd");
}

TEST_F(Kit, AnimatorMovesBetweenStatesAndRaisesEvents) {
    auto& anim = root.Add<ui::Animator>("Anim");
    std::vector<std::string> events;
    anim.EventCallback.Connect(root, [&](const std::string& e) { events.push_back(e); });
    anim.AddState("Idle", [](ui::Animator&) { return Tween{}; });
    // The function runs on entering the state, so the event is raised once per entry. An empty
    // tween means there is no motion to play.
    anim.AddState("Pop", [](ui::Animator& a) {
        a.RaiseEvent("popped");
        return Tween{};
    });
    anim.AddTransition("Idle", "Pop", [](ui::Animator& a) { return a.ConsumeTrigger("hit"); });
    anim.AddTransition("Pop", "Idle", [](ui::Animator& a) { return !a.GetBool("hold"); });
    anim.Play("Idle");
    // Transitions are checked in Update even when no time passes, so steps of zero are enough to
    // drive the whole test.
    anim.Update(0);
    EXPECT_EQ(anim.CurrentState(), "Idle");
    anim.SetTrigger("hit");
    // Set before the update that enters Pop; otherwise the way back to Idle would already be open.
    anim.SetBool("hold", true);
    anim.Update(0);
    EXPECT_EQ(anim.CurrentState(), "Pop");
    EXPECT_EQ(events, (std::vector<std::string>{"popped"}));
    anim.Update(0);
    EXPECT_EQ(anim.CurrentState(), "Pop") << "held by the bool";
    anim.SetBool("hold", false);
    anim.Update(0);
    EXPECT_EQ(anim.CurrentState(), "Idle");
    EXPECT_FALSE(anim.ConsumeTrigger("hit")) << "a trigger is used once";
    // Playing an unknown state leaves the current one in place.
    anim.Play("Missing");
    EXPECT_EQ(anim.CurrentState(), "Idle");
    anim.SetFloat("speed", 2.5f);
    EXPECT_EQ(anim.GetFloat("speed"), 2.5f);
    EXPECT_EQ(anim.GetFloat("unknown"), 0);
}

TEST_F(Kit, ToggleAndSliderReportUserChanges) {
    auto& toggle = root.Add<ui::Toggle>("Sound", Center({120, 60}), true);
    std::vector<bool> flips;
    toggle.Changed.Connect(root, [&](bool on) { flips.push_back(on); });
    auto click = Event(PointerEvent::Kind::Click);
    toggle.OnPointer(click);
    // The click has turned the toggle off and reported false; this turns it on again without a
    // second report.
    toggle.SetOn(true);  // from code: no report unless asked
    EXPECT_EQ(flips, (std::vector<bool>{false}));
    // Switching off an ancestor is enough: the toggle ignores a click handed straight to it.
    root.SetInteractable(false);
    auto blocked = Event(PointerEvent::Kind::Click);
    toggle.OnPointer(blocked);
    EXPECT_EQ(flips.size(), 1u);
    root.SetInteractable(true);

    auto& slider = root.Add<ui::Slider>("Volume", At({0, 0}, {440, 40}), 0, 10);  // knob travels x in -200..200
    float last = -1;
    slider.Changed.Connect(root, [&](float v) { last = v; });
    // A press 100 right of the middle is 300 along the 400 units of travel, so the value is 0.75
    // of the range 0 to 10.
    auto press = Event(PointerEvent::Kind::Down, {slider.GetWorldPosition().x + 100, 0});
    slider.OnPointer(press);
    EXPECT_NEAR(last, 7.5f, 1e-3);
    // Far beyond the left end the value clamps to 0, as 42 below clamps to the top of the range.
    auto dragFar = Event(PointerEvent::Kind::Drag, {slider.GetWorldPosition().x - 900, 0});
    slider.OnPointer(dragFar);
    EXPECT_EQ(slider.GetValue(), 0);
    slider.SetValue(42);
    EXPECT_EQ(slider.GetNormalized(), 1);
}

TEST_F(Kit, ParticlesLiveTheirLifetimeWithinTheirCap) {
    ui::Particles::Settings s;
    s.lifetime = 0.5f;
    s.maxParticles = 30;
    s.rate = 100;
    auto& fx = root.Add<ui::Particles>("Confetti", s, Center({10, 10}));
    fx.Burst(50);
    EXPECT_EQ(fx.Count(), 30);
    DrawList list;
    fx.Draw(list);
    EXPECT_FALSE(list.Commands().empty());
    // One second is twice the lifetime, so the whole burst dies. The rate adds none, because Burst
    // does not start emission; Play does, and 0.1 s at 100 per second gives 10.
    for (int i = 0; i < 60; ++i) fx.Update(1 / 60.f);
    EXPECT_EQ(fx.Count(), 0);
    EXPECT_FALSE(fx.IsAlive());
    fx.Play();
    fx.Update(0.1f);
    EXPECT_EQ(fx.Count(), 10);
    // Passing true also removes the particles still alive.
    fx.Stop(true);
    EXPECT_EQ(fx.Count(), 0);

    s.sprite = Sprite::Named("no_such_spark");
    auto& missing = root.Add<ui::Particles>("Sparks", s, Center({10, 10}));
    missing.Burst(5);
    DrawList none;
    missing.Draw(none);
    EXPECT_TRUE(none.Commands().empty()) << "a missing picture draws nothing";
}
