#pragma once
// Test-driver commands that enter the daily challenge and the story levels:
// "start daily YYYY-MM-DD", "start story ID", "start xmas ID".

namespace play {

/// Wraps the driver's "start"; other modes go to the earlier handler.
void RegisterModePlayCommands();

}  // namespace play
