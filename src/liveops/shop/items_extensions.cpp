/*
 * Turns an item's count into the text shown beside it. GetCountText picks the source of the text
 * and GetFormattedCount picks the number style; FillFirstArgument then puts the result into the
 * designer's text. Month names and singular forms go through the back end's localization when it
 * exists. The functions keep no state, but the month ones depend on the device clock.
 */
#include "liveops/shop/items_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "engine/clock.h"
#include "hub/foundation/time_words.h"
#include "sdk/liveops_backend.h"

namespace game::ItemsExtensions {

namespace {
// Indexed from zero by CurrentMonthIndex. The names are also the localization keys and the source
// of the short ones, so changing a spelling changes which text is looked up.
constexpr std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};

// "0.##": up to two decimals, trailing zeros dropped. Single precision, as the
// amounts the designers write never need more.
std::string TwoDecimals(float value) {
    // 1.5 becomes "1.50" and then "1.5"; 2 becomes "2.00", then "2." and then "2". The point stops
    // the trimming, so "100.00" keeps the zeros of 100.
    std::string text = fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Each search starts again from the front, so a prefix formed by joining the pieces around an
// erased one goes too.
std::string StripDefault(std::string text) {
    constexpr std::string_view prefix = "DEFAULT/";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix)) text.erase(at, prefix.size());
    return text;
}

std::string Localized(const std::string& key) {
    return sdk::backend::Exists() ? sdk::backend::Get().Localize(key) : key;
}

// The device's month: its local wall clock.
int CurrentMonthIndex() {
    const int64_t local = engine::clock::LocalMicros() / 1000000;
    // Whole days since 1970 become a calendar date: day 31 is 1 February, month 2, so index 1.
    const auto days = std::chrono::sys_days{std::chrono::days{local / 86400}};
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{days}.month())) - 1;
}
// A designer format may have a singular form under its key with "_ONE", so one
// of a counted thing reads "1 day" rather than "1 days"; without it, the one form
// stands for every count.
std::string CustomFormatFor(const QIV::Items::MyItem& item, int count) {
    if (count == 1 && sdk::backend::Exists()) {
        const std::string oneKey = item.CustomFormat.Key + "_ONE";
        std::string one = sdk::backend::Get().Localize(oneKey);
        // An empty result or the key itself counts as having no singular text.
        if (!one.empty() && one != oneKey) return one;
    }
    return item.CustomFormat.Value();
}
}  // namespace

std::string FillFirstArgument(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (size_t i = 0; i < text.size();) {
        // One pass over the text: an inserted value is not scanned again, so a "{0}" inside it
        // stays. Near the end, compare looks only at the characters left, so a cut-off "{0" is
        // copied as it is.
        if (text.compare(i, 3, "{0}") == 0) {
            out.append(value);
            i += 3;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string GetCountText(const sdk::backend::ItemWithAmount& item, const QIV::Shop::ItemUI* itemUI) {
    const int count = item.Count;
    if (itemUI && !itemUI->Text.Empty()) {
        const std::string text = itemUI->Text.Value();
        // The look's text gets the raw count: 1500 goes in as "1500", not "1.5K". If the text
        // resolves to nothing, the item's own format is tried.
        if (!text.empty()) return FillFirstArgument(text, std::to_string(count));
    }
    if (auto* myItem = dynamic_cast<const QIV::Items::MyItem*>(item.Item())) {
        std::string formatted = GetFormattedCount(myItem->AmountFormat, count);
        const std::string custom = myItem->CustomFormat.Empty() ? std::string() : CustomFormatFor(*myItem, count);
        if (custom.empty()) return formatted;
        // With K_M_B_T, a count of 1500 and a custom text "x{0}", this gives "x1.5K".
        return FillFirstArgument(custom, formatted);
    }
    return std::to_string(count);
}

// The month formats ignore the count. DEFAULT, and a value outside the listed cases, ends at the
// plain number.
std::string GetFormattedCount(Schema::AmountFormat format, int count) {
    switch (format) {
        case Schema::AmountFormat::K_M_B_T:
            return FormatKMBT(count);
        case Schema::AmountFormat::HOURS_DAYS:
            return FormatHoursDays(count);
        case Schema::AmountFormat::CURRENT_MONTH:
            return FormatCurrentMonth();
        case Schema::AmountFormat::CURRENT_MONTH_SHORT:
            return FormatCurrentMonthShort();
        case Schema::AmountFormat::DEFAULT:
            break;
    }
    return std::to_string(count);
}

std::string FormatKMBT(int count) {
    const float value = static_cast<float>(count);
    // Largest step first, or the thousands test would catch everything above it. 1,234,567 gives
    // "1.23M"; counts below 1000, negative ones included, stay plain.
    if (count >= 1000000000) return TwoDecimals(value / 1000000000.f) + "T";
    if (count >= 1000000) return TwoDecimals(value / 1000000.f) + "M";
    if (count >= 1000) return TwoDecimals(value / 1000.f) + "K";
    return std::to_string(count);
}

std::string FormatHoursDays(int seconds) {
    using TimeWords::Unit;
    const int64_t hours = seconds / 3600, days = seconds / 86400, minutes = seconds / 60;
    // Exactly 72 hours still reads in hours; 73 hours (262,800 seconds) reads as 3 days. Division
    // drops the remainder, so 5400 seconds is 1 hour.
    if (hours > 72) return TimeWords::Spelled(days, Unit::Day);
    // Less than a minute left still reads as one: a duration is never "0 Minutes".
    if (hours < 1) return TimeWords::Spelled(std::max<int64_t>(minutes, 1), Unit::Minute);
    return TimeWords::Spelled(hours, Unit::Hour);
}

std::string FormatCurrentMonth() { return StripDefault(Localized(MonthNames[CurrentMonthIndex()])); }

std::string FormatCurrentMonthShort() {
    // Three letters always exist, as "May" is the shortest name. Upper-casing comes before the
    // lookup because "JAN" is the key.
    std::string shortName = std::string(MonthNames[CurrentMonthIndex()]).substr(0, 3);
    for (char& c : shortName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return StripDefault(Localized(shortName));
}

}  // namespace game::ItemsExtensions
