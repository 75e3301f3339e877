#pragma once
// The saved record "DailyChallenge.dat": one progress per month.
#include <deque>
#include <string>

#include "hub/foundation/personal_data.h"
#include "menu/daily_challenge/daily_challenge_month_progress.h"

namespace game {

/// The months in the order they were first asked for. Months are only ever
/// added (apart from reading a text), and a deque keeps every month where it
/// is while others are appended, so callers may hold one across queries.
///
/// JSON: {"month_progresses": [month objects]}. A text without that key keeps
/// what the record holds.
class DailyChallengePersonalData : public BasePersonalData {
public:
    static constexpr const char* KeyMonthProgresses = "month_progresses";

    std::deque<DailyChallengeMonthProgress> MonthProgresses;

    std::string FileName() const override { return "DailyChallenge.dat"; }
    std::string Serialize() const override;
    void Deserialize(const std::string& text) override;

    /// The month of the date, appended empty (not saved) when missing.
    DailyChallengeMonthProgress& SafeGetProgress(const DateTime& date);
};

}  // namespace game
