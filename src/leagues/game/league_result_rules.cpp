/*
 * Settles a finished league tournament: moves the player between leagues by final rank, then works
 * out and claims the rewards. `Settle` drives the sequence and returns what happened. It changes
 * the league and grants rewards, so run it once per tournament. The remaining functions turn
 * rewards into game items and particle counts.
 */
#include "leagues/game/league_result_rules.h"

#include <algorithm>

#include "leagues/engine/leagues_manager.h"

namespace game::leagues::result_rules {

// Ranks count from 0. With 20 rows and `promoteCount` 3, ranks 0 to 2 go up, 17 to 19 go down and
// the rest stay; the first league has no way down and the last none up.
int CheckToUpdateLeagueTier(LeaguesManager& league, const LeaderboardCalculatedData& standings, int rank) {
    const int p = league.promoteCount;
    const int c = league.CurrentLeague();
    const int n = static_cast<int>(league.leagues.size());
    const int rows = static_cast<int>(standings.participantDatas.size());
    LeaguesAnalytics::MissionType type = LeaguesAnalytics::MissionType::Abandoned;
    if (rank < p && c < n - 1) {
        league.LeagueUp();
        type = LeaguesAnalytics::MissionType::Completed;
    } else if (c > 0 && rank >= rows - p) {
        league.LeagueDown();
        type = LeaguesAnalytics::MissionType::Failed;
    }
    LeaguesAnalytics::FireLeagueEndEvents(type, league, standings);
    return league.CurrentLeague();
}

LeagueSettlement Settle(LeaguesManager& league, const LeaderboardCalculatedData& standings) {
    LeagueSettlement out;
    out.rank = standings.playerIndex;
    // Read before the tier update, which changes the current league; the result type and the
    // promotion rewards need both values.
    out.baseLeague = league.CurrentLeague();
    out.newLeague = CheckToUpdateLeagueTier(league, standings, out.rank);
    out.type = out.newLeague > out.baseLeague   ? LeaguesAnalytics::MissionType::Completed
               : out.newLeague < out.baseLeague ? LeaguesAnalytics::MissionType::Failed
                                                : LeaguesAnalytics::MissionType::Abandoned;
    out.rewards = league.GetRankAndPromotionRewards(out.rank, out.baseLeague, out.newLeague);
    league.UpdateLeaderboardData();
    if (out.HasRewards()) league.ClaimRewards(out.rewards->Rewards());
    return out;
}

std::vector<GameItem> RankRewardsToGameItem(const RankRewards& rewards) {
    std::vector<GameItem> items;
    for (const auto& reward : rewards.Rewards()) {
        if (!reward) continue;
        // An unknown reward id still yields an item, of type None with its amount kept.
        items.emplace_back(ParseGameItemType(reward->id).value_or(GameItemType::None), reward->amount);
    }
    return items;
}

// One particle per five coins, within 5 to 30: 12 coins give 5, 80 give 16, 200 give 30.
int CoinParticles(int coins) { return std::clamp(coins / 5, 5, 30); }

int HammerParticles(int hammers) { return std::clamp(hammers / 2, 3, 10); }

}  // namespace game::leagues::result_rules
