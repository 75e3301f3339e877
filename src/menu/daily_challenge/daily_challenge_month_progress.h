#pragma once
// One month of daily-challenge progress: attempts, won days, stars, chests
// and the month's pass.
#include <vector>

#include "engine/json.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/ordered_map.h"

namespace game {

/// A month's progress. Maps keep their insertion order, so a record writes
/// back exactly the order it read. Nothing here saves: the manager does.
///
/// JSON keys, in order: "month", "year", "has_pass", "is_chests_claimed",
/// "attempt_map" (day * 100 + min(attempts, 99)), "won_days", "stars_map"
/// (day * 100 + min(stars, 99)). Every key is optional when read; a map number
/// that names a day already read replaces it (the last one wins).
class DailyChallengeMonthProgress {
public:
    static constexpr int AttemptMultiplier = 100;
    static constexpr int MaxStarsPerDay = 3;

    DailyChallengeMonthProgress() = default;
    DailyChallengeMonthProgress(int month, int year) : _month(month), _year(year) {}
    explicit DailyChallengeMonthProgress(const DateTime& date) : _month(date.Month()), _year(date.Year()) {}
    explicit DailyChallengeMonthProgress(const engine::Json& json) { Deserialize(json); }

    int Month() const { return _month; }
    int Year() const { return _year; }
    bool IsMatch(const DateTime& date) const { return IsMatch(date.Month(), date.Year()); }
    bool IsMatch(int month, int year) const { return _month == month && _year == year; }

    int GetAttemptCount(int day) const;
    void SetAttemptCount(int day, int value);
    void AddWonDay(const DateTime& date) { AddWonDay(date.Day()); }
    void AddWonDay(int day);
    /// The stored stars when non-zero; else 3 for a won day; else 0.
    int GetStarsCount(int day) const;
    /// Adds to the day's stars (creating the entry), capped at 3.
    void AddStarsCount(int day, int value);
    /// Sets an existing entry to 0; absent entries stay absent.
    void ResetStarsCount(int day);
    /// Star rule: more than 2 stars. Plain rule: won, or stars above 0.
    bool IsWin(int day, bool isUsingStars) const;
    bool IsWin(const DateTime& date, bool isUsingStars) const { return IsWin(date.Day(), isUsingStars); }
    /// Distinct days that are won or have stars above 0.
    int WonCount() const;
    /// All stars, plus 3 for each won day without any stars entry.
    int GetCollectiveStarsCount() const;
    bool IsChestClaimed(int index) const;
    /// Pads with false up to index + 1 entries, then sets the entry.
    void SetIsChestClaimed(int index, bool value);
    bool HasPass() const { return _hasPass; }
    void SetHasPass(bool value) { _hasPass = value; }

    engine::Json Serialize() const;
    void Deserialize(const engine::Json& json);

private:
    bool IsWonDay(int day) const;
    int _month = 0;
    int _year = 0;
    bool _hasPass = false;
    std::vector<bool> _isChestsClaimed;
    OrderedMap<int, int> _attemptMap;
    std::vector<int> _wonDays;  // a set kept in insertion order
    OrderedMap<int, int> _starsMap;
};

}  // namespace game
