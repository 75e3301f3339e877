#pragma once
// Hands back the pages of the program's own machine code that are in memory.
// Start-up and each screen run code that the next screen never runs again
// (loading content, building the screen left behind); those pages would stay
// counted against the game until it quits. Let go, they are read again from
// the page cache, without touching the disk, by whatever runs them next.

namespace engine::resident_code {

/// Lets the kernel take back the program's code pages that are mapped now,
/// on a change of screen. Nothing is lost: code is only ever read from its
/// file. Does nothing where the pages cannot be found.
void Release();

}  // namespace engine::resident_code
