#pragma once
// A bot leaderboard whose bots follow drawn score curves over the
// tournament's time, and small progression records for designing such boards.
#include <optional>
#include <vector>

#include "hub/foundation/date_time.h"
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

/// Score as a function of time: keys joined by straight lines, held flat
/// before the first and after the last key.
struct AnimationCurve {
    struct Key {
        float time = 0, value = 0;
    };
    std::vector<Key> keys;
    float Evaluate(float time) const;
};

class AnimationCurveBotData : public BotData {
public:
    AnimationCurve progressionCurve;
};

class AnimationCurveLeaderboardData : public LeaderboardData {
public:
    std::vector<AnimationCurveBotData> bots;
    float globalMultiplier = 1;
    std::vector<const IBaseBotData*> GetBaseBots() const override;
};

/// Standings where each bot's score is a pure function of time; nothing is stored.
class AnimationCurveLeaderboard {
public:
    AnimationCurveLeaderboardData leaderboardData;

    /// None (logged) when the start is after the end.
    std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                            const DateTime& currentTime, int32_t playerScore) const;
    bool IsPassedInitialChecks(const DateTime& start, const DateTime& end) const;
    std::vector<ParticipantData> CalculateBotScore(float timeRatio, int32_t maxScore) const;
    ParticipantData CalculatePlayerScore(int32_t playerScore, int32_t maxScore) const;
};

/// Design records without behaviour.
struct BotProgression {
    int32_t score = 0;
    ParticipantProfile profile;
};
using LeaderboardProgression = LeaderboardCalculatedData;

}  // namespace game::leagues
