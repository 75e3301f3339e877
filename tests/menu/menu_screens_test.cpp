// Every screen and state of the menu drawn at 1080 x 1920 into
// menu_screen_*.png (in the folder the tests run in), with every visible
// text uncut and readable.
#include "engine/ui/label.h"
#include "hub/foundation/kit_views.h"
#include "hub/foundation/theme.h"
#include "hub/foundation/tip_popup.h"
#include "hub/foundation/view_fixture.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/home/level_progress_view.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "menu/shell/delete_progress_button.h"
#include "menu/shell/setting_popup.h"
#include "menu_fixture.h"
#include "services/cloud/cloud_sync_conflict_popup.h"

using namespace menutest;

namespace {

class MenuScreens : public MenuTest {
protected:
    // Every shown label fits its box at a readable size.
    void ExpectReadable() { viewtest::ExpectReadable(*menu, false, true); }
    void ShotState(const std::string& name) {
        ExpectReadable();
        Shot("menu_screen_" + name + ".png");
    }
};

}  // namespace

TEST_F(MenuScreens, HomeAfterAWinAndDialogs) {
    StartHub();
    hub->MainLevelManager().SetLevelNumber(10);
    hub->SwitchGameplayToMain();
    hub->SetPendingGameplayCompleteStatus(game::LevelCompleteStatus::Win);
    // The escape room's popup shows once for a new player; this one has seen it.
    hub->ScoutCaseManager().SetIsPopupShown(true);
    OpenMenu();
    auto& path = menu->Home().LevelPath();
    EXPECT_EQ(path.Nodes()[0]->GetLevelText(), "9") << "drawn from the level just won";
    EXPECT_EQ(menu->LastOfferPlacement(), "session_start");
    ShotState("home_before_entrance");
    Seconds(2.5f);
    EXPECT_FALSE(path.IsNeedEntrance);
    // The row has moved on and settled: the level won shows as done behind the next one.
    EXPECT_FLOAT_EQ(path.NodeRow().GetPosition().x, path.RestX);
    EXPECT_EQ(path.Nodes()[0]->GetLevelText(), "10");
    EXPECT_EQ(path.DummyNode().GetOpacity(), 1.f);
    ShotState("home_after_entrance");

    menu->SettingButton().GetButton().Click();
    Seconds(0.6f);
    ShotState("settings");
    menu->Settings().GetDeleteProgressButton().GetButton().Click();
    Seconds(0.6f);
    ShotState("delete_confirm");
}

TEST_F(MenuScreens, SyncMessages) {
    OpenMenu();
    menu->ShowSyncFailPopup();
    Seconds(0.6f);
    ShotState("sync_failed");
    menu->Tip().AnimateHide();
    game::CloudSaveSummary local{35, 1240}, cloud{40, 2210};
    menu->ConflictPopup().SetupView(local, cloud);
    menu->ConflictPopup().AnimateShow();
    Seconds(0.6f);
    ShotState("sync_conflict");
}
