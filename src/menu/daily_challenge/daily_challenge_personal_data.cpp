/*
 * Writes and reads the month progresses as one JSON text, and finds or appends the month that a
 * date falls in.
 */
#include "menu/daily_challenge/daily_challenge_personal_data.h"

namespace game {

std::string DailyChallengePersonalData::Serialize() const {
    auto months = engine::Json::Array();
    for (auto& month : MonthProgresses) months.Push(month.Serialize());
    auto j = engine::Json::Object();
    j.Set(KeyMonthProgresses, months);
    return j.Dump();
}

void DailyChallengePersonalData::Deserialize(const std::string& text) {
    auto j = engine::Json::Parse(text);
    if (!j.Has(KeyMonthProgresses)) return;
    // The clear comes after the key test, so a text without months wipes nothing. Month references
    // obtained earlier are invalid from here on.
    MonthProgresses.clear();
    j[KeyMonthProgresses].ForEach(
        [&](const std::string&, const engine::Json& month) { MonthProgresses.emplace_back(month); });
}

// Matches month and year, so March 2024 and March 2025 are separate entries.
DailyChallengeMonthProgress& DailyChallengePersonalData::SafeGetProgress(const DateTime& date) {
    for (auto& month : MonthProgresses)
        if (month.IsMatch(date)) return month;
    return MonthProgresses.emplace_back(date);
}

}  // namespace game
