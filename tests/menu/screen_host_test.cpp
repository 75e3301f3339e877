// The screen host: dialogs made from their factories on first use and
// prepared once, one feedback per button press, the dialog queues, the offers'
// container, and the home screen's entries laid out without naming a feature.
#include "menu/shell/screen_host.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/theme.h"
#include "menu/home/home_entries.h"

namespace {

/// A dialog with two buttons that counts its own set-ups.
class CountedPopup : public game::Popup {
public:
    // Each construction raises the static counter, so made equals the number of instances the
    // factory has handed out. Neither button gets a click handler here, which leaves the host as
    // the source of any feedback counted in the tests.
    CountedPopup() : Popup("Counted") {
        ++made;
        Add<ui::Button>("One", theme::GoldButton, engine::Center({200, 100}), "One");
        Add<ui::Button>("Two", theme::GoldButton, engine::Bottom(0, {200, 100}), "Two");
    }
    // Static, so its value outlives a single test; SetUp puts it back to 0 before registering the
    // factory.
    static inline int made = 0;
};

class ScreenHostTest : public ::testing::Test {
protected:
    // The host hangs on the current scene's canvas, so the scene is loaded and the app stepped
    // once before it is added. The zero-length step moves no time forward.
    void SetUp() override {
        engine::scenes::Register("Host", [] { return std::make_unique<engine::Scene>("Host"); });
        engine::scenes::Load("Host");
        app.Step(0);
        host = &engine::scenes::Current()->GetCanvas().Add<game::ScreenHost>();
        // The callback captures the fixture, which stays alive until after TearDown has reset the
        // engine's globals.
        host->ButtonFeedback = [this] { ++feedback; };
        CountedPopup::made = 0;
        game::ScreenHost::Register<CountedPopup>([] { return std::make_unique<CountedPopup>(); });
    }
    void TearDown() override { engine::app::ResetGlobals(); }
    // Runs the app in steps of 1/64 s, a value a float holds exactly, so the steps add up without
    // drift. The 0.5 rounds to the nearest whole step: 0.5 s gives 32.5, cut to 32 steps.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 64 + 0.5f); ++i) app.Step(1.f / 64);
    }
    engine::App& app = engine::app::Get();
    game::ScreenHost* host = nullptr;
    int feedback = 0;
};

TEST_F(ScreenHostTest, ADialogIsMadeOnceOnFirstUseHiddenAndWiredToOneFeedbackPerPress) {
    // Find only looks: it returns null and leaves the counter alone, while the Get below runs the
    // factory.
    EXPECT_EQ(host->Find<CountedPopup>(), nullptr);
    CountedPopup& popup = host->Get<CountedPopup>();
    EXPECT_EQ(&host->Get<CountedPopup>(), &popup);
    EXPECT_EQ(CountedPopup::made, 1);
    // Being active and being shown are separate states: a prepared dialog is active in itself but
    // stays unshown until Show.
    EXPECT_TRUE(popup.IsActiveSelf());
    EXPECT_FALSE(popup.IsShow());
    EXPECT_EQ(popup.GetParent(), host);

    host->Show<CountedPopup>();
    Seconds(0.5f);
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(CountedPopup::made, 1);
    std::vector<ui::Button*> buttons;
    popup.CollectAll(buttons);
    ASSERT_EQ(buttons.size(), 2u);
    // Two buttons clicked once must give exactly 2. Were the buttons wired again by Show after Get
    // had prepared the dialog, the count would be 4.
    for (ui::Button* b : buttons) b->Click();
    EXPECT_EQ(feedback, 2);
}

TEST_F(ScreenHostTest, AnUnregisteredDialogIsAnError) {
    struct Unknown : game::Popup {
        Unknown() : Popup("Unknown") {}
    };
    // Unknown was never passed to Register, so there is no factory to run, and Get throws because
    // it returns a reference and has no null to give back.
    EXPECT_THROW(host->Get<Unknown>(), std::logic_error);
}

TEST_F(ScreenHostTest, AQueueShowsOneDialogAtATimeAndFinishesOnce) {
    auto& a = host->Add<game::Popup>("A");
    auto& b = host->Add<game::Popup>("B");
    auto* gone = &host->Add<game::Popup>("Gone");
    // These dialogs are added straight to the canvas tree instead of coming from a factory, so the
    // test has to prepare them itself.
    for (game::Popup* p : {&a, &b, gone}) host->Prepare(*p);
    game::ScreenHost::PopupQueue queue{engine::Ref<game::Popup>(a), engine::Ref<game::Popup>(*gone),
                                       engine::Ref<game::Popup>(b)};
    // Destroyed and stepped before the queue starts, so its entry is already dead when the queue
    // reaches it.
    gone->Destroy();
    app.Step(0);
    bool wanted = true;
    int finished = 0;
    // The queue is reached through a function, not held directly, so its owner can withdraw it by
    // returning null. The lambdas capture locals by reference, which must therefore outlive the
    // run.
    game::ScreenHost::RunQueue(
        *host, [&]() { return wanted ? &queue : nullptr; }, [&] { ++finished; });
    Seconds(0.5f);
    EXPECT_TRUE(a.IsShow());
    EXPECT_FALSE(b.IsShow());
    EXPECT_EQ(queue.size(), 1u) << "the shown dialog has left the queue, the dead one is dropped";
    a.AnimateHide();
    Seconds(0.5f);
    EXPECT_TRUE(b.IsShow()) << "the dialog destroyed while it waited is skipped";
    b.ImmediateHide();
    b.ImmediateHide();  // an immediate hide keeps its callback: the queue still goes on once
    EXPECT_EQ(finished, 1);

    // A content hidden meanwhile stops its queue.
    queue = {engine::Ref<game::Popup>(a), engine::Ref<game::Popup>(b)};
    game::ScreenHost::RunQueue(
        *host, [&]() { return wanted ? &queue : nullptr; }, [&] { ++finished; });
    // The first dialog is already up at this point, so the null is met when its hiding asks for
    // the next one. The counter is shared with the first run and stays at 1, so a stopped queue
    // does not report an end.
    wanted = false;
    a.AnimateHide();
    Seconds(0.5f);
    EXPECT_FALSE(b.IsShow());
    EXPECT_EQ(finished, 1);
}

TEST_F(ScreenHostTest, TheOfferDimShowsAndHidesAndNoContainerIsOfferedWithoutOfferPopups) {
    EXPECT_FALSE(host->IsBackgroundShown());
    host->ShowBackground();
    EXPECT_TRUE(host->IsBackgroundShown());
    host->HideBackground();
    EXPECT_FALSE(host->IsBackgroundShown());
    // With no offer popup kind registered, the host does not offer itself.
    host->AttachOffers();
    auto* offers = game::LiveOpsSystem::Find<game::OfferPopupService>();
    // Both outcomes are accepted: no service at all, or a service that has been given no
    // container.
    EXPECT_TRUE(!offers || offers->OfferPopupContainer() == nullptr);
}

// There is no fixture here, so the test loads its own scene and resets the globals at its end. It
// uses EXPECT checks throughout, so a failed one does not skip that reset.
TEST(SideButtonSlide, SlidesFromOffTheEdgeWithALateScale) {
    engine::scenes::Register("Slide", [] { return std::make_unique<engine::Scene>("Slide"); });
    engine::scenes::Load("Slide");
    auto& app = engine::app::Get();
    app.Step(0);
    auto& canvas = engine::scenes::Current()->GetCanvas();
    auto& left =
        canvas.Add<engine::Node>("Left", engine::Layout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    auto& right =
        canvas.Add<engine::Node>("Right", engine::Layout{{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    game::SideButtonSlide::Place(left, game::HomeRail::Left, false);
    game::SideButtonSlide::Place(right, game::HomeRail::Right, false);
    // The node is 200 wide with a centred pivot, so a centre 110 outside the edge leaves its near
    // side 10 off the screen. The right rail mirrors the sign.
    EXPECT_FLOAT_EQ(left.GetPosition().x, -110);
    EXPECT_FLOAT_EQ(right.GetPosition().x, 110);
    game::SideButtonSlide::Show(left, game::HomeRail::Left);
    game::SideButtonSlide::Show(right, game::HomeRail::Right);
    // 26 steps are about 0.41 s; the 13 further down bring the total to 39/64, about 0.61 s, just
    // past the end of the scale.
    for (int i = 0; i < 26; ++i) app.Step(1.f / 64);  // the slide is over; the scale is half-way
    EXPECT_FLOAT_EQ(left.GetPosition().x, 70);
    EXPECT_FLOAT_EQ(right.GetPosition().x, -game::SideButtonSlide::RightShowX) << "on screen, with the build button";
    EXPECT_GT(left.GetScale().x, 1.f);
    EXPECT_LT(left.GetScale().x, 1.2f);
    for (int i = 0; i < 13; ++i) app.Step(1.f / 64);  // 0.6 s: the scale has ended too
    EXPECT_FLOAT_EQ(left.GetScale().x, 1);
    engine::app::ResetGlobals();
}

}  // namespace
