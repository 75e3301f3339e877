// The menu scene from the hub's side: start-up, first content, offers, play.
#include "engine/prefs.h"
#include "hub/foundation/game_constants.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/home/home_manager.h"
#include "menu/home/home_play_button.h"
#include "menu/shell/main_menu_content_manager.h"
#include "menu_fixture.h"

using namespace menutest;

TEST_F(MenuTest, FreshStartShowsHomeWithTheNextLevel) {
    OpenMenu();
    EXPECT_EQ(menu->ContentManager().GetActiveContentType(), game::MainMenuContentType::Home);
    EXPECT_EQ(menu->LastOfferPlacement(), "session_start");
    EXPECT_FALSE(game::GameManager::MenuIsFirstTime);
    EXPECT_EQ(menu->Home().PlayButton().GetButton().GetLabel().GetText(), "Lv. 1");
    Seconds(1);
    Shot("menu_home.png");
}
