#pragma once
// How a count of a live-ops item is written in the shop and the offers: the
// item's amount format (plain, 1.5K, "3 Days", the current month) and the
// designer's own texts around it. Designer texts are filled, never run as
// format strings: a stray brace shows as written instead of throwing.
#include <string>
#include <string_view>

#include "liveops/models/qiv_models.h"

namespace game::ItemsExtensions {

/// The count of a price or reward item. An item look's text, when it has one,
/// wins ({0} = the count); else the item's amount format, inside its designer
/// format when it has one ({0} = the formatted count); else the plain count.
std::string GetCountText(const sdk::backend::ItemWithAmount& item, const QIV::Shop::ItemUI* itemUI);
std::string GetFormattedCount(Schema::AmountFormat format, int count);
/// 1.5K, 1.23M, 2T (no B: the largest step is written T).
std::string FormatKMBT(int count);
/// "3 Days", "5 Hours", "1 Minute": the largest whole unit that reads well,
/// in the active language; under a minute (or nothing) reads "1 Minute".
std::string FormatHoursDays(int seconds);
/// The current month's name as a back-end text key, "DEFAULT/" removed.
std::string FormatCurrentMonth();
/// The same with the upper-case short name ("JAN").
std::string FormatCurrentMonthShort();
/// Every "{0}" of `text` replaced by `value`; nothing else is read or changed.
std::string FillFirstArgument(std::string_view text, std::string_view value);

}  // namespace game::ItemsExtensions
