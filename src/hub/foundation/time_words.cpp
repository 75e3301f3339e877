/*
 * Turns an amount and a unit into the words the player reads. Each unit maps to a text key with an
 * English wording, and the localised pattern then gets the number in place of "{0}". The pattern
 * holds both number and word, so a translation can choose their order and spacing.
 */
#include "hub/foundation/time_words.h"

#include "hub/foundation/l10n_string.h"
#include "hub/foundation/string_extension.h"

namespace game::TimeWords {

namespace {
L10NString Word(Unit unit) {
    switch (unit) {
        case Unit::Day:
            return {"UI/time.unit_day", "{0}d"};
        case Unit::Hour:
            return {"UI/time.unit_hour", "{0}h"};
        case Unit::Minute:
            return {"UI/time.unit_minute", "{0}m"};
        case Unit::Second:
        // Shares its case with Second, so a value outside the enum still yields a pattern.
        default:
            return {"UI/time.unit_second", "{0}s"};
    }
}
L10NString SpelledWord(Unit unit, bool one) {
    switch (unit) {
        case Unit::Day:
            return one ? L10NString{"UI/time.spelled_day", "{0} Day"} : L10NString{"UI/time.spelled_days", "{0} Days"};
        case Unit::Hour:
            return one ? L10NString{"UI/time.spelled_hour", "{0} Hour"}
                       : L10NString{"UI/time.spelled_hours", "{0} Hours"};
        case Unit::Minute:
            return one ? L10NString{"UI/time.spelled_minute", "{0} Minute"}
                       : L10NString{"UI/time.spelled_minutes", "{0} Minutes"};
        case Unit::Second:
        default:
            return one ? L10NString{"UI/time.spelled_second", "{0} Second"}
                       : L10NString{"UI/time.spelled_seconds", "{0} Seconds"};
    }
}
}  // namespace

// Only exactly 1 takes the singular: 0 gives "0 Days" and -1 gives "-1 Days" in English. The cast
// selects one ToArg overload whichever type int64_t names on the platform.
std::string Spelled(int64_t amount, Unit unit) {
    return StringExtension::FormatArgs(SpelledWord(unit, amount == 1).LocalizedValue(), static_cast<long long>(amount));
}

std::string Amount(int64_t amount, Unit unit) {
    return StringExtension::FormatArgs(Word(unit).LocalizedValue(), static_cast<long long>(amount));
}

// Keeps the given order and drops no zero: 1 day and 0 hours give "1d 0h".
std::string Pair(int64_t first, Unit firstUnit, int64_t second, Unit secondUnit) {
    return Amount(first, firstUnit) + " " + Amount(second, secondUnit);
}

}  // namespace game::TimeWords
