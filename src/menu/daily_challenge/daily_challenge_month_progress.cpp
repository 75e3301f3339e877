/*
 * Keeps one month's progress in two maps keyed by day (attempts and stars), a list of won days and
 * a list of chest flags, and converts them to and from JSON. Wins and stars overlap: a won day
 * with no stars on record reads as three stars, and a day with stars counts as won under the plain
 * rule. The queries therefore combine both stores, and a change to one store can alter answers
 * that seem to belong to the other.
 */
#include "menu/daily_challenge/daily_challenge_month_progress.h"

#include <algorithm>

namespace game {

namespace {

// Packs a day and its value into one integer: day 7 with 3 attempts becomes 703. The cap at 99
// keeps a large count from spilling into the day's digits, so 120 attempts are written, and later
// read back, as 99.
engine::Json EncodeMap(const OrderedMap<int, int>& map) {
    auto array = engine::Json::Array();
    for (auto& [day, value] : map)
        array.Push(day * DailyChallengeMonthProgress::AttemptMultiplier + std::min(value, 99));
    return array;
}

// Splits the packed numbers again: 1502 gives day 15 with value 2. The map is emptied first so
// that days missing from the array do not survive from an earlier load.
void DecodeMap(const engine::Json& array, OrderedMap<int, int>& map) {
    map.Clear();
    array.ForEach([&](const std::string&, const engine::Json& n) {
        int v = n.AsInt();
        // The last number of a day wins: a file that names a day twice still loads whole.
        map.Set(v / DailyChallengeMonthProgress::AttemptMultiplier, v % DailyChallengeMonthProgress::AttemptMultiplier);
    });
}

}  // namespace

// Looks the day up without creating an entry, so asking about an unplayed day adds nothing to the
// saved map.
int DailyChallengeMonthProgress::GetAttemptCount(int day) const {
    const int* v = _attemptMap.Find(day);
    return v ? *v : 0;
}

void DailyChallengeMonthProgress::SetAttemptCount(int day, int value) { _attemptMap.Set(day, value); }

// Keeps the list free of duplicates, which WonCount relies on when it starts from the list's size.
void DailyChallengeMonthProgress::AddWonDay(int day) {
    if (!IsWonDay(day)) _wonDays.push_back(day);
}

bool DailyChallengeMonthProgress::IsWonDay(int day) const {
    return std::find(_wonDays.begin(), _wonDays.end(), day) != _wonDays.end();
}

// A stored 2 is returned as 2 even when the day is also won; the won list decides when there is no
// entry or the entry is 0.
int DailyChallengeMonthProgress::GetStarsCount(int day) const {
    if (const int* v = _starsMap.Find(day); v && *v != 0) return *v;
    return IsWonDay(day) ? MaxStarsPerDay : 0;
}

// Adds to the stored entry, not to what GetStarsCount reports: 2 stored plus 2 more gives 3
// through the cap.
void DailyChallengeMonthProgress::AddStarsCount(int day, int value) {
    int& stars = _starsMap.GetOrAdd(day, 0);
    stars = std::min(stars + value, MaxStarsPerDay);
}

void DailyChallengeMonthProgress::ResetStarsCount(int day) {
    if (int* v = _starsMap.Find(day)) *v = 0;
}

// With the star rule, a day won without a stars entry passes because GetStarsCount reads it as 3,
// while a day with 2 stars stays open. With the plain rule a single star is enough.
bool DailyChallengeMonthProgress::IsWin(int day, bool isUsingStars) const {
    if (isUsingStars) return GetStarsCount(day) > 2;
    const int* stars = _starsMap.Find(day);
    return IsWonDay(day) || (stars && *stars > 0);
}

// Counts days found in both stores once: won days 3 and 5 with stars {5: 2, 8: 1, 9: 0} give 3,
// because day 5 is already in the list and day 9 has no stars.
int DailyChallengeMonthProgress::WonCount() const {
    int count = static_cast<int>(_wonDays.size());
    for (auto& [day, stars] : _starsMap)
        if (stars > 0 && !IsWonDay(day)) ++count;
    return count;
}

// Won days 5 and 6 with stars {5: 2} give 5: two stored stars for day 5 and three for day 6, which
// has no entry.
int DailyChallengeMonthProgress::GetCollectiveStarsCount() const {
    int total = 0;
    for (auto& [day, stars] : _starsMap) total += stars;
    for (int day : _wonDays)
        if (!_starsMap.Contains(day)) total += MaxStarsPerDay;
    return total;
}

// An index past the end reads as unclaimed, so the list may be shorter than the number of chests.
bool DailyChallengeMonthProgress::IsChestClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(_isChestsClaimed.size()) && _isChestsClaimed[index];
}

void DailyChallengeMonthProgress::SetIsChestClaimed(int index, bool value) {
    if (index < 0) return;
    // The list grows but does not shrink here: claiming index 2 on an empty list leaves false,
    // false, true.
    if (static_cast<int>(_isChestsClaimed.size()) < index + 1) _isChestsClaimed.resize(index + 1, false);
    _isChestsClaimed[index] = value;
}

engine::Json DailyChallengeMonthProgress::Serialize() const {
    auto j = engine::Json::Object();
    j.Set("month", _month);
    j.Set("year", _year);
    j.Set("has_pass", _hasPass);
    auto chests = engine::Json::Array();
    for (bool claimed : _isChestsClaimed) chests.Push(claimed);
    j.Set("is_chests_claimed", chests);
    j.Set("attempt_map", EncodeMap(_attemptMap));
    auto won = engine::Json::Array();
    for (int day : _wonDays) won.Push(day);
    j.Set("won_days", won);
    j.Set("stars_map", EncodeMap(_starsMap));
    return j;
}

// A missing key leaves its field as it was, while a list that is present replaces the old one
// instead of merging with it.
void DailyChallengeMonthProgress::Deserialize(const engine::Json& json) {
    json.Get("month", _month);
    json.Get("year", _year);
    json.Get("has_pass", _hasPass);
    if (json.Has("is_chests_claimed")) {
        _isChestsClaimed.clear();
        json["is_chests_claimed"].ForEach(
            [&](const std::string&, const engine::Json& v) { _isChestsClaimed.push_back(v.AsBool()); });
    }
    if (json.Has("attempt_map")) DecodeMap(json["attempt_map"], _attemptMap);
    if (json.Has("won_days")) {
        _wonDays.clear();
        // Going through AddWonDay drops repeated days from the file, so the list keeps its
        // no-duplicates rule after loading.
        json["won_days"].ForEach([&](const std::string&, const engine::Json& v) { AddWonDay(v.AsInt()); });
    }
    if (json.Has("stars_map")) DecodeMap(json["stars_map"], _starsMap);
}

}  // namespace game
