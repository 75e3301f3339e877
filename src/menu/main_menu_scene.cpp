#include "menu/main_menu_scene.h"

#include "engine/scene.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/theme.h"
#include "menu/shell/main_menu_manager.h"

namespace game {

std::unique_ptr<engine::Scene> CreateMainMenuScene() {
    auto scene = std::make_unique<engine::Scene>(GameConstants::SceneNameMainMenu);
    // Side bars of a wide window show the sky's colour, not black.
    scene->GetCamera().SetBackground(theme::Rgb(0x7cc6f3));
    scene->GetCanvas().Add<MainMenuManager>();
    return scene;
}

void RegisterMainMenuScene() { engine::scenes::Register(GameConstants::SceneNameMainMenu, &CreateMainMenuScene); }

}  // namespace game
