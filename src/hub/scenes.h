#pragma once
// The game's scenes, registered with the engine by name before the first frame.

namespace game {

/// Registers every scene of the game with engine::scenes. Called once at
/// start-up, before the boot scene is entered.
void RegisterScenes();

}  // namespace game
