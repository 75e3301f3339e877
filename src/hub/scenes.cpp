#include "hub/scenes.h"

namespace game {

// The hub registers the boot scene and the rest here as they are written.
void RegisterScenes() {}

}  // namespace game
