#pragma once
// The playtest driver's switches for the local outside services:
//   advert reward|skip|fail|none   how adverts answer from now on
//   store ok|cancel|fail           how store purchases answer
//   network on|off                 whether the services behave as online

namespace game {

/// Registers the three commands with the driver's registry. Call once at start-up.
void RegisterServiceCommands();

}  // namespace game
