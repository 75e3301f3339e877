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
        default:
            return {"UI/time.unit_second", "{0}s"};
    }
}
}  // namespace

std::string Amount(int64_t amount, Unit unit) {
    return StringExtension::FormatArgs(Word(unit).LocalizedValue(), static_cast<long long>(amount));
}

std::string Pair(int64_t first, Unit firstUnit, int64_t second, Unit secondUnit) {
    return Amount(first, firstUnit) + " " + Amount(second, secondUnit);
}

}  // namespace game::TimeWords
