/*
 * Rewrites one month's stars and chest claims, checking the chest index before it changes
 * anything.
 */
#include "devtools/debug_star_milestone.h"

#include "menu/daily_challenge/daily_challenge_month_progress.h"

namespace game {

bool SetStarsToBeforeMilestone(DailyChallengeMonthProgress& month, const std::vector<int>& milestones, int chest) {
    if (chest < 0 || chest >= static_cast<int>(milestones.size())) return false;
    for (int day = 1; day <= 31; ++day) month.ResetStarsCount(day);
    for (int i = 0; i < 3; ++i) month.SetIsChestClaimed(i, false);
    // Whole division: a milestone of 50 gives 16 - 2 = 14 days.
    const int days = milestones[chest] / 3 - 2;
    for (int day = 1; day <= days && day <= 31; ++day)
        month.AddStarsCount(day, DailyChallengeMonthProgress::MaxStarsPerDay);
    return true;
}

}  // namespace game
