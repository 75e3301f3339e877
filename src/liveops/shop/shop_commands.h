#pragma once
// The playtest driver's commands for the shop: `shop` reports the registered
// shop (open or not, its sections and cards with their prices, whether each
// can be bought, hint and countdown), `shop buy NAME` scrolls the card named
// NAME into view and presses its buy button as a player would, and
// `shop scroll` gives the list's position (0 top, 1 bottom).
namespace game {
void RegisterShopCommands();
}  // namespace game
