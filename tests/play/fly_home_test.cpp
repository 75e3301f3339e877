// A popup's part flies from its counterpart on the level screen to its own
// place and back: the revive strip and the time-up clock.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene.h"
#include "hub/foundation/popup.h"
#include "play/views/fly_home.h"

namespace {

class FlyHomeTest : public enginetest::EngineTest {};

// Taken from the world rectangle, so nodes under different parents can be compared.
engine::Vec2 Centre(const engine::Node& n) {
    const engine::Rect r = n.GetWorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST_F(FlyHomeTest, StartsOverItsCounterpartAtItsSizeAndEndsHome) {
    OpenScene();
    auto& topBar = Canvas().Add<engine::Node>("TopBarStrip", engine::TopLeft({30, 150}, {250, 88}));
    auto& panel = Canvas().Add<engine::Node>("Panel", engine::Center({0, 60}, {820, 1000}));
    auto& strip = panel.Add<engine::Node>("Strip", engine::Top(20, {300, 96}));
    // The home place is in the parent's coordinates and must be read before the flight moves the
    // strip; the calls below take it as an argument.
    const engine::Vec2 home = strip.GetPosition();
    const engine::Vec2 homeCentre = Centre(strip);

    // The strip is moved and scaled onto the top bar at once, before a frame has run, so the
    // checks below need no step.
    auto in = play::FlyHome::In(strip, &topBar, home, 0.4f);
    EXPECT_NEAR(Centre(strip).x, Centre(topBar).x, 0.5f);
    EXPECT_NEAR(Centre(strip).y, Centre(topBar).y, 0.5f);
    EXPECT_NEAR(strip.GetWorldRect().w, topBar.GetWorldRect().w, 0.5f);
    // In flight the strip leaves its parents' groups, so a fading panel does not fade it; once
    // home it joins them again.
    EXPECT_TRUE(strip.GetIgnoreParentGroups());
    Step(4);  // 0.5 s
    EXPECT_NEAR(Centre(strip).x, homeCentre.x, 0.5f);
    EXPECT_NEAR(Centre(strip).y, homeCentre.y, 0.5f);
    EXPECT_FALSE(strip.GetIgnoreParentGroups());

    auto out = play::FlyHome::Out(strip, &topBar, home, 0.5f);
    // A default step is 0.125 s, so five make 0.625 s and the 0.5 s flight is over.
    Step(5);
    EXPECT_NEAR(Centre(strip).x, Centre(topBar).x, 0.5f);
    EXPECT_NEAR(Centre(strip).y, Centre(topBar).y, 0.5f);
    // Flying out leaves the strip over the counterpart. Land puts it back in its place and takes
    // away its own draw order.
    play::FlyHome::Land(strip, home);
    EXPECT_NEAR(Centre(strip).y, homeCentre.y, 0.5f);
    EXPECT_FALSE(strip.HasDrawOrder());

    // Without a counterpart the part simply stays home.
    play::FlyHome::In(strip, nullptr, home, 0.4f);
    EXPECT_NEAR(Centre(strip).y, homeCentre.y, 0.5f);
}

TEST_F(FlyHomeTest, ReturnsOntoItsCounterpartWhileThePopupHidesAndLandsHome) {
    OpenScene();
    auto& topBar = Canvas().Add<engine::Node>("TopBarStrip", engine::TopLeft({30, 150}, {250, 88}));
    auto& popup = Canvas().Add<game::Popup>("Offer");
    auto& strip = popup.Add<engine::Node>("Strip", engine::Top(20, {300, 96}));
    const engine::Vec2 home = strip.GetPosition();
    const engine::Vec2 homeCentre = Centre(strip);
    // Shown without a fade, so the return starts from a popup that is fully open.
    popup.ImmediateShow();

    bool hidden = false;
    play::FlyHome::Return(popup, strip, &topBar, home, 0.5f).OnComplete([&] { hidden = true; });
    // The popup counts as closed as soon as the return begins, while its fade and the flight still
    // run.
    EXPECT_FALSE(popup.IsShow());
    EXPECT_TRUE(strip.GetIgnoreParentGroups());  // it does not fade with the popup
    Step(3);                                     // 0.375 s: still in flight
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(strip.GetIgnoreParentGroups());
    // 0.75 s in all, past the 0.5 s flight, so the completion has been called.
    Step(3);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(popup.GetOpacity(), 0, 0.01f);
    // The strip ends at home inside the hidden popup and not over the top bar, ready for the next
    // show.
    EXPECT_NEAR(Centre(strip).y, homeCentre.y, 0.5f);
    EXPECT_FALSE(strip.GetIgnoreParentGroups());
    EXPECT_FALSE(strip.HasDrawOrder());
}

}  // namespace
