#pragma once
// Zone-less calendar dates and times. A DateTime is a day of the proleptic
// Gregorian calendar and a time of day to the millisecond, with no zone:
// subtracting and comparing work on the calendar values alone. The range is
// 0001-01-01 00:00:00.000 (`MinValue`, the "no date" sentinel and the
// default) to 9999-12-31 23:59:59.999 (`MaxValue`); arithmetic clamps into it
// instead of overflowing. Differences are 64-bit milliseconds.
#include <compare>
#include <cstdint>

namespace game {

/// A signed span of milliseconds with the usual components.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t millis) : _ms(millis) {}
    // Spans from stored or tuned numbers may be anything: they end at the
    // ends of time rather than wrap round.
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(Scaled(s, 1000)); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(Scaled(m, 60'000)); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(Scaled(h, 3'600'000)); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(Scaled(d, 86'400'000)); }

    constexpr int64_t TotalMilliseconds() const { return _ms; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ms) / 1000.0; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ms) / 60'000.0; }
    constexpr double TotalHours() const { return static_cast<double>(_ms) / 3'600'000.0; }
    constexpr double TotalDays() const { return static_cast<double>(_ms) / 86'400'000.0; }
    /// Whole seconds, truncated toward zero.
    constexpr int64_t WholeSeconds() const { return _ms / 1000; }
    /// Components, each truncated toward zero and carrying the span's sign.
    constexpr int64_t Days() const { return _ms / 86'400'000; }
    constexpr int Hours() const { return static_cast<int>(_ms / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ms / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ms / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ms % 1000); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ms + o._ms); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ms - o._ms); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ms); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t Scaled(int64_t v, int64_t unit) {
        int64_t out = 0;
        if (__builtin_mul_overflow(v, unit, &out)) return v < 0 ? INT64_MIN : INT64_MAX;
        return out;
    }
    int64_t _ms = 0;
};

/// A zone-less date and time (see the file comment). A plain value.
class DateTime {
public:
    /// `MinValue`: year 1, the "no date" sentinel.
    constexpr DateTime() = default;
    /// From calendar parts; out-of-range parts are normalised the way the
    /// calendar carries them (month 13 is January of the next year), then clamped.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
    /// From milliseconds since 1970-01-01 00:00 on the calendar (clamped).
    static DateTime FromMillis1970(int64_t millis);
    static DateTime MinValue();
    static DateTime MaxValue();

    /// Milliseconds since 1970-01-01 00:00 on the calendar (negative before).
    constexpr int64_t Millis1970() const { return _ms; }
    int Year() const;
    int Month() const;  ///< 1..12
    int Day() const;    ///< 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;
    int DaysInMonth() const;
    /// The same day at 00:00:00.000.
    DateTime Date() const;
    /// The time of day as a span.
    TimeSpan TimeOfDay() const;

    DateTime AddMilliseconds(int64_t ms) const;
    DateTime AddSeconds(int64_t s) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(int64_t m) const;
    DateTime AddHours(int64_t h) const;
    DateTime AddDays(int64_t d) const;
    /// Keeps the day, clamped to the target month's length (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }
    DateTime operator+(TimeSpan t) const { return AddMilliseconds(t.TotalMilliseconds()); }
    DateTime operator-(TimeSpan t) const { return AddMilliseconds(-t.TotalMilliseconds()); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ms - o._ms); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ms) : _ms(ms) {}
    static DateTime Clamped(int64_t ms);
    // 0001-01-01 00:00:00.000 in milliseconds since 1970.
    static constexpr int64_t MinMs = -62'135'596'800'000;
    // 9999-12-31 23:59:59.999.
    static constexpr int64_t MaxMs = 253'402'300'799'999;
    int64_t _ms = MinMs;
};

}  // namespace game
