#pragma once
// Operations on lists of items: lookups, merging, generators, JSON arrays and
// the analytics product description.
#include <vector>

#include "engine/json.h"
#include "hub/foundation/game_item.h"
#include "sdk/tavo_analytics_records.h"

namespace game::GameItemExtension {

/// The first item of that type, or null.
const GameItem* GetGameItem(const std::vector<GameItem>& list, GameItemType type);
GameItem* GetGameItem(std::vector<GameItem>& list, GameItemType type);
/// The quantity of the first item of that type, or 0.
int32_t GetQuantity(const std::vector<GameItem>& list, GameItemType type);
/// Adds the quantity to the first item of the same type (saturating), or appends
/// a copy. Returns the target.
std::vector<GameItem>& MergeToTarget(std::vector<GameItem>& target, const GameItem& item);
/// The same for every item of `items`, in order.
std::vector<GameItem>& MergeToTarget(std::vector<GameItem>& target, const std::vector<GameItem>& items);
/// A fixed generator per item.
std::vector<GameItemGen> ToNewGameItemGens(const std::vector<GameItem>& list);
/// One rolled item per generator, in order.
std::vector<GameItem> ToGameItems(const std::vector<GameItemGen>& gens);
/// A JSON array of the items' objects, in order.
engine::Json ToJSONArray(const std::vector<GameItem>& list);
/// Clears `list` and appends one item per element (each read as an object).
void FromJSONArray(std::vector<GameItem>& list, const engine::Json& array);

/// The analytics description: None skipped; Coin a "soft" currency; Hammer and
/// Ingot "meta" currencies; Hint, Reveal, TimeFreeze, AskWitness "power_up"
/// items with their quantity; any other kind an untyped item of amount 1. Names
/// are the snake case of the member name.
sdk::Product ToTavoProduct(const std::vector<GameItem>& list);
sdk::Product ToTavoProduct(const GameItem& item);

}  // namespace game::GameItemExtension
