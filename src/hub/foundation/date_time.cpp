/*
 * Does calendar arithmetic on a single 64-bit count of milliseconds since 1970-01-01. Year, hour
 * and the other parts are worked out from that count on each call, with floor division so that
 * times before 1970 split correctly. Additions of a fixed length go through `AddMilliseconds`,
 * while months need the calendar and take their own path. Saturating sums and a clamp keep results
 * between `MinMs` and `MaxMs`.
 */
#include "hub/foundation/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace game {

namespace {
constexpr int64_t MsPerDay = 86'400'000;

// Rounds toward minus infinity where `/` rounds toward zero: -1 ms over a day's length gives -1,
// not 0, so the last millisecond of 1969 falls on the day before 1970-01-01.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a calendar date (month 1..12, day 1..31; the year
// is kept within chrono's range by the callers).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    using namespace std::chrono;
    const sys_days first{year(static_cast<int>(y)) / month(static_cast<unsigned>(m)) / day(1)};
    // The day is added as an offset from the 1st: 1970-02-01 is day 31, so the 10th gives 31 + 10
    // - 1 = 40.
    return first.time_since_epoch().count() + d - 1;
}

struct Civil {
    int64_t y;
    int m, d;
};
Civil CivilFromDays(int64_t z) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days{days{z}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysIn(int64_t y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `m` must be 1..12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

int64_t SatAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    // A sum overflows only when both terms have the same sign, so the sign of `b` tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &r)) return b < 0 ? INT64_MIN : INT64_MAX;
    return r;
}
int64_t SatMul(int64_t a, int64_t b) {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
    return r;
}
}  // namespace

DateTime DateTime::Clamped(int64_t ms) { return DateTime(std::clamp(ms, MinMs, MaxMs)); }

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Carry months into years first, then everything else as a span from the 1st.
    int64_t y = year, m = static_cast<int64_t>(month) - 1;
    // With months counted from 0, month 14 of 2023 is m = 13, which carries 1 year and leaves 1,
    // February 2024. Month 0 is m = -1, which carries -1 and leaves 11, December of the year
    // before.
    y += FloorDiv(m, 12);
    m -= FloorDiv(m, 12) * 12;
    // `std::chrono::year` holds -32767 to 32767, so the year is cut before it is converted.
    y = std::clamp<int64_t>(y, -30000, 30000);
    int64_t ms = SatMul(DaysFromCivil(y, m + 1, 1), MsPerDay);
    // Parts may be zero or negative, as they are only summed: day 0 of March adds -1 day and gives
    // the last day of February.
    ms = SatAdd(ms, SatMul(static_cast<int64_t>(day) - 1, MsPerDay));
    ms = SatAdd(ms, SatMul(hour, 3'600'000));
    ms = SatAdd(ms, SatMul(minute, 60'000));
    ms = SatAdd(ms, SatMul(second, 1000));
    ms = SatAdd(ms, millisecond);
    return Clamped(ms);
}

DateTime DateTime::FromMillis1970(int64_t millis) { return Clamped(millis); }
DateTime DateTime::MinValue() { return DateTime(MinMs); }
DateTime DateTime::MaxValue() { return DateTime(MaxMs); }

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDiv(_ms, MsPerDay)).y); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(_ms, MsPerDay)).m; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(_ms, MsPerDay)).d; }
// Taking off the floored days leaves 0..86399999 even before 1970: -1 ms becomes 86399999, hour
// 23.
int DateTime::Hour() const { return static_cast<int>((_ms - FloorDiv(_ms, MsPerDay) * MsPerDay) / 3'600'000); }
int DateTime::Minute() const { return static_cast<int>((_ms - FloorDiv(_ms, 3'600'000) * 3'600'000) / 60'000); }
int DateTime::Second() const { return static_cast<int>((_ms - FloorDiv(_ms, 60'000) * 60'000) / 1000); }
int DateTime::Millisecond() const { return static_cast<int>(_ms - FloorDiv(_ms, 1000) * 1000); }
int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday (4).
    const int64_t days = FloorDiv(_ms, MsPerDay);
    // Adding 7 lifts a negative remainder: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}
int DateTime::DaysInMonth() const {
    auto c = CivilFromDays(FloorDiv(_ms, MsPerDay));
    return DaysIn(c.y, c.m);
}
DateTime DateTime::Date() const { return DateTime(FloorDiv(_ms, MsPerDay) * MsPerDay); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(_ms - FloorDiv(_ms, MsPerDay) * MsPerDay); }

DateTime DateTime::AddMilliseconds(int64_t ms) const { return Clamped(SatAdd(_ms, ms)); }
DateTime DateTime::AddSeconds(int64_t s) const { return AddMilliseconds(SatMul(s, 1000)); }
DateTime DateTime::AddSeconds(double s) const {
    // NaN would fail both range checks below and reach the integer cast, which is undefined for
    // it.
    if (std::isnan(s)) return *this;
    const double ms = std::round(s * 1000.0);
    if (ms >= 9.2e18) return MaxValue();
    if (ms <= -9.2e18) return MinValue();
    return AddMilliseconds(static_cast<int64_t>(ms));
}
DateTime DateTime::AddMinutes(int64_t m) const { return AddMilliseconds(SatMul(m, 60'000)); }
DateTime DateTime::AddHours(int64_t h) const { return AddMilliseconds(SatMul(h, 3'600'000)); }
DateTime DateTime::AddDays(int64_t d) const { return AddMilliseconds(SatMul(d, MsPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    auto c = CivilFromDays(FloorDiv(_ms, MsPerDay));
    int64_t m = static_cast<int64_t>(c.m) - 1 + months;
    int64_t y = c.y + FloorDiv(m, 12);
    m -= FloorDiv(m, 12) * 12;
    // Checked before the conversion to days, because a large `months` can give a year beyond what
    // chrono holds.
    if (y < 1) return MinValue();
    if (y > 9999) return MaxValue();
    const int d = std::min(c.d, DaysIn(y, static_cast<int>(m + 1)));
    return Clamped(DaysFromCivil(y, m + 1, d) * MsPerDay + TimeOfDay().TotalMilliseconds());
}

}  // namespace game
