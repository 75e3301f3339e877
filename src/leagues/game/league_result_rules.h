#pragma once
// How the game settles a finished tournament before its result screen shows
// it: the new league by the zone rule, the end report, the rank's prize (with
// the promotion box of the league entered) granted at once, and what the
// screen's fly-out needs of it.
#include <optional>
#include <vector>

#include "hub/foundation/game_item.h"
#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/leagues_analytics.h"
#include "leagues/engine/rank_rewards.h"

namespace game::leagues {

class LeaguesManager;

/// What one settled tournament came to.
struct LeagueSettlement {
    int rank = 0;        ///< the player's final place, zero-based
    int baseLeague = 0;  ///< the league just played
    int newLeague = 0;   ///< the league the player is in now
    LeaguesAnalytics::MissionType type = LeaguesAnalytics::MissionType::Abandoned;
    /// The prize granted; none when the rank earns nothing.
    std::optional<RankRewards> rewards;
    bool HasRewards() const { return rewards && !rewards->Rewards().empty(); }
};

namespace result_rules {

/// Promotes when the rank lies in the top `promoteCount` below the top league,
/// demotes when it lies in the bottom `promoteCount` above the lowest, and
/// sends the end report. Returns the league the player is in now.
int CheckToUpdateLeagueTier(LeaguesManager& league, const LeaderboardCalculatedData& standings, int rank);

/// Settles the whole tournament: the tier, the prize (granted now), and the
/// running tournament's bots moved to the new league's range. It writes what
/// it settles but leaves the stored standings to the caller, which clears
/// them in the same write.
LeagueSettlement Settle(LeaguesManager& league, const LeaderboardCalculatedData& standings);

/// One item per reward, in order. An id that names no item kind gives an
/// item of kind None: it is shown like any other reward and flies nowhere.
std::vector<GameItem> RankRewardsToGameItem(const RankRewards& rewards);

/// How many icons a fly-out of that many coins or hammers sends.
int CoinParticles(int coins);
int HammerParticles(int hammers);

}  // namespace result_rules

}  // namespace game::leagues
