// The row of icons that counts by lighting its first icons: what shows,
// what lights, and the order in which a change plays.
#include "hub/foundation/horizontal_images_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "hub/foundation/view_fixture.h"

namespace {

class HorizontalImagesViewTest : public viewtest::ViewTest {
protected:
    game::HorizontalImagesView& Row() {
        return Canvas().Add<game::HorizontalImagesView>("Row", engine::Center({500, 100}), engine::Sprite::Emoji("⭐"),
                                                        5);
    }
    // Covers the five icons that Row builds; the two numbers must change together.
    static std::vector<bool> Lit(game::HorizontalImagesView& row) {
        std::vector<bool> lit;
        for (int i = 0; i < 5; ++i) lit.push_back(row.IsLit(i));
        return lit;
    }
    // Bursts are recognised by the name "Break" among the row's direct children, so renaming or
    // reparenting them would make this count zero.
    static int Bursts(game::HorizontalImagesView& row) {
        int n = 0;
        for (int i = 0; i < row.ChildCount(); ++i) n += row.GetChild(i).GetName() == "Break" ? 1 : 0;
        return n;
    }
};

// How many icons show and how many are lit are separate settings. An icon beyond the shown count
// is inactive but can still be fetched, while an index outside the built icons gives null.
TEST_F(HorizontalImagesViewTest, ShowsTheFirstIconsAndLightsNoMoreThanItHas) {
    auto& row = Row();
    row.SetImagesCount(3);
    EXPECT_EQ(row.GetImageCount(), 3);
    EXPECT_TRUE(row.GetImage(2)->IsActiveSelf());
    EXPECT_FALSE(row.GetImage(3)->IsActiveSelf());
    EXPECT_EQ(row.GetImage(5), nullptr);
    EXPECT_EQ(row.GetImage(-1), nullptr);
    row.SetImagesCount(0);
    EXPECT_EQ(row.GetImageCount(), 0);

    // The value is limited by the five icons built, not by the shown count, which is 0 at this
    // point.
    row.SetValue(7);
    EXPECT_EQ(row.GetValue(), 5);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, true, true, true}));
    row.SetValue(2);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, false, false, false}));

    // Icons sit side by side inside the row, none over another.
    app.Step(0);
    // The layout has to run before the rectangles mean anything, hence the empty step above. Half
    // a unit of slack absorbs rounding.
    for (int i = 1; i < 5; ++i)
        EXPECT_GE(row.GetImage(i)->GetWorldRect().x,
                  row.GetImage(i - 1)->GetWorldRect().x + row.GetImage(i - 1)->GetWorldRect().w - 0.5f);
}

// The value changes at once and only the picture lags behind, so code reading GetValue never sees
// an in-between number. Going down starts from the highest lit icon, going up from the lowest dark
// one.
TEST_F(HorizontalImagesViewTest, AChangePlaysIconByIconInItsOwnOrder) {
    auto& row = Row();
    row.SetBreakSprite(engine::Sprite::Emoji("💥"));
    row.SetValue(3);

    // 3 to 1: icon 2 goes out, then icon 1, each leaving a burst.
    auto down = row.AnimateValueChange(1);
    EXPECT_EQ(row.GetValue(), 1) << "the value is the new one at once";
    Seconds(0.25f);
    EXPECT_EQ(Bursts(row), 1);
    Seconds(0.15f);
    EXPECT_FALSE(row.IsLit(2));
    EXPECT_TRUE(row.IsLit(1)) << "icon 1 waits for icon 2";
    EXPECT_EQ(Bursts(row), 1) << "the first burst has faded and icon 1's has begun";
    Seconds(0.4f);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, false, false, false, false}));
    Seconds(0.5f);
    EXPECT_EQ(Bursts(row), 0) << "a burst goes once it has faded";

    // 1 to 3: icon 1 lights, then icon 2.
    row.AnimateValueChange(3);
    // A single short frame is enough for the first icon to light, but not for the second.
    app.Step(1.f / 64);
    EXPECT_TRUE(row.IsLit(1));
    EXPECT_FALSE(row.IsLit(2));
    Seconds(0.4f);
    EXPECT_TRUE(row.IsLit(2));
    Seconds(0.3f);
    EXPECT_EQ(row.GetImage(2)->GetScale().x, 1);

    // Equal values play nothing; a set value stops a running change.
    EXPECT_EQ(row.AnimateValueChange(3).Duration(), 0);
    row.AnimateValueChange(0);
    Seconds(0.1f);
    // Icon 2 goes out first on the way from 3 to 0, so it is the one caught mid-animation. The
    // full second that follows would let any leftover step darken an icon, and the rotation check
    // shows that the icon was put back upright.
    row.SetValue(4);
    Seconds(1);
    EXPECT_EQ(Lit(row), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(row.GetImage(2)->GetRotation(), 0);
}

// Touch handling switches at the start of a fade and not at its end: the row accepts input as soon
// as it begins to show and refuses it as soon as it begins to hide.
TEST_F(HorizontalImagesViewTest, ShowsAndHidesAsOneGroup) {
    auto& row = Row();
    row.ImmediateHide();
    EXPECT_EQ(row.GetOpacity(), 0);
    EXPECT_FALSE(row.GetBlocksTouches());
    row.AnimateShow(0.25f);
    EXPECT_TRUE(row.GetInteractable());
    Seconds(0.3f);
    EXPECT_EQ(row.GetOpacity(), 1);
    row.AnimateHide(0.25f);
    EXPECT_FALSE(row.GetInteractable());
    row.ImmediateShow();
    // Longer than the 0.25 second fade, so a fade still running would have reached 0 by now.
    Seconds(0.3f);
    EXPECT_EQ(row.GetOpacity(), 1) << "an immediate show stops the fade out";
}

}  // namespace
