// The scenes of the game. Each feature that owns a scene adds its line here.
#include "hub/boot/boot_scene.h"
#include "hub/scenes.h"
#include "play/gameplay_scene.h"

namespace game {

void RegisterScenes() {
    RegisterBootScene();
    play::RegisterGameplayScene();
}

}  // namespace game
