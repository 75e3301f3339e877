#pragma once
// The shop in a level: the live-ops shop over the whole level, with the
// player's coins and a close button, opened at the coin packs when a booster,
// a revive or more time costs more coins than the player holds (the level's
// pay flow asks for it).
#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace game {
class CloseShopButton;
class CurrencyView;
class RemoteShop;
}  // namespace game

namespace play {

/// Registered with the shop service for the level's life. Its cover, coins and
/// close button show exactly while the shop is open; the level's clocks stand
/// still meanwhile (the hub tells them).
class LevelShopView : public engine::Node {
public:
    LevelShopView();
    game::RemoteShop& Shop() { return _shop; }
    /// Opens the shop (placement "gameplay_scene"), at the coin packs when asked.
    void Open(bool atCoinPacks);

private:
    void ShowChrome(bool shown);
    engine::Node& _cover;
    game::RemoteShop& _shop;
    engine::Node& _chrome;
    game::CurrencyView& _coins;
    game::CloseShopButton& _close;
};

}  // namespace play
