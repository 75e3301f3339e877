#pragma once
// A town purchase and its price as one step on disk (and a chest claimed and
// its reward). The purchase (a birth, a
// build) lands in a town record; its price, in the items the preferences
// hold, which are written just after. The record carries the price as a note
// numbered past the count of prices paid that the preferences keep beside
// the items; a start that finds a note numbered above that count knows the
// preferences never got it, and takes the price then. Both go together into
// the one preferences write, so a price is taken once, however the run stops.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "hub/foundation/game_item.h"
#include "town/objects/town_personal_data.h"

namespace game {

class GameInventoryManager;

namespace town_prices {

/// The preference key of the last price noted: the count of prices the
/// preferences have taken, as decimal text (a text, so it never saturates).
inline constexpr const char* PrefKeyPricesNoted = "PrefKey_TownPricesNoted";
/// A note numbered further above the count than this is damage, not a price:
/// left untaken, with a log line.
inline constexpr int64_t MaxUnpaidNotes = 1000;

/// The count the preferences hold; none when the key is missing or its text
/// is not a count (a fresh install, or preferences set aside as unreadable).
std::optional<int64_t> NotedCount();

/// Notes `price`, just taken from the items, in `record`, and counts it in the
/// preferences. Call it in the same step as the items change and before the
/// record is next saved. Items of no quantity are left out; nothing left, no note.
void Note(TownPersonalData& record, std::vector<GameItem> price);
/// The same for `rewards` just given (a chest's): a start that finds the
/// note unpaid gives them.
void NoteReward(TownPersonalData& record, std::vector<GameItem> rewards);

/// The preferences holding every price noted so far were written: the notes
/// are dropped from `record`, to leave its next save.
void Written(TownPersonalData& record);

/// At start, before anything reads the items: takes from `inventory` each
/// price noted in the records above the preferences' count (gives each
/// reward), then counts them
/// and writes the preferences at once. Without a count the notes are taken as
/// paid (there is nothing to tell them by). Every note is dropped from the
/// records. Gives how many prices were taken.
int Settle(std::initializer_list<TownPersonalData*> records, GameInventoryManager& inventory);

}  // namespace town_prices

}  // namespace game
