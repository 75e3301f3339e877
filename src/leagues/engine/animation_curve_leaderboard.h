#pragma once
// A bot leaderboard whose bots follow drawn score curves over the
// tournament's time, and small progression records for designing such boards.
#include <optional>
#include <vector>

#include "hub/foundation/date_time.h"
#include "leagues/engine/leaderboard.h"
#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/pseudo_beta_dist_leaderboard.h"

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
class AnimationCurveLeaderboard : public ILeaderboard<AnimationCurveLeaderboardData> {
public:
    using ILeaderboard::CalculatedData;
    /// None (logged) when the start is after the end.
    std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                            const DateTime& currentTime, int32_t playerScore) override;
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

/// Something that can hand out a whole leaderboard's progression at once;
/// a designer's tool may implement it over any of the bot leaderboards.
class LeaderboardProgressionProvider {
public:
    virtual ~LeaderboardProgressionProvider() = default;
    virtual LeaderboardProgression GetProgression() = 0;
};

/// The bot-side counterpart of `LeaderboardProgressionProvider`; it holds
/// nothing yet, so tools can name the role before they fill it.
class BotProgressionProvider {};

/// One sampled point of a designer's curve: where the player stands in the
/// tournament's time (0..1) and the curve's value there.
struct CurveData {
    float tPlayerCurveData = 0;
    float curveValue = 0;
};

/// What a leaderboard designer works with side by side: the league's bot
/// board and the player's score curves to try it against.
struct LeaderboardInstanceHolder {
    PseudoBetaDistLeaderboard probabilityDistributionLeaderboard;
    std::vector<AnimationCurve> playerAnimationCurve;
};

}  // namespace game::leagues
