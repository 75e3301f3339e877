// The level's settings dialog asks before it lets the player leave the level.
#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hub/foundation/tip_popup.h"
#include "play/views/gameplay_setting_popup.h"

namespace {

class SettingPopupTest : public enginetest::EngineTest {};

TEST_F(SettingPopupTest, QuitAsksFirstAndLeavesWithTheDialogAlreadyGone) {
    OpenScene();
    auto& popup = Canvas().Add<play::GameplaySettingPopup>();
    bool keeps = false;
    popup.KeepsProgressOnQuit = [&] { return keeps; };
    int quits = 0;
    bool shownAtQuit = true;
    popup.QuitLevelCallback.Connect(popup, [&] {
        ++quits;
        shownAtQuit = popup.IsShow();
    });
    popup.AnimateShow();
    Step(4);
    auto& quit = *dynamic_cast<ui::Button*>(popup.Find("Quit"));
    game::TipPopup& ask = popup.QuitConfirm();

    // Kept playing: the question goes, the settings stay (the level stays paused).
    quit.Click();
    Step(4);
    EXPECT_TRUE(ask.IsShow());
    EXPECT_EQ(ask.GetDescLabel().GetText(), "This case starts afresh next time.");
    ask.GetCloseButton()->Click();
    Step(4);
    EXPECT_FALSE(ask.IsShow());
    EXPECT_TRUE(popup.IsShow());
    EXPECT_EQ(quits, 0);

    // Confirmed: reported once, with nothing of the settings left on screen.
    keeps = true;
    quit.Click();
    Step(4);
    EXPECT_EQ(ask.GetDescLabel().GetText(), "You can pick this case up where you left it.");
    ask.GetMainButton().Click();
    ask.GetMainButton().Click();
    Step(4);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(shownAtQuit);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_FALSE(ask.IsShow());
}

}  // namespace
