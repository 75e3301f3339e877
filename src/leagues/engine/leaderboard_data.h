#pragma once
// The standings records every leaderboard of the package shares.
#include <cstdint>
#include <string>
#include <vector>

namespace game::leagues {

/// A participant's name and icon (a sprite name; may be empty).
struct ParticipantProfile {
    std::string name;
    std::string icon;
};

/// One row of the standings. `ProgressValue` is score / total when the total
/// is positive and not below the score, else 0.
class ParticipantData {
public:
    ParticipantData(int32_t score, ParticipantProfile profile, int32_t totalScore)
        : profile(std::move(profile)), score(score), _totalScore(totalScore) {}
    ParticipantProfile profile;
    int32_t score = 0;
    const std::string& name() const { return profile.name; }
    const std::string& icon() const { return profile.icon; }
    int32_t TotalScore() const { return _totalScore; }
    float ProgressValue() const;

private:
    int32_t _totalScore = 0;
};

/// The standings in display order and the player's position (0 = first).
struct LeaderboardCalculatedData {
    int32_t playerIndex = 0;
    std::vector<ParticipantData> participantDatas;
    int32_t GetPlayerIndex() const { return playerIndex; }
    const std::vector<ParticipantData>& GetParticipantList() const { return participantDatas; }
};

enum class ParticipantsOrderType { Descending = 0, Ascending = 1 };
/// An editor label of the two bot algorithms; nothing reads it.
enum class LeaderboardType { DynamicScore = 0, ProbabilityDistribution = 1 };

/// A bot's data.
class IBaseBotData {
public:
    virtual ~IBaseBotData() = default;
    virtual const ParticipantProfile& GetProfile() const = 0;
};

class BotData : public IBaseBotData {
public:
    ParticipantProfile profile;
    const ParticipantProfile& GetProfile() const override { return profile; }
};

/// What any leaderboard's data answers, whatever its bots are made of.
class IBaseLeaderboardData {
public:
    virtual ~IBaseLeaderboardData() = default;
    virtual std::vector<const IBaseBotData*> GetBaseBots() const = 0;
    virtual const ParticipantProfile& GetPlayerProfile() const = 0;
};

/// What a leaderboard is set up with: its storage id, the player's profile and the row order.
class LeaderboardData : public IBaseLeaderboardData {
public:
    std::string leaderboardId = "leaderboardId";
    ParticipantProfile playerProfile;
    ParticipantsOrderType participantsOrderType = ParticipantsOrderType::Descending;
    const ParticipantProfile& GetPlayerProfile() const override { return playerProfile; }
};

}  // namespace game::leagues
