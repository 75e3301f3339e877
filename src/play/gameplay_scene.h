#pragma once
// The gameplay scene, "GameplayScene": the board in the world behind its
// background, the level-play interface on the canvas, and the controller
// of the hub's current mode, started once the hub is ready.
#include "engine/scene.h"

namespace play {

/// Registers "GameplayScene" with the engine's scene list.
void RegisterGameplayScene();

}  // namespace play
