#pragma once
// The rule behind the "stars just below a chest" debug options: a month's
// stars are set so that the chosen chest of the daily challenge is one good
// day away, with every chest unclaimed again.
#include <vector>

namespace game {

class DailyChallengeMonthProgress;

/// Resets the stars of days 1 to 31 (days without an entry keep none), marks
/// chests 0 to 2 unclaimed, then gives days 1 to q - 2 three stars each, where
/// q is the chest's milestone divided by 3: 24 stars for a milestone of 30,
/// none when q <= 2. False (nothing changed) when the milestone list has no
/// entry for the chest. Nothing is saved: the record keeps it for its next save.
bool SetStarsToBeforeMilestone(DailyChallengeMonthProgress& month, const std::vector<int>& milestones, int chest);

}  // namespace game
