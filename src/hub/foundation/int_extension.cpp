#include "hub/foundation/int_extension.h"

#include <algorithm>
#include <cstdlib>

#include "hub/foundation/date_time_extension.h"

namespace game::IntExtension {

namespace {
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
        const uint64_t whole = magnitude / scale, tenth = magnitude % scale * 10 / scale;
        out = std::to_string(whole);
        if (whole < 10 && tenth > 0) out += "." + std::to_string(tenth);
        out += Units[unit];
    }
    return n < 0 ? "-" + out : out;
}

std::string FormatTime(int64_t seconds) {
    const int64_t d = seconds / 86400, h = (seconds % 86400) / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
    if (seconds >= 86400) return h == 0 ? std::to_string(d) + "d" : std::to_string(d) + "d " + std::to_string(h) + "h";
    if (h >= 1) return m == 0 ? std::to_string(h) + "h" : std::to_string(h) + "h " + std::to_string(m) + "m";
    if (m >= 1) return s == 0 ? std::to_string(m) + "m" : std::to_string(m) + "m " + std::to_string(s) + "s";
    if (s >= 1) return std::to_string(s) + "s";
    return "0s";
}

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
    return DateTime::From(std::max(monthYear / 100, 1), std::max(monthYear % 100, 1), 1);
}

int GetStarCount(int64_t seconds, int64_t threeStar, int64_t twoStar, int64_t oneStar) {
    if (seconds <= threeStar) return 3;
    if (seconds <= twoStar) return 2;
    if (seconds <= oneStar) return 1;
    return 0;
}

std::string ToPrettyShortTimeString(TimeSpan span) {
    if (span.Days() > 0) return std::to_string(span.Days()) + "d " + std::to_string(span.Hours()) + "h";
    if (span.Hours() > 0) return std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
    if (span.Minutes() > 0) return std::to_string(span.Minutes()) + "m " + std::to_string(span.Seconds()) + "s";
    if (span.Seconds() < 0) return "-";
    return std::to_string(span.Seconds()) + "s";
}

}  // namespace game::IntExtension
