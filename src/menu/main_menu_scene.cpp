#include "menu/main_menu_scene.h"

#include "engine/scene.h"
#include "hub/boot/game_initer.h"
#include "hub/foundation/game_constants.h"
#include "hub/foundation/theme.h"
#include "menu/shell/main_menu_manager.h"

namespace game {

std::unique_ptr<engine::Scene> CreateMainMenuScene() {
    auto scene = std::make_unique<engine::Scene>(GameConstants::SceneNameMainMenu);
    // Side bars of a wide window show the sky's colour, not black.
    scene->GetCamera().SetBackground(theme::Rgb(0x7cc6f3));
    auto& menu = scene->GetCanvas().Add<MainMenuManager>();
    // The menu opens behind its loading cover and starts once the hub is ready.
    auto& loading =
        scene->GetCanvas().Add<FullLoadingGameInitHandler>(menu.LoadingViewHolder(), menu.TakeRevealedParts());
    scene->GetCanvas().Add<GameIniter>(std::vector<BaseGameInitHandler*>{&loading, &menu});
    return scene;
}

void RegisterMainMenuScene() { engine::scenes::Register(GameConstants::SceneNameMainMenu, &CreateMainMenuScene); }

}  // namespace game
