/*
 * Keeps a town purchase and its price in step when the record and the preferences are saved
 * separately. `Note` and `NoteReward` raise the preferences' count by one and store the items in
 * the record under that number; `Settle`, run at start, compares the stored numbers with the count
 * and applies those above it. The count is shared by all records, so a number is not reused
 * between them.
 */
#include "town/rules/town_prices.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/inventory/game_inventory_manager.h"

namespace game::town_prices {

namespace {
void SetCount(int64_t count) { engine::prefs::SetString(PrefKeyPricesNoted, std::to_string(count)); }

std::string Describe(const TownPrice& price) {
    std::string out;
    for (const GameItem& item : price.Items)
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", item.IntValue, GameItemTypeName(item.ItemType));
    return out;
}
}  // namespace

// The whole text must be one non-negative number: "12" gives 12, while "12x" or "-3" gives none,
// just like a missing key.
std::optional<int64_t> NotedCount() {
    if (!engine::prefs::HasKey(PrefKeyPricesNoted)) return std::nullopt;
    const std::string text = engine::prefs::GetString(PrefKeyPricesNoted);
    int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0) return std::nullopt;
    return count;
}

namespace {
void NoteItems(TownPersonalData& record, std::vector<GameItem> items, bool given) {
    // Filtering comes before numbering, so a free purchase neither raises the count nor leaves a
    // note.
    std::erase_if(items,
                  [](const GameItem& item) { return item.IntValue <= 0 || item.ItemType == GameItemType::None; });
    if (items.empty()) return;
    const int64_t stamp = NotedCount().value_or(0) + 1;
    SetCount(stamp);
    record.UnpaidPrices.push_back({stamp, std::move(items), given});
}
}  // namespace

void Note(TownPersonalData& record, std::vector<GameItem> price) { NoteItems(record, std::move(price), false); }

void NoteReward(TownPersonalData& record, std::vector<GameItem> rewards) {
    NoteItems(record, std::move(rewards), true);
}

void Written(TownPersonalData& record) { record.UnpaidPrices.clear(); }

int Settle(std::initializer_list<TownPersonalData*> records, GameInventoryManager& inventory) {
    const std::optional<int64_t> count = NotedCount();
    // With a count of 5 and notes 4, 6 and 7, note 4 is skipped as paid, 6 and 7 are applied, and
    // the count becomes 7.
    int64_t top = count.value_or(0);
    int taken = 0;
    for (TownPersonalData* record : records) {
        if (!record) continue;
        for (const TownPrice& price : record->UnpaidPrices) {
            // With no count the items stay untouched, but the highest number seen becomes the
            // count, so later notes are numbered above it.
            if (!count) {
                top = std::max(top, price.Stamp);
                continue;
            }
            if (price.Stamp <= *count) continue;
            // With a count of 5, note 1005 is still applied and 1006 is not. Skipping it also
            // leaves `top` alone, so a damaged number can't raise the count.
            if (price.Stamp - *count > MaxUnpaidNotes) {
                engine::log::Warning(fmt::format("{}: a price noted as {} is far past the {} counted; left untaken",
                                                 record->FileName(), price.Stamp, *count));
                continue;
            }
            for (const GameItem& item : price.Items)
                if (item.IntValue > 0)
                    inventory.AddItem(item.ItemType, price.Given ? int64_t{item.IntValue} : -int64_t{item.IntValue});
            engine::log::Warning(fmt::format("{}: {} {} was saved without its items ({}): {} now", record->FileName(),
                                             price.Given ? "reward" : "purchase", price.Stamp, Describe(price),
                                             price.Given ? "given" : "taken"));
            top = std::max(top, price.Stamp);
            ++taken;
        }
    }
    // A missing count is written even when it is 0, which gives the next start something to
    // compare with.
    if (!count || top != *count) SetCount(top);
    // The items and the count go to disk together before any record is saved
    // without its notes; while they are not written, the notes stay.
    if (taken > 0 && !engine::prefs::Flush()) return taken;
    for (TownPersonalData* record : records)
        if (record) Written(*record);
    return taken;
}

}  // namespace game::town_prices
