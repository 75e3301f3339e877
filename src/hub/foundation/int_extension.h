#pragma once
// Number and duration formats shown to the player.
#include <cstdint>
#include <string>

#include "hub/foundation/date_time.h"

namespace game::IntExtension {

/// `OriginDateTime` plus that many seconds: the inverse of `ToEpoch`.
DateTime EpochToDateTime(int64_t epoch);
/// Digit groups with "," and no decimals: 12345 reads "12,345".
std::string FormatNumber(int64_t n);
/// Short for a small counter: below 1,000 the digits; then two or three
/// figures and a unit, cut (never rounded) down: "1.2K", "12K", "123K", "1.2M", "2.1B".
std::string FormatCompactNumber(int64_t n);
/// Compact duration: "1d 1h", "1h 1m", "1m 1s", "59s"; zero or negative "0s".
std::string FormatTime(int64_t seconds);
/// "62:05" (minutes not limited to 59); "-" when negative.
std::string FormatCountdown(int64_t seconds);
/// "01:02:05"; "-" when negative.
std::string FormatCountdownHour(int64_t seconds);
/// The digits left-padded with "0" to at least `width` characters (a minus sign comes first).
std::string PadNum(int64_t value, int width);
/// "1st", "2nd", "3rd", otherwise "{n}th".
std::string GetRankString(int rank);
/// The first day of year n / 100 and month n % 100, each raised to 1 when below 1.
DateTime MonthYearToDateTime(int monthYear);
/// 3, 2, 1 or 0 stars: the first of `threeStar`, `twoStar`, `oneStar` that the duration is within.
int GetStarCount(int64_t seconds, int64_t threeStar, int64_t twoStar, int64_t oneStar);
/// By the largest non-zero unit: "{d}d {h}h", "{h}h {m}m", "{m}m {s}s", "-" for
/// negative seconds, else "{s}s".
std::string ToPrettyShortTimeString(TimeSpan span);

}  // namespace game::IntExtension
