/*
 * Gives a row's progress as a fraction, converting to float before dividing, so 30 of 120 gives
 * 0.25.
 */
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

float ParticipantData::ProgressValue() const {
    if (_totalScore > 0 && _totalScore >= score) return static_cast<float>(score) / static_cast<float>(_totalScore);
    return 0.f;
}

}  // namespace game::leagues
