#pragma once
// Test-driver commands of the escape room: "start escape CHAPTER LEVEL", and
// "solve" taught to work mechanisms by touches.

namespace play {

/// Wraps the driver's "start" and "solve"; other modes go to the earlier handlers.
void RegisterScoutPlayCommands();

}  // namespace play
