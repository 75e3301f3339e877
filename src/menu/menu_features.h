#pragma once
// The one list of menu features that plug into the screen host and the home
// screen. A new feature adds its registration call here.

namespace game {

/// Registers every menu feature's dialogs and home-screen entries (once;
/// later calls do nothing). The menu calls it when it is built.
void RegisterMenuFeatures();

}  // namespace game
