#pragma once
// The league's bot leaderboard: named bots whose scores grow along power
// curves towards hidden targets, drawn so that most bots end below the
// player's projected score.
#include <memory>
#include <string>
#include <vector>

#include "hub/foundation/date_time.h"
#include "leagues/engine/leaderboard.h"
#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/scores_storage.h"

namespace game::leagues {

/// The editor data of the league leaderboard.
class PseudoBetaDistLeaderboardData : public LeaderboardData {
public:
    /// The bot names, one per line (blank lines are dropped; lines are not trimmed).
    std::string botNamesText;
    int32_t numberOfBots = 20;
    /// Percent of the score range kept clear at each end of the target band.
    int32_t margin = 10;
    std::vector<const IBaseBotData*> GetBaseBots() const override { return {}; }
};

/// A bot: its profile and participant id "Bot_{i}".
class PseudoBetaDistBotData : public BotData {
public:
    std::string playerId;

    /// One target draw (see the league rules): below the player's projection
    /// with probability `winRatio`, skewed by taking the better or worse of two draws.
    static int32_t GenerateBotTargetScore(int32_t min, int32_t max, float winRatio, int32_t targetValue,
                                          int32_t projectedScore, int32_t maxExtendedTrail);
    /// The bot's row now: its curve towards `target`, never below its stored score.
    ParticipantData GetParticipantData(TournamentProgress& tournament, int32_t target, float normalizedTime, bool store,
                                       std::string& logs, const ParticipantProfile& profile) const;
    int32_t GetLastTargetScore(TournamentProgress& tournament) const;
    /// Appends to a bot's diagnostic text while the developer panel is open (`enabled`).
    static void AddToDebugLogs(std::string& logs, bool enabled, const std::string& text);
    void SetPlayerData(std::string id, ParticipantProfile p) { playerId = std::move(id), profile = std::move(p); }
};

/// The standings of one league tournament. Every calculation stores the bots'
/// scores and targets, so standings stay stable across runs and a bot's score
/// never goes down. Main thread only; draws from the engine's generator.
class PseudoBetaDistLeaderboard : public ILeaderboard<PseudoBetaDistLeaderboardData> {
public:
    std::string logs;
    /// On while the developer's league panel is open; only then is `logs` written.
    bool debugLogs = false;
    void AddToDebugLogs(const std::string& text);
    int32_t targetUpdateModulo = 14;

    void Init(const DateTime& lastStartTime, int32_t min, int32_t max, float winRatio);
    void OverrideLeaderboardData(int32_t min, int32_t max, float winRatio);
    void CreateBots(const DateTime& lastStartTime);
    const std::vector<PseudoBetaDistBotData>& GetAllBots() const { return _allBots; }
    int32_t GetCalculatedMargin() const;
    LeaderboardCalculatedData GetInitialScores() const;
    using ILeaderboard::CalculatedData;
    /// Always gives standings, and stores what the bots reached.
    std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                            const DateTime& currentTime, int32_t playerScore) override;

    int32_t MinBotScore() const { return _minBotScore; }
    int32_t MaxBotScore() const { return _maxBotScore; }
    float TargetWinRatio() const { return _targetWinRatio; }

private:
    std::vector<std::string> LoadNames() const;
    std::vector<PseudoBetaDistBotData> _allBots;
    int32_t _minBotScore = 10;
    int32_t _maxBotScore = 100;
    float _targetWinRatio = 0.9f;
    float _maxExtendedTrailRatio = 0.5f;
};

}  // namespace game::leagues
