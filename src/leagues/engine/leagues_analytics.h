#pragma once
// A league tournament reported as one publisher mission of type "league".
#include <string>
#include <vector>

#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

class LeaguesManager;
struct League;

/// Static reports: the join starts the mission, each standings check and each
/// start-up with a joined player is a step, the settled tournament ends it.
class LeaguesAnalytics {
public:
    enum class MissionType { Completed = 0, Failed = 1, Abandoned = 2 };

    static void FireLeagueJoinedEvent(const std::vector<League>& leagues, const std::string& leagueName,
                                      const std::string& currentLeagueIndex);
    static void FireLeagueCheckEvent(const LeaguesManager& manager, int currentLeague,
                                     const LeaderboardCalculatedData& standings, int promoteCount);
    static void FireLeagueSessionEvent(LeaguesManager& manager);
    static void FireLeagueEndEvents(MissionType type, LeaguesManager& manager,
                                    const LeaderboardCalculatedData& standings);
};

}  // namespace game::leagues
