/*
 * Turns dates into numbers and text and back, and supplies the game's current time. Formatting and
 * parsing share one Tokenize, so a pattern is split the same way in both directions; FormatWith
 * writes the tokens out and TryParseExact consumes text token by token. The ParseTo helpers wrap
 * that parser and swap in a fallback when it refuses. The only changeable state is the debug
 * offset, which GetGameNow reads.
 */
#include "hub/foundation/date_time_extension.h"

#include "engine/app.h"
#include "engine/clock.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"

namespace game::DateTimeExtension {

namespace {
int64_t g_debugSecondAdd = 0;
void ResetDebugOffset() { g_debugSecondAdd = 0; }
// A namespace-scope object, so the callback is handed to the engine during static initialisation,
// before main runs.
const engine::app::ResetHook resetDebugOffset(&ResetDebugOffset);

constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

using StringExtension::ToLowerAscii;

// The width counts digits only and never cuts: Pad(7, 2) gives "07", Pad(-7, 2) gives "-07" and
// Pad(2024, 2) stays "2024".
std::string Pad(int64_t v, int width) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

// One piece of a format: a field token (a run of one pattern letter) or literal text.
struct Token {
    char letter = 0;  // 0 for a literal
    int count = 0;
    std::string literal;
};

// Splits from left to right, taking the longest run of one letter as a field: "dd/MM/yyyy" becomes
// d2, "/", M2, "/", y4. Case matters, as M is the month and m the minute.
std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            size_t end = format.find('\'', i + 1);
            // An unclosed quote takes the rest of the format as literal. The index then lands one
            // past the end, which the loop's < test copes with.
            if (end == std::string_view::npos) end = format.size();
            tokens.push_back({0, 0, std::string(format.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (std::string_view("yMdHmsf").find(c) != std::string_view::npos) {
            size_t j = i;
            while (j < format.size() && format[j] == c) ++j;
            tokens.push_back({c, static_cast<int>(j - i), {}});
            i = j;
        } else {
            tokens.push_back({0, 0, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

// Reads between `min` and `max` digits; false when fewer than `min` are there.
bool ReadDigits(std::string_view text, size_t& pos, int min, int max, int& out) {
    int n = 0, value = 0;
    // The cap at `max` lets fields stand side by side: "ddMM" reads "0503" as 05 and then 03.
    while (pos < text.size() && n < max && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos, ++n;
    }
    if (n < min) return false;
    out = value;
    return true;
}

// Tries the names in calendar order, ignoring ASCII case. The first three letters differ for all
// twelve, so a short name matches one month at most.
bool ReadMonthName(std::string_view text, size_t& pos, bool full, int& out) {
    for (int m = 0; m < 12; ++m) {
        std::string_view name = full ? kMonths[m] : kMonths[m].substr(0, 3);
        // The subtraction is unsigned and needs pos <= text.size(), which TryParseExact checks
        // after each token.
        if (text.size() - pos >= name.size() && ToLowerAscii(text.substr(pos, name.size())) == ToLowerAscii(name)) {
            pos += name.size();
            out = m + 1;
            return true;
        }
    }
    return false;
}
}  // namespace

DateTime OriginDateTime() { return DateTime::FromMillis1970(0); }

DateTime GetGameNow() {
    // The clock counts microseconds and DateTime takes milliseconds, hence the division.
    auto now = DateTime::FromMillis1970(engine::clock::LocalMicros() / 1000);
    if (engine::app::IsDebug()) now = now.AddSeconds(g_debugSecondAdd);
    return now;
}

void SetDebugSecondAdd(int64_t seconds) { g_debugSecondAdd = seconds; }

int64_t ToEpoch(const DateTime& date) { return (date - OriginDateTime()).WholeSeconds(); }

// Counts calendar months and ignores days: January 2024 against November 2023 is 12 + (1 - 11) =
// 2, and the sign turns when the arguments are swapped.
int MonthDiff(const DateTime& date, const DateTime& other) {
    return (date.Year() - other.Year()) * 12 + (date.Month() - other.Month());
}

DateTime NewMaxDay(const DateTime& date) { return DateTime::From(date.Year(), date.Month(), date.DaysInMonth()); }
DateTime NewMinDayAndTime(const DateTime& date) { return DateTime::From(date.Year(), date.Month(), 1); }
// A day has 86,400,000 ms; one less stays on the same date, where the full count would give the
// next midnight.
DateTime NewMaxTime(const DateTime& date) { return date.Date().AddMilliseconds(86'400'000 - 1); }
DateTime NewMinTime(const DateTime& date) { return date.Date(); }

bool IsSameDay(const DateTime& date, const DateTime& other) { return date.Date() == other.Date(); }
bool IsSameMonthYear(const DateTime& date, const DateTime& other) {
    return date.Year() == other.Year() && date.Month() == other.Month();
}
int ToMonthYear(const DateTime& date) { return date.Year() * 100 + date.Month(); }

// Wraps around the year: 0 gives December and 13 gives January. The month must be at least -11,
// since a lower one makes the remainder, and so the index, negative.
std::string_view EnglishMonthName(int month) { return kMonths[(month - 1 + 12) % 12]; }
std::string_view EnglishShortMonthName(int month) { return EnglishMonthName(month).substr(0, 3); }

std::string GetLocalizedFullMonth(const DateTime& date) {
    auto name = EnglishMonthName(date.Month());
    // The key uses the lower-cased English name, so changing the spelling in kMonths would also
    // change the key looked up.
    return L10NString("UI/general." + ToLowerAscii(name), std::string(name)).LocalizedValue();
}

std::string GetLocalizedShortMonth(const DateTime& date) {
    auto name = EnglishMonthName(date.Month());
    return L10NString("UI/general." + ToLowerAscii(name) + "_short", std::string(EnglishShortMonthName(date.Month())))
        .LocalizedValue();
}

namespace {
// Shared by Format and FormatLocalized; `localized` affects only month names, so numeric fields
// read the same in both.
std::string FormatWith(const DateTime& date, std::string_view format, bool localized) {
    std::string out;
    for (auto& t : Tokenize(format)) {
        switch (t.letter) {
            case 0:
                out += t.literal;
                break;
            case 'y':
                // Two letters keep the last two digits, 2024 giving "24"; other counts are a
                // minimum width and write the whole year.
                out += t.count == 2 ? Pad(date.Year() % 100, 2) : Pad(date.Year(), std::max(t.count, 1));
                break;
            case 'M':
                if (t.count >= 4)
                    out += localized ? GetLocalizedFullMonth(date) : std::string(EnglishMonthName(date.Month()));
                else if (t.count == 3)
                    out += localized ? GetLocalizedShortMonth(date) : std::string(EnglishShortMonthName(date.Month()));
                else
                    out += Pad(date.Month(), t.count);
                break;
            case 'd':
                out += Pad(date.Day(), t.count);
                break;
            case 'H':
                out += Pad(date.Hour(), t.count);
                break;
            case 'm':
                out += Pad(date.Minute(), t.count);
                break;
            case 's':
                out += Pad(date.Second(), t.count);
                break;
            case 'f':
                // Pads to three digits first and then cuts, so the fraction is truncated, not
                // rounded: 45 ms is "045" for fff, "04" for ff and "0" for f. More than three
                // letters still write three digits.
                out += Pad(date.Millisecond(), 3).substr(0, static_cast<size_t>(std::min(t.count, 3)));
                break;
        }
    }
    return out;
}
}  // namespace

std::string Format(const DateTime& date, std::string_view format) { return FormatWith(date, format, false); }

std::string FormatLocalized(const DateTime& date, std::string_view format) { return FormatWith(date, format, true); }

// `out` is written only after the whole text has matched and the ranges have passed, so a failed
// parse leaves the caller's value alone.
bool TryParseExact(std::string_view text, std::string_view format, DateTime& out) {
    // Fields the format leaves out keep these values: "02/2024" read with "MM/yyyy" is 1 February
    // 2024 at midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
    size_t pos = 0;
    for (auto& t : Tokenize(format)) {
        bool ok = true;
        switch (t.letter) {
            case 0:
                // substr shortens its result near the end of the text, so a missing tail compares
                // unequal instead of failing.
                ok = text.substr(pos, t.literal.size()) == t.literal;
                pos += t.literal.size();
                break;
            case 'y':
                if (t.count == 2) {
                    ok = ReadDigits(text, pos, 2, 2, year);
                    // Two-digit years belong to 2000 to 2099: "24" is 2024 and "99" is 2099.
                    year += 2000;
                } else {
                    // Fewer than four letters still demand four digits here, although formatting
                    // can write a shorter year.
                    ok = ReadDigits(text, pos, std::max(t.count, 4), std::max(t.count, 4), year);
                }
                break;
            case 'M':
                ok = t.count >= 3 ? ReadMonthName(text, pos, t.count >= 4, month)
                                  : ReadDigits(text, pos, t.count, 2, month);
                break;
            case 'd':
                ok = ReadDigits(text, pos, t.count, 2, day);
                break;
            case 'H':
                ok = ReadDigits(text, pos, t.count, 2, hour);
                break;
            case 'm':
                ok = ReadDigits(text, pos, t.count, 2, minute);
                break;
            case 's':
                ok = ReadDigits(text, pos, t.count, 2, second);
                break;
            case 'f': {
                int value = 0;
                ok = t.count <= 3 && ReadDigits(text, pos, t.count, t.count, value);
                // Scales a short fraction up to milliseconds: "04" read with ff is 4, then 40.
                for (int i = t.count; i < 3; ++i) value *= 10;
                ms = value;
                break;
            }
        }
        // Has to run before the next token, because substr throws when its start lies past the
        // end.
        if (!ok || pos > text.size()) return false;
    }
    // Leftover text is a mismatch: a date followed by a time fails with a date-only format.
    if (pos != text.size()) return false;
    // No lower bound is needed for the time fields, since ReadDigits accepts no minus sign.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return false;
    // Year and month are already in range here, which the month-length lookup relies on:
    // 29/02/2023 fails against 28 days.
    if (day < 1 || day > DateTime::From(year, month, 1).DaysInMonth()) return false;
    out = DateTime::From(year, month, day, hour, minute, second, ms);
    return true;
}

DateTime ParseToDate(std::string_view text, const DateTime& fallback, std::string_view format) {
    DateTime d;
    return TryParseExact(text, format, d) ? d : fallback;
}
DateTime ParseToDateTime(std::string_view text, const DateTime& fallback, std::string_view format) {
    return ParseToDate(text, fallback, format);
}
// Hands back the caller's own text, not a reformatted one, and returns the fallback without
// checking it against the format.
std::string ParseToDateStr(std::string_view text, std::string_view fallback, std::string_view format) {
    DateTime d;
    return std::string(TryParseExact(text, format, d) ? text : fallback);
}
std::string ParseToDateTimeStr(std::string_view text, std::string_view fallback, std::string_view format) {
    return ParseToDateStr(text, fallback, format);
}

}  // namespace game::DateTimeExtension
