// The menu's content switching, previous content and dialog queues, on
// stand-in contents and a bar without the rest of the menu.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "hub/foundation/popup.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu/shell/main_menu_tab.h"

using game::MainMenuContentType;
using Type = game::MainMenuContentType;

namespace {

// A content that is only a node with a flag. It counts its on and off calls and its finished
// queues, so tests can see repeated calls that the active state alone would hide.
struct FakeContent : engine::Node, game::IMainMenuContent {
    FakeContent(Type type) : engine::Node("Content"), type(type) { SetActive(false); }
    Type ContentType() const override { return type; }
    bool IsContentActive() const override { return IsActiveSelf(); }
    void SetContentActive(bool value) override {
        ++(value ? onCalls : offCalls);
        SetActive(value);
    }
    PopupQueue* PopupQueues() override { return &queue; }
    void OnPopupQueuesFinished() override { ++finished; }
    Type type;
    PopupQueue queue;
    int onCalls = 0, offCalls = 0, finished = 0;
};

// Builds the manager over a bare tab bar and three contents. Town of the CNYTown kind gets a tab
// but no content, so a tab without anything behind it can be tested.
class ContentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::scenes::Register("Menu", [] { return std::make_unique<engine::Scene>("Menu"); });
        engine::scenes::Load("Menu");
        // A step of no time lets the loaded scene become current before its canvas is used.
        app.Step(0);
        auto& canvas = engine::scenes::Current()->GetCanvas();
        tab = &canvas.Add<game::MainMenuTab>("Tabs", engine::BottomStrip(0, 190));
        for (Type t : {Type::Home, Type::Town, Type::ShopPopup, Type::CNYTown})
            tab->AddItem(t, engine::Sprite(), {"", "Tab"});
        manager = std::make_unique<game::MainMenuContentManager>(*tab);
        manager->ButtonFeedback = [this] { ++feedback; };
        manager->Initialize();
        // The manager works on the fixture's own contents, which must outlive it.
        for (auto* c : {&home, &town, &shop}) manager->RegisterContent(*c);
        manager->ContentExclusiveActiveCallback.Connect(*tab, [this](Type t) { raised.push_back(t); });
    }
    void TearDown() override {
        // The manager goes first, while the tab bar it was built on still exists; resetting the
        // globals takes the scene away.
        manager.reset();
        engine::app::ResetGlobals();
    }
    void Step(float s) {
        // Runs whole frames of 1/64 s, a step that floats hold exactly. The count is rounded: 0.1
        // s gives 6.4, so 6 frames.
        for (int i = 0; i < static_cast<int>(s * 64 + 0.5f); ++i) app.Step(1.f / 64);
    }
    game::Popup& MakePopup() {
        auto& p = engine::scenes::Current()->GetCanvas().Add<game::Popup>("Popup");
        // Starts hidden, so that a popup seen showing was shown by the queue.
        p.ImmediateHide();
        return p;
    }

    engine::App& app = engine::app::Get();
    game::MainMenuTab* tab = nullptr;
    std::unique_ptr<game::MainMenuContentManager> manager;
    FakeContent home{Type::Home}, town{Type::Town}, shop{Type::ShopPopup};
    std::vector<Type> raised;
    int feedback = 0;
};

}  // namespace

TEST_F(ContentManagerTest, ExactlyOneContentIsActiveAndThePreviousOneIsRemembered) {
    manager->SetActiveContent(Type::Home);
    EXPECT_EQ(manager->GetActiveContentType(), Type::Home);
    EXPECT_EQ(manager->PrevActiveContentType(), Type::None);
    EXPECT_TRUE(tab->GetItem(Type::Home)->ItemActiveState());

    manager->SetActiveContent(Type::ShopPopup);
    EXPECT_FALSE(home.IsContentActive());
    EXPECT_EQ(manager->GetActiveContentType(), Type::ShopPopup);
    EXPECT_EQ(manager->PrevActiveContentType(), Type::Home);
    manager->BackToPreviousContent();
    EXPECT_EQ(manager->GetActiveContentType(), Type::Home);
    // Going back is itself a switch: the shop just left becomes the previous content.
    EXPECT_EQ(manager->PrevActiveContentType(), Type::ShopPopup);

    manager->SetActiveContent(Type::Town);
    manager->SetActiveContent(Type::ShopPopup);
    manager->BackToPreviousContent();
    EXPECT_EQ(manager->GetActiveContentType(), Type::Town);
    EXPECT_EQ(raised.back(), Type::Town);
}

TEST_F(ContentManagerTest, ReopeningThePopUpShopKeepsAWayBack) {
    manager->SetActiveContent(Type::Town);
    manager->SetActiveContent(Type::ShopPopup);
    manager->SetActiveContent(Type::ShopPopup);  // e.g. its coin counter pressed again
    // Activating the active content again must not record it as its own predecessor, or going back
    // would lead to the shop itself.
    EXPECT_EQ(manager->PrevActiveContentType(), Type::Town);
    manager->BackToPreviousContent();
    EXPECT_EQ(manager->GetActiveContentType(), Type::Town);
}

TEST_F(ContentManagerTest, ReactivatingRunsTheContentAgain) {
    manager->SetActiveContent(Type::Home);
    manager->SetActiveContent(Type::Home);
    EXPECT_EQ(home.onCalls, 2);
    // The queue is empty, so each activation reports it finished right away.
    EXPECT_EQ(home.finished, 2);
    EXPECT_EQ(town.offCalls, 0) << "inactive contents are not called";
}

TEST_F(ContentManagerTest, UnavailableContentsChangeNothing) {
    manager->SetActiveContent(Type::Home);
    // Two kinds of unavailable: CNYTown has a tab but no content, the other two have neither. A
    // refused switch also leaves the bar, the previous content and the callback untouched.
    for (Type t : {Type::DailyChallenge, Type::CNYTown, Type::League}) {
        manager->SetActiveContent(t);
        EXPECT_EQ(manager->GetActiveContentType(), Type::Home);
        EXPECT_TRUE(tab->GetItem(Type::Home)->ItemActiveState());
        EXPECT_EQ(manager->PrevActiveContentType(), Type::None);
    }
    EXPECT_EQ(raised, std::vector<Type>{Type::Home});
}

TEST_F(ContentManagerTest, ATabPressSwitchesThenGivesOneFeedback) {
    manager->SetActiveContent(Type::Home);
    tab->GetItem(Type::Town)->GetButton().Click();
    EXPECT_EQ(manager->GetActiveContentType(), Type::Town);
    EXPECT_EQ(feedback, 1);
    // Going back therefore returns only from switches made through SetActiveContent, not to a tab
    // the player left by hand.
    EXPECT_EQ(manager->PrevActiveContentType(), Type::None) << "a tab press is no programmatic switch";
}

TEST_F(ContentManagerTest, QueuedDialogsShowOneAfterAnother) {
    game::Popup* popups[] = {&MakePopup(), &MakePopup(), &MakePopup()};
    for (auto* p : popups) home.queue.emplace_back(p);
    manager->SetActiveContent(Type::Home);
    EXPECT_TRUE(popups[0]->IsShow());
    EXPECT_FALSE(popups[1]->IsShow());
    // A dialog leaves the queue when it is shown, not when it closes: of three, two remain.
    EXPECT_EQ(home.queue.size(), 2u);
    popups[0]->AnimateHide();
    // The animated hide needs frames to end, and the next dialog comes only after that.
    Step(0.1f);
    EXPECT_TRUE(popups[1]->IsShow());
    // An immediate hide calls its hide action again on a second hide: the
    // queue still moves on by one.
    popups[1]->ImmediateHide();
    popups[1]->ImmediateHide();
    EXPECT_TRUE(popups[2]->IsShow());
    // The queue is already empty here, but it counts as finished only once the last dialog has
    // closed.
    EXPECT_EQ(home.finished, 0);
    popups[2]->AnimateHide();
    Step(0.1f);
    EXPECT_EQ(home.finished, 1);
}

TEST_F(ContentManagerTest, SwitchingAwayKeepsTheRestQueued) {
    game::Popup* popups[] = {&MakePopup(), &MakePopup()};
    for (auto* p : popups) home.queue.emplace_back(p);
    manager->SetActiveContent(Type::Home);
    manager->SetActiveContent(Type::Town);
    // The first dialog closes while Town is active. Its hide must not bring up Home's next one
    // over another content; that one waits in the queue until Home is active again.
    popups[0]->AnimateHide();
    Step(0.1f);
    EXPECT_FALSE(popups[1]->IsShow());
    manager->SetActiveContent(Type::Home);
    EXPECT_TRUE(popups[1]->IsShow());
}
