#pragma once
// The playtest driver's commands for the shop: `shop` reports the registered
// shop (open or not, its sections and cards with their prices, whether each
// can be bought, hint and countdown), `shop buy NAME` scrolls the card named
// NAME (its text, or its slot or offer id) into view and presses its buy button as a player would, and
// `shop scroll [POSITION]` gives (or sets) the list's position (0 top, 1 bottom).
namespace game {
void RegisterShopCommands();
}  // namespace game
