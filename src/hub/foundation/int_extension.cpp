/*
 * Turns integers into display text for amounts, durations, countdowns and ranks, plus a few
 * conversions to dates and star counts. The functions keep no state of their own. The number
 * formatters work on an unsigned magnitude and put the sign back at the end, while the duration
 * formatters split seconds by integer division and drop what is smaller than the units they show.
 */
#include "hub/foundation/int_extension.h"

#include "hub/foundation/time_words.h"

#include <algorithm>
#include <cstdlib>

#include "hub/foundation/date_time_extension.h"

namespace game::IntExtension {

namespace {
// Expects a value of zero or more; both countdown functions return early on negative input.
std::string Two(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }
}  // namespace

DateTime EpochToDateTime(int64_t epoch) { return DateTimeExtension::OriginDateTime().AddSeconds(epoch); }

std::string FormatNumber(int64_t n) {
    // Digits of the magnitude, grouped from the right; the most negative value
    // has no positive counterpart, so work on the unsigned magnitude.
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come form whole groups of three: 1234567
        // gets one with six left and one with three left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string FormatCompactNumber(int64_t n) {
    const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    std::string out;
    if (magnitude < 1000) {
        out = std::to_string(magnitude);
    } else {
        // Cut rather than rounded: a purse of 999,999 never reads "1.0M".
        static constexpr const char* Units[] = {"K", "M", "B", "T", "Q"};
        uint64_t scale = 1000;
        int unit = 0;
        while (magnitude / scale >= 1000 && unit < 4) scale *= 1000, ++unit;
        // The tenth is cut too and shown only for a single-digit whole: 1,250 gives "1.2K", 1,050
        // gives "1K" and 12,345 gives "12K". The scale stops at the last unit, so larger numbers
        // simply get more digits before "Q".
        const uint64_t whole = magnitude / scale, tenth = magnitude % scale * 10 / scale;
        out = std::to_string(whole);
        if (whole < 10 && tenth > 0) out += "." + std::to_string(tenth);
        out += Units[unit];
    }
    return n < 0 ? "-" + out : out;
}

std::string FormatTime(int64_t seconds) {
    using TimeWords::Unit;
    // At most two neighbouring units are shown. 90061 seconds is a day, an hour, a minute and a
    // second, and reads as one day and one hour; 3605 reads as one hour, as its minutes are 0.
    // Negative input falls through to zero seconds.
    const int64_t d = seconds / 86400, h = (seconds % 86400) / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    if (seconds >= 86400)
        return h == 0 ? TimeWords::Amount(d, Unit::Day) : TimeWords::Pair(d, Unit::Day, h, Unit::Hour);
    if (h >= 1) return m == 0 ? TimeWords::Amount(h, Unit::Hour) : TimeWords::Pair(h, Unit::Hour, m, Unit::Minute);
    if (m >= 1) return s == 0 ? TimeWords::Amount(m, Unit::Minute) : TimeWords::Pair(m, Unit::Minute, s, Unit::Second);
    return TimeWords::Amount(s >= 1 ? s : 0, Unit::Second);
}

// Minutes are not carried into hours: 3725 gives "62:05", where FormatCountdownHour gives
// "01:02:05".
std::string FormatCountdown(int64_t seconds) {
    if (seconds < 0) return "-";
    return std::to_string(seconds / 60) + ":" + Two(seconds % 60);
}

std::string FormatCountdownHour(int64_t seconds) {
    if (seconds < 0) return "-";
    return Two(seconds / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

std::string PadNum(int64_t value, int width) {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    const int signWidth = value < 0 ? 1 : 0;
    // The sign counts towards the width, so -5 at width 3 becomes "-05". A number already wider is
    // left whole, and the padding is capped at 1024 zeros.
    const int pad = std::clamp(width - signWidth - static_cast<int>(digits.size()), 0, 1024);
    return std::string(value < 0 ? "-" : "") + std::string(static_cast<size_t>(pad), '0') + digits;
}

std::string GetRankString(int rank) {
    switch (rank) {
        case 1:
            return "1st";
        case 2:
            return "2nd";
        case 3:
            return "3rd";
        default:
            return std::to_string(rank) + "th";
    }
}

DateTime MonthYearToDateTime(int monthYear) {
    // The number is year times 100 plus month: 202403 gives the first of March 2024. Year and
    // month are raised to at least 1, so 0 gives the first month of year 1.
    return DateTime::From(std::max(monthYear / 100, 1), std::max(monthYear % 100, 1), 1);
}

// Limits are inclusive and must ascend from threeStar to oneStar. With 60, 120 and 180, a time of
// 60 earns three stars, 61 two and 181 none.
int GetStarCount(int64_t seconds, int64_t threeStar, int64_t twoStar, int64_t oneStar) {
    if (seconds <= threeStar) return 3;
    if (seconds <= twoStar) return 2;
    if (seconds <= oneStar) return 1;
    return 0;
}

std::string ToPrettyShortTimeString(TimeSpan span) {
    using TimeWords::Unit;
    // Unlike FormatTime, the smaller unit stays even when it is zero, so exactly two hours still
    // shows its 0 minutes.
    if (span.Days() > 0) return TimeWords::Pair(span.Days(), Unit::Day, span.Hours(), Unit::Hour);
    if (span.Hours() > 0) return TimeWords::Pair(span.Hours(), Unit::Hour, span.Minutes(), Unit::Minute);
    if (span.Minutes() > 0) return TimeWords::Pair(span.Minutes(), Unit::Minute, span.Seconds(), Unit::Second);
    if (span.Seconds() < 0) return "-";
    return TimeWords::Amount(span.Seconds(), Unit::Second);
}

}  // namespace game::IntExtension
