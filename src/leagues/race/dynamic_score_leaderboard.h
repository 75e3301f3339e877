#pragma once
// The race's bot field: every bot's points follow its own progress curve over
// the race's time, and from a moment on react to the player's real points.
// No randomness and no memory: the same moment and points give the same standings.
#include <cstdint>
#include <optional>
#include <vector>

#include "hub/foundation/date_time.h"
#include "leagues/engine/animation_curve_leaderboard.h"
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

/// One bot of a race.
class DynamicScoreBotData : public BotData {
public:
    /// The share of the total reached at each elapsed share of the race.
    AnimationCurve animationCurve;
    /// 1 or more: a pacer that keeps ahead of a fast player (a higher value, closer).
    int32_t hardcodeBotRank = -1;
    /// Without a pacer rank: how strongly (0 to 1) it is pulled toward a player ahead of it.
    float dynamicClosenessToPlayerScore = 0;
};

/// The race's field: its bots in tie order, the finishing score (also every
/// score's ceiling) and the percentage of the race after which bots react.
class DynamicScoreLeaderboardData : public LeaderboardData {
public:
    std::vector<DynamicScoreBotData> bots;
    int32_t totalScore = 0;
    int32_t onlineTime = 20;
    std::vector<const IBaseBotData*> GetBaseBots() const override;
};

class DynamicScoreLeaderboard {
public:
    DynamicScoreLeaderboardData leaderboardData;

    /// The standings at `now`; none (and an error logged) when `start` is after `end`.
    std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                            const DateTime& now, int32_t playerPoints);
    ParticipantData CalculatePlayerScore(int32_t points) const;
    /// The bots' records in list order, at `elapsedPercentage` (0 to 100).
    std::vector<ParticipantData> CalculateBotScore(float elapsedPercentage, int32_t playerPoints) const;
    float BasicScoreLogic(float elapsedPercentage, const DynamicScoreBotData& bot) const;
    float DynamicScoreLogic(float elapsedPercentage, const DynamicScoreBotData& bot, float baseScore,
                            int32_t playerPoints, bool critical) const;
    bool IsPassedInitialChecks(const DateTime& start, const DateTime& end) const;
    static int32_t GetMaxScore(int32_t initialScore, int32_t additionalScore) { return initialScore + additionalScore; }

private:
    int32_t _totalScore = 0;
};

}  // namespace game::leagues
