#pragma once
// The playtest driver's commands of the hub: `items`, `give KIND N`, `energy [N]`.

namespace game {

/// Registers the hub's commands with the driver's registry. Call once at start-up.
void RegisterHubCommands();

}  // namespace game
