#pragma once
// The scene "MainMenu": the menu's controller and views on the scene's canvas.
#include <memory>

namespace engine {
class Scene;
}

namespace game {

/// Builds a new menu scene (its start-up runs when it becomes live).
std::unique_ptr<engine::Scene> CreateMainMenuScene();
/// Registers "MainMenu" with the engine's scenes.
void RegisterMainMenuScene();

}  // namespace game
