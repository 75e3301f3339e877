#pragma once
// The collect animation shared by the reward and purchase-success popups:
// coins, hammers and ingots burst into icons that fly to their counters,
// which count to the new totals; other items pulse and wobble one after another.
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/game_item.h"

namespace game {

class CurrencyView;
class GameItemView;
class SpawnExplodeSpawner;

/// The three counters and their icon spawners, plus what to count from.
struct RewardCollectSetup {
    struct Currency {
        GameItemType type;
        CurrencyView* view;
        SpawnExplodeSpawner* exploder;
        AudioClipType spawnClip, collectClip;
    };
    std::vector<Currency> currencies;
    std::vector<engine::Node*> counterLayouts;
    std::vector<GameItemView*> itemViews;
    AudioManager* sounds = nullptr;
    /// The most flying ingot icons (10 in the reward popup, 20 for purchases).
    int maxIngotIcons = 10;
};

namespace RewardCollect {
/// Flying icons for an amount: coins amount / 25 in 5..50, hammers amount / 10
/// in 5..20, ingots the amount in 1..maxIngotIcons.
int IconCount(GameItemType type, int amount, int maxIngotIcons);
/// Builds the animation on `owner`; counters count to held + rewarded.
engine::Tween Animate(engine::Node& owner, const RewardCollectSetup& setup, const std::vector<GameItem>& inventories,
                      const std::vector<GameItem>& rewards);
/// The icon of a currency: the inventory's, or a glyph.
engine::Sprite CurrencySprite(GameItemType type);
}  // namespace RewardCollect

/// The row of coin, hammer and ingot counters at the top of a reward dialog,
/// and the spawners their flying icons burst from. Built on the dialog itself:
/// a "Counters" row holding "Coins", "Hammers" and "Ingots", then
/// "CoinExploder", "HammerExploder" and "IngotExploder". The dialog owns the
/// nodes; this only keeps references to them. `spacing` lies between counters;
/// `row` places the row (the reward dialogs keep it at the top).
class RewardCounters {
public:
    explicit RewardCounters(engine::Node& dialog, float spacing = 0, const engine::Layout& row = DefaultRow());
    static engine::Layout DefaultRow();

    /// Each counter shows, at once, what `inventories` holds of its kind.
    void ShowHeld(const std::vector<GameItem>& inventories);
    /// The collect setup over these counters, the dialog's item views and sounds.
    RewardCollectSetup Setup(std::vector<GameItemView*> itemViews, AudioManager* sounds, int maxIngotIcons);

    engine::Node& Row() { return _row; }
    CurrencyView& Coin() { return _coin; }
    CurrencyView& Hammer() { return _hammer; }
    CurrencyView& Ingot() { return _ingot; }
    SpawnExplodeSpawner& CoinExploder() { return _coinExploder; }
    SpawnExplodeSpawner& HammerExploder() { return _hammerExploder; }
    /// Hides every counter at once; a landing shows only its own kind's.
    void HideAll();

private:
    engine::Node& _row;
    CurrencyView& _coin;
    CurrencyView& _hammer;
    CurrencyView& _ingot;
    SpawnExplodeSpawner& _coinExploder;
    SpawnExplodeSpawner& _hammerExploder;
    SpawnExplodeSpawner& _ingotExploder;
};

}  // namespace game
