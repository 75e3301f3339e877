#pragma once
// What every bot leaderboard shares: the standings it works out for a
// tournament's start, end and the player's score, its editor data and the
// scores storage named after that data's id.
#include <memory>
#include <optional>

#include "hub/foundation/date_time.h"
#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/leaderboard_time.h"
#include "leagues/engine/scores_storage.h"

namespace game::leagues {

/// Standings of any leaderboard, whatever its data type. None when the
/// tournament's times make no sense (the leaderboard logs why).
class IBaseLeaderboard {
public:
    virtual ~IBaseLeaderboard() = default;
    /// The standings now, by the device's local clock.
    virtual std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                                    int32_t playerScore) = 0;
    virtual std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                                    const DateTime& currentTime,
                                                                    int32_t playerScore) = 0;
    virtual const IBaseLeaderboardData& GetBaseLeaderboardData() const = 0;
};

/// A leaderboard over its own data type. The scores storage is made on first
/// use, under the data's `leaderboardId` as it is then; set the id first.
template <class TData>
class ILeaderboard : public IBaseLeaderboard {
public:
    TData leaderboardData;

    using IBaseLeaderboard::CalculatedData;
    std::optional<LeaderboardCalculatedData> CalculatedData(const DateTime& start, const DateTime& end,
                                                            int32_t playerScore) override {
        return CalculatedData(start, end, TimeUtils::LocalNow(), playerScore);
    }
    const IBaseLeaderboardData& GetBaseLeaderboardData() const override { return leaderboardData; }
    TData& GetLeaderboardData() { return leaderboardData; }
    const TData& GetLeaderboardData() const { return leaderboardData; }
    ScoresStorage& scoresStorage() {
        if (!_scoresStorage) _scoresStorage = std::make_unique<ScoresStorage>(leaderboardData.leaderboardId);
        return *_scoresStorage;
    }
    /// Forgets what the leaderboard keeps of its own; none of ours keeps
    /// anything beyond the scores storage, which outlives it on purpose.
    virtual void DeleteData() {}

private:
    std::unique_ptr<ScoresStorage> _scoresStorage;
};

}  // namespace game::leagues
