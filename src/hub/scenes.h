#pragma once
// The game's scenes, registered with the engine by name before the first frame.

namespace game {

/// Registers every scene of the game with engine::scenes. Called once at
/// start-up, before the boot scene is entered. The scene list itself lives
/// with the program (src/app/scene_list.cpp), which sees every feature.
void RegisterScenes();

}  // namespace game
