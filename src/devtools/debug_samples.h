#pragma once
// A debug run's `sample NAME` command: shows, over the current scene, one of
// the views that the game holds ready but places nowhere yet (the plain fail
// screen, the daily challenge's reminder, pass offer and play button, the
// icon row), so they can be looked at and pressed. `sample` lists them,
// `sample close` takes the shown one away.
#include "engine/node.h"

namespace game {

/// Registers the command with `owner`; a release run never calls it.
void RegisterDebugSamples(engine::Node& owner);

}  // namespace game
