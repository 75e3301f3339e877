#pragma once
// The game clock and date helpers. The game's "now" is the device's local wall
// time (from the engine clock) plus a debug offset that only debug builds
// apply. Game epoch seconds count calendar seconds since 1970-01-01 00:00 of
// a date as it reads, so for the game clock they are local wall-clock seconds,
// not Unix time. They are 64-bit so that the year-1 sentinel fits.
//
// Saved dates use `DateFormat` and `DateTimeFormat`; parsing is exact (every
// field of the format, nothing more) and culture-free.
#include <cstdint>
#include <string>
#include <string_view>

#include "hub/foundation/date_time.h"

namespace game::DateTimeExtension {

inline constexpr std::string_view DateFormat = "dd/MM/yyyy";
inline constexpr std::string_view DateTimeFormat = "dd/MM/yyyy HH:mm:ss";

/// 1970-01-01 00:00:00.
DateTime OriginDateTime();

/// Local now plus the debug offset (debug builds only).
DateTime GetGameNow();
/// The hub's debug offset in seconds; ignored unless the engine runs as a debug build.
void SetDebugSecondAdd(int64_t seconds);

/// Whole calendar seconds from `OriginDateTime`, truncated toward zero.
int64_t ToEpoch(const DateTime& date);
/// (year - other year) * 12 + (month - other month).
int MonthDiff(const DateTime& date, const DateTime& other);
/// The last day of the date's month, 00:00.
DateTime NewMaxDay(const DateTime& date);
/// The first day of the date's month, 00:00:00.
DateTime NewMinDayAndTime(const DateTime& date);
/// The same day at 23:59:59.999.
DateTime NewMaxTime(const DateTime& date);
/// The same day at 00:00:00.000.
DateTime NewMinTime(const DateTime& date);
inline DateTime NewResetTime(const DateTime& date) { return NewMinTime(date); }
bool IsSameDay(const DateTime& date, const DateTime& other);
bool IsSameMonthYear(const DateTime& date, const DateTime& other);
/// year * 100 + month.
int ToMonthYear(const DateTime& date);

/// The English month name ("January") and its three-letter form ("Jan").
std::string_view EnglishMonthName(int month);
std::string_view EnglishShortMonthName(int month);
/// The month's name in the active language: key "UI/general.january", default "January".
std::string GetLocalizedFullMonth(const DateTime& date);
/// Key "UI/general.january_short", default "Jan".
std::string GetLocalizedShortMonth(const DateTime& date);

/// Formats with the tokens yyyy, MMMM, MMM, MM, M, dd, d, HH, H, mm, m, ss, s,
/// fff; any other character is written as it stands ('\'' quotes a literal run).
std::string Format(const DateTime& date, std::string_view format);
/// The same tokens for the player to read: MMMM and MMM are the month's names
/// in the active language (`GetLocalizedFullMonth`, `GetLocalizedShortMonth`).
/// Saved dates keep `Format`, whose names never change with the language.
std::string FormatLocalized(const DateTime& date, std::string_view format);
/// Exact parse with the same tokens; false when the text does not match the
/// format exactly or names a day that does not exist.
bool TryParseExact(std::string_view text, std::string_view format, DateTime& out);

/// The date read exactly with `format`, else `fallback`.
DateTime ParseToDate(std::string_view text, const DateTime& fallback, std::string_view format = DateFormat);
DateTime ParseToDateTime(std::string_view text, const DateTime& fallback, std::string_view format = DateTimeFormat);
/// The text itself when it parses exactly with `format`, else the default text.
std::string ParseToDateStr(std::string_view text, std::string_view fallback, std::string_view format = DateFormat);
std::string ParseToDateTimeStr(std::string_view text, std::string_view fallback,
                               std::string_view format = DateTimeFormat);

}  // namespace game::DateTimeExtension
