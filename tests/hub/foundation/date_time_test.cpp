/*
 * Pins down the date, duration and number-text helpers by comparing computed values with
 * hand-worked ones. Dates are built from calendar parts, moved by arithmetic or turned into epoch
 * seconds, and then compared as whole values, so a wrong millisecond fails too. The edges matter
 * most: out-of-range parts roll over, arithmetic stops at the first and last representable moment,
 * and parsing gives up on small deviations. The clock, the debug flag and the debug offset are
 * global state, which the test of the current game time sets itself.
 */
#include "hub/foundation/date_time.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/clock.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/int_extension.h"

namespace {

using game::DateTime;
using game::TimeSpan;
namespace dt = game::DateTimeExtension;
namespace ints = game::IntExtension;

// Out-of-range parts roll into their neighbours: month 13 of 2024 is January 2025, and day 0 of
// March is the last day of February. AddMonths works the other way and clamps the day, so 29
// February plus 12 months gives 28 February, not 1 March.
TEST(DateTimeTest, CalendarPartsAndArithmetic) {
    auto d = DateTime::From(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.Millisecond(), 250);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(d.DaysInMonth(), 29);
    EXPECT_EQ(d.AddMonths(12), DateTime::From(2025, 2, 28, 13, 45, 30, 250));
    EXPECT_EQ(DateTime::From(2024, 1, 31).AddMonths(1), DateTime::From(2024, 2, 29));
    EXPECT_EQ(DateTime::From(2024, 13, 1), DateTime::From(2025, 1, 1));
    EXPECT_EQ(DateTime::From(2024, 3, 0), DateTime::From(2024, 2, 29));
    // A moment before 1970 has a negative epoch value, so a plain remainder would yield a negative
    // hour; the part must still read 23.
    EXPECT_EQ(DateTime::From(1969, 12, 31, 23).Hour(), 23);
    EXPECT_EQ((DateTime::From(2024, 3, 1) - DateTime::From(2024, 2, 28)).Days(), 2);
    EXPECT_EQ(DateTime::From(2024, 1, 1, 10).Date(), DateTime::From(2024, 1, 1));
}

// A default DateTime equals MinValue and serves as "no date", so code may do arithmetic on it
// without checking first. Results past either end stick to that end, even where turning the
// seconds into a finer unit would overflow 64 bits.
TEST(DateTimeTest, YearOneSentinelNeverOverflows) {
    DateTime none;
    EXPECT_EQ(none, DateTime::MinValue());
    EXPECT_EQ(none.Year(), 1);
    EXPECT_EQ(none.AddDays(-5), DateTime::MinValue());
    EXPECT_EQ(none.AddSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(none.AddMonths(-1), DateTime::MinValue());
    // There are 719162 days from 0001-01-01 to 1970-01-01, and 719162 * 86400 = 62135596800.
    EXPECT_EQ(dt::ToEpoch(none), -62135596800LL);
    // A difference across the whole range still fits.
    EXPECT_EQ((DateTime::MaxValue() - none).TotalMilliseconds(), 315537897599999LL);
    EXPECT_EQ(ints::EpochToDateTime(dt::ToEpoch(none)), none);
    // This value is far beyond the range of int64_t, where a plain cast from double is undefined,
    // so it has to be clamped before conversion.
    EXPECT_EQ(DateTime::From(1, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
}

TEST(DateTimeTest, EpochIsCalendarSecondsWhateverTheZone) {
    EXPECT_EQ(dt::ToEpoch(DateTime::From(1970, 1, 2)), 86400);
    EXPECT_EQ(ints::EpochToDateTime(86400), DateTime::From(1970, 1, 2));
    // The moment is half a second before the epoch; rounding down would give -1 instead.
    EXPECT_EQ(dt::ToEpoch(DateTime::From(1969, 12, 31, 23, 59, 59, 500)), 0);  // truncated toward zero
    EXPECT_EQ(dt::ToEpoch(DateTime::From(2038, 1, 20)), 2147558400LL);         // past 32 bits
}

// The zone adds 7200 seconds, so 10:00 UTC reads as 12:00. The offset of 3600 is stored either way
// but counts only while debug is on, which gives 13:00.
TEST(DateTimeTest, GameNowIsLocalTimePlusTheDebugOffsetInDebugOnly) {
    // 2024-06-01 10:00 UTC in a zone two hours ahead.
    engine::clock::Set(std::make_unique<engine::ManualClock>(1717236000LL * 1000000, 7200));
    dt::SetDebugSecondAdd(3600);
    engine::app::SetDebug(false);
    EXPECT_EQ(dt::GetGameNow(), DateTime::From(2024, 6, 1, 12));
    engine::app::SetDebug(true);
    EXPECT_EQ(dt::GetGameNow(), DateTime::From(2024, 6, 1, 13));
    // Both settings are global, so they are put back for tests that run later in the same process.
    dt::SetDebugSecondAdd(0);
    engine::app::SetDebug(false);
}

// The day helpers drop the time of day, while NewMaxTime keeps the date and goes to its last
// millisecond. MonthDiff subtracts the second date from the first by month number alone: (2024 -
// 2023) * 12 + 1 - 2 = 11.
TEST(DateTimeTest, DayAndMonthHelpers) {
    auto d = DateTime::From(2023, 2, 14, 9, 30);
    EXPECT_EQ(dt::NewMaxDay(d), DateTime::From(2023, 2, 28));
    EXPECT_EQ(dt::NewMinDayAndTime(d), DateTime::From(2023, 2, 1));
    EXPECT_EQ(dt::NewMaxTime(d), DateTime::From(2023, 2, 14, 23, 59, 59, 999));
    EXPECT_EQ(dt::NewMinTime(d), DateTime::From(2023, 2, 14));
    EXPECT_EQ(dt::MonthDiff(DateTime::From(2024, 1, 1), d), 11);
    EXPECT_TRUE(dt::IsSameDay(d, DateTime::From(2023, 2, 14, 23)));
    EXPECT_FALSE(dt::IsSameDay(d, DateTime::From(2024, 2, 14)));
    EXPECT_TRUE(dt::IsSameMonthYear(d, DateTime::From(2023, 2, 1)));
    // Packed as year * 100 + month, so 2023 and 2 give 202302. Unpacking 0 has neither a valid
    // year nor month and falls back to the first date.
    EXPECT_EQ(dt::ToMonthYear(d), 202302);
    EXPECT_EQ(ints::MonthYearToDateTime(202302), DateTime::From(2023, 2, 1));
    EXPECT_EQ(ints::MonthYearToDateTime(0), DateTime::From(1, 1, 1));
    EXPECT_EQ(dt::GetLocalizedFullMonth(d), "February");  // no language manager: the English default
    EXPECT_EQ(dt::GetLocalizedShortMonth(d), "Feb");
}

// The whole text must fit the format: a trailing space, a missing time, a one-digit day under a
// two-digit pattern or a day the month doesn't have each make the parse fail.
TEST(DateTimeTest, ParsingIsExact) {
    struct Case {
        const char* text;
        std::string_view format;
        bool ok;
    } cases[] = {
        {"31/12/2024 23:59:59", dt::DateTimeFormat, true},
        {"2024-12-31", dt::DateTimeFormat, false},
        {"31/12/2024", dt::DateTimeFormat, false},
        {"31/12/2024 23:59:59 ", dt::DateTimeFormat, false},
        {"31/12/2024 24:00:00", dt::DateTimeFormat, false},
        {"1/12/2024", dt::DateFormat, false},
        {"29/02/2023", dt::DateFormat, false},
        {"29/02/2024", dt::DateFormat, true},
        {"00/01/2024", dt::DateFormat, false},
        {"01/01/0000", dt::DateFormat, false},
        {"", dt::DateFormat, false},
        {"1/2/2024", "d/M/yyyy", true},
    };
    for (auto& c : cases) {
        DateTime out;
        EXPECT_EQ(dt::TryParseExact(c.text, c.format, out), c.ok) << c.text;
    }
    // The text comes back unchanged when it parses and the second argument is returned when it
    // doesn't.
    EXPECT_EQ(dt::ParseToDateTimeStr("31/12/2024 23:59:59", "x"), "31/12/2024 23:59:59");
    EXPECT_EQ(dt::ParseToDateTimeStr("2024-12-31", "x"), "x");
    EXPECT_EQ(dt::ParseToDateTimeStr("31/12/2024", "x"), "x");
    EXPECT_EQ(dt::ParseToDate("05/03/2021", DateTime()), DateTime::From(2021, 3, 5));
    EXPECT_EQ(dt::ParseToDate("5/3/2021", DateTime()), DateTime());
    EXPECT_EQ(dt::Format(DateTime::From(2021, 3, 5, 7, 8, 9), dt::DateTimeFormat), "05/03/2021 07:08:09");
    // Quotes make "day" literal text; unquoted, its d and y would be read as format letters.
    EXPECT_EQ(dt::Format(DateTime::From(2021, 3, 5), "MMMM d, 'day' yyyy"), "March 5, day 2021");
    // With no texts loaded the player's form falls back to the English names.
    EXPECT_EQ(dt::FormatLocalized(DateTime::From(2027, 12, 24), "d MMM"), "24 Dec");
}

// FormatTime shows at most the two largest units and leaves out zero ones: 90061 is 1 day, 1 hour,
// 1 minute and 1 second, and prints as "1d 1h". Negative times count as zero.
TEST(DateTimeTest, DurationFormats) {
    struct Case {
        int64_t seconds;
        const char* text;
    } times[] = {{0, "0s"},    {59, "59s"},     {60, "1m"},    {61, "1m 1s"},
                 {3600, "1h"}, {3661, "1h 1m"}, {86400, "1d"}, {86400 + 3600 + 61, "1d 1h"},
                 {-5, "0s"},   {90061, "1d 1h"}};
    for (auto& c : times) EXPECT_EQ(ints::FormatTime(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(ints::FormatCountdown(-1), "-");
    EXPECT_EQ(ints::FormatCountdown(0), "0:00");
    // Minutes are not folded into hours here: 3725 = 62 * 60 + 5.
    EXPECT_EQ(ints::FormatCountdown(3725), "62:05");
    EXPECT_EQ(ints::FormatCountdownHour(3725), "01:02:05");
    EXPECT_EQ(ints::FormatNumber(12345), "12,345");
    EXPECT_EQ(ints::FormatNumber(-1234567), "-1,234,567");
    EXPECT_EQ(ints::FormatNumber(999), "999");
    // The magnitude of INT64_MIN doesn't fit in int64_t, so the digits can't be had by simply
    // negating the number.
    EXPECT_EQ(ints::FormatNumber(INT64_MIN), "-9,223,372,036,854,775,808");
    // Compact counters are cut down, never rounded up past what is held.
    struct Compact {
        int64_t n;
        const char* text;
    } compact[] = {
        {0, "0"},         {999, "999"},    {1000, "1K"},         {1050, "1K"},     {1999, "1.9K"},       {12345, "12K"},
        {999999, "999K"}, {1000000, "1M"}, {2147483647, "2.1B"}, {-1500, "-1.5K"}, {INT64_MIN, "-9223Q"}};
    // One decimal is kept while the leading part is below 10, and a zero decimal is dropped: 1999
    // gives "1.9K", 1050 gives "1K" and 12345 gives "12K".
    for (auto& c : compact) EXPECT_EQ(ints::FormatCompactNumber(c.n), c.text) << c.n;
    EXPECT_EQ(ints::PadNum(7, 3), "007");
    // The minus sign counts towards the width, leaving room for one zero. A number wider than the
    // width is never cut.
    EXPECT_EQ(ints::PadNum(-7, 3), "-07");
    EXPECT_EQ(ints::PadNum(1234, 2), "1234");
    EXPECT_EQ(ints::GetRankString(2), "2nd");
    EXPECT_EQ(ints::GetRankString(11), "11th");
    EXPECT_EQ(ints::ToPrettyShortTimeString(TimeSpan::FromDays(-1)), "0s");
    EXPECT_EQ(ints::ToPrettyShortTimeString(TimeSpan::FromSeconds(-5)), "-");
    EXPECT_EQ(ints::ToPrettyShortTimeString(TimeSpan::FromSeconds(3725)), "1h 2m");
    // The three limits ascend and a lower value earns more: 50 is within the first limit and gets
    // 3 stars, while 121 is past the last and gets none.
    EXPECT_EQ(ints::GetStarCount(50, 60, 90, 120), 3);
    EXPECT_EQ(ints::GetStarCount(121, 60, 90, 120), 0);
}

}  // namespace
