/*
 * Checks images, labels, buttons and colour gradients by their visible results: draw commands and
 * vertices, text layouts, click counts and colours. The widget tests share one fixture, which
 * starts the text system and marks a root node before widgets are added under it. Drawing tests
 * collect a tree into a DrawList and read it back. Button tests hand pointer events straight to
 * the button and call Update themselves, while the tween test steps the whole app, because that is
 * what advances tweens.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/ui/button.h"
#include "engine/ui/color_gradient.h"
#include "ui_test_draw.h"

using namespace engine;
using testing_draw::DrawTree;

namespace {

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here makes GoogleTest skip the test body, so no label is laid out
        // without fonts.
        ASSERT_TRUE(text::Init(CASEBOOK_TEST_CONTENT));
        root.MarkAsRoot(nullptr);
        root.SetLayout(At({0, 0}, {1000, 1000}));
    }
    // Runs before the members are destroyed, so the root is unmarked while it still exists.
    void TearDown() override { root.UnmarkAsRoot(); }
    // Tells pictures from plain shapes: a command without a texture has 0 there.
    static size_t CountTextured(const DrawList& l) {
        size_t n = 0;
        for (auto& c : l.Commands()) n += c.texture != 0;
        return n;
    }
    Node root{"Root"};
};

ui::ShapeStyle Shape(Color fill, float lip = 0) {
    ui::ShapeStyle s;
    s.fill = fill;
    s.radius = 10;
    s.lip = Color{0, 0, 0, 1};
    s.lipHeight = lip;
    return s;
}

}  // namespace

TEST_F(Widgets, MissingSpriteDrawsNothingAndLogsOnce) {
    int warnings = 0;
    // Filters on the sprite's name, so unrelated warnings do not disturb the count.
    log::SetHook([&](log::Level level, std::string_view m) {
        if (level == log::Level::Warning && m.find("no_such_picture") != std::string_view::npos) ++warnings;
    });
    auto& image = root.Add<ui::Image>("Missing", Sprite::Named("no_such_picture"), Center({100, 100}));
    DrawList l;
    DrawTree(root, l);
    DrawTree(root, l);
    // The hook holds a reference to the local `warnings`, so it has to go before the test returns.
    log::SetHook(nullptr);
    EXPECT_TRUE(l.Commands().empty());
    EXPECT_EQ(warnings, 1);
    // A shape under a missing sprite still draws.
    image.SetShape(Shape({1, 0, 0, 1}));
    DrawList withShape;
    DrawTree(root, withShape);
    EXPECT_FALSE(withShape.Commands().empty());
    // The shape is drawn without a texture, so the missing picture has not been replaced by
    // another.
    EXPECT_EQ(CountTextured(withShape), 0u);
}

TEST_F(Widgets, ImageFillsCutTheSpriteAndEmojiSpritesDraw) {
    auto& image =
        root.Add<ui::Image>("Portrait", Sprite::Named("emoji:\U0001F46E\u200D\u2640\uFE0F"), Center({100, 100}));
    // With the aspect kept, the picture could be narrower than its rectangle and the widths below
    // would not be 100 and 25.
    image.SetPreserveAspect(false);
    DrawList full;
    DrawTree(root, full);
    ASSERT_EQ(CountTextured(full), 1u);
    EXPECT_NEAR(full.Vertices()[1].pos.x - full.Vertices()[0].pos.x, 100, 0.01);

    image.SetFill(ui::FillMethod::Horizontal, 0.25f);
    DrawList quarter;
    DrawTree(root, quarter);
    EXPECT_NEAR(quarter.Vertices()[1].pos.x - quarter.Vertices()[0].pos.x, 25, 0.01);
    // Position and texture coordinate shrink together: the picture is cut at a quarter, not
    // squeezed into it.
    EXPECT_NEAR(quarter.Vertices()[1].uv.x, 0.25, 1e-6);

    image.SetFill(ui::FillMethod::Radial, 0.5f);
    DrawList half;
    DrawTree(root, half);
    // Without this check an empty list would pass the loop below unseen.
    ASSERT_FALSE(half.Vertices().empty());
    for (const Vertex& v : half.Vertices()) EXPECT_GE(v.pos.x, -0.01f) << "half a turn clockwise covers the right";

    image.SetFillAmount(0);
    DrawList none;
    DrawTree(root, none);
    EXPECT_TRUE(none.Commands().empty());
}

TEST_F(Widgets, SlicedImageKeepsItsCornersAtAnySize) {
    // This sprite is a picture file, so the content index has to be built before it can be found
    // by name.
    assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
    ASSERT_TRUE(assets::BuildIndex());
    auto& panel = root.Add<ui::Image>("Panel", Sprite::Named("frame_round"), Center({600, 300}));
    panel.SetSliced(true);
    DrawList l;
    DrawTree(root, l);
    // Nine quads of four vertices each. Index 0 is the lower-left corner of the first quad and
    // index 2 the one opposite.
    ASSERT_EQ(l.Vertices().size(), 36u) << "nine quads";
    // The lower-left corner quad is as large as the border (36 picture pixels, one unit each).
    const Rect r = panel.GetWorldRect();
    EXPECT_EQ(l.Vertices()[0].pos, r.Min());
    EXPECT_EQ(l.Vertices()[2].pos, (r.Min() + Vec2{36, 36}));
}

TEST_F(Widgets, LabelLaysOutOnlyWhenTextStyleOrSizeChange) {
    TextStyle style;
    style.size = 40;
    auto& label = root.Add<ui::Label>("Name", style, Center({300, 60}), "Ada");
    const TextLayout* first = &label.GetTextLayout();
    // Copied as a number because `first` points into the label, whose layout may be made anew.
    const float size = first->fontSize;
    label.SetColor({1, 0, 0, 1});
    EXPECT_EQ(label.GetTextLayout().fontSize, size);
    EXPECT_FALSE(label.IsClipped());
    label.SetText("A much longer name that cannot fit");
    EXPECT_TRUE(label.IsClipped());
    EXPECT_EQ(label.GetPlainText(), "A much longer name that cannot fit");
    label.SetSizeDelta({1000, 300});
    EXPECT_FALSE(label.IsClipped()) << "a larger rectangle lays out again";
    // Tags are dropped and `&lt;` becomes `<` in the plain text.
    label.SetText("<b>Jo</b> &lt;3");
    EXPECT_EQ(label.GetPlainText(), "Jo <3");
    EXPECT_GT(label.PreferredSize().x, 0);
    // A width limit of 60 makes the text wrap, so it needs less width than on one line.
    EXPECT_LT(label.PreferredSize(60).x, label.PreferredSize().x);
}

TEST_F(Widgets, ButtonClicksOnlyWhenItAndEveryGroupAboveAreInteractable) {
    ui::ButtonStyle style;
    style.face = Shape({1, 0.8f, 0.2f, 1}, 10);
    style.disabledFace = Shape({0.6f, 0.6f, 0.6f, 1}, 10);
    auto& group = root.Add<Node>("Group", Fill());
    auto& button = group.Add<ui::Button>("Play", style, Center({300, 120}), "Play");
    int clicks = 0;
    button.Clicked.Connect(root, [&] { ++clicks; });

    // Clicks come in two ways: this direct call makes the first, the pointer's Click event the
    // second. Down and Up change the pressed state without counting.
    button.Click();
    EXPECT_EQ(clicks, 1);
    PointerEvent down{PointerEvent::Kind::Down};
    button.OnPointer(down);
    EXPECT_TRUE(down.handled);
    EXPECT_TRUE(button.IsPressed());
    PointerEvent click{PointerEvent::Kind::Click};
    button.OnPointer(click);
    PointerEvent up{PointerEvent::Kind::Up};
    button.OnPointer(up);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button.IsPressed());

    group.SetInteractable(false);
    // The change happened in a parent, and the button picks up its grey face on an Update. Its own
    // SetInteractable, further down, recolours it with no Update in between.
    button.Update(0.016f);
    button.Click();
    PointerEvent blocked{PointerEvent::Kind::Down};
    button.OnPointer(blocked);
    EXPECT_FALSE(blocked.handled);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.GetFace().GetShape().fill, style.disabledFace.fill) << "greys inside a disabled group";

    group.SetInteractable(true);
    button.Update(0.016f);
    button.SetInteractable(false);
    button.Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.GetFace().GetShape().fill, style.disabledFace.fill);
    button.SetInteractable(true);
    EXPECT_EQ(button.GetFace().GetShape().fill, style.face.fill);
}

TEST_F(Widgets, PressedButtonSinksOntoItsLip) {
    ui::ButtonStyle style;
    style.face = Shape({1, 0.8f, 0.2f, 1}, 12);
    auto& button = root.Add<ui::Button>("Play", style, Center({300, 120}), "Play");
    const float restY = button.GetLabel().GetWorldPosition().y;
    PointerEvent down{PointerEvent::Kind::Down};
    button.OnPointer(down);
    // Sinking is animated, so 0.16 seconds of updates let it reach its full value of 1; the same
    // time brings the label back up after the release.
    for (int i = 0; i < 10; ++i) button.Update(0.016f);
    EXPECT_LT(button.GetLabel().GetWorldPosition().y, restY);
    EXPECT_FLOAT_EQ(button.GetFace().GetSink(), 1);
    EXPECT_LT(button.GetFace().GetScale().x, 1);
    EXPECT_EQ(button.GetScale().x, 1) << "the button's own scale is left to tweens";
    PointerEvent up{PointerEvent::Kind::Up};
    button.OnPointer(up);
    for (int i = 0; i < 10; ++i) button.Update(0.016f);
    EXPECT_FLOAT_EQ(button.GetLabel().GetWorldPosition().y, restY);
}

TEST(ColorGradientTest, BlendsBetweenKeysAndHoldsTheEnds) {
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // 0.5 lies half way between 0.2 and 0.8, so red and green mix equally. Outside that range the
    // nearest key's colour holds, and a gradient without keys gives white.
    ui::ColorGradient g{{{0.8f, red}, {0.2f, green}}};  // keys in any order
    EXPECT_EQ(g.Evaluate(0), green);
    EXPECT_EQ(g.Evaluate(-3), green);
    EXPECT_EQ(g.Evaluate(1), red);
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.g, 0.5f, 1e-5);
    EXPECT_EQ(ui::ColorGradient{}.Evaluate(0.5f), Color::White());
}

TEST_F(Widgets, LabelAndImageTweensCountAndFade) {
    TextStyle style;
    auto& coins = root.Add<ui::Label>("Coins", style, Center({300, 60}));
    auto& broken = root.Add<ui::Label>("Broken", style, Center({300, 60}));
    auto& icon = root.Add<ui::Image>("Icon", Sprite::Named("emoji:\U0001FA99"), Center({60, 60}));
    ui::tweens::Count(coins, 90, 1240, 1.f, "{0} coins");
    ui::tweens::Count(broken, 0, 5, 1.f, "{bad");  // a broken format still shows the number
    ui::tweens::Color(icon, {1, 1, 1, 0}, 1.f);
    EXPECT_EQ(coins.GetText(), "90 coins") << "shows where it starts at once";
    EXPECT_EQ(broken.GetText(), "0");
    // Half of the 1 second fade. The ease is not set here, so the test asks only for a value
    // between the ends.
    for (int i = 0; i < 30; ++i) app::Get().Step(1 / 60.f);
    EXPECT_GT(icon.GetColor().a, 0);
    EXPECT_LT(icon.GetColor().a, 1);
    // Seventy frames in all, about 1.17 seconds, so the tweens are over and must show their exact
    // targets.
    for (int i = 0; i < 40; ++i) app::Get().Step(1 / 60.f);
    EXPECT_EQ(coins.GetText(), "1240 coins");
    EXPECT_EQ(broken.GetText(), "5");
    EXPECT_EQ(icon.GetColor().a, 0);
}
