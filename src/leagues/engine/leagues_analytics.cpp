/*
 * Reports a player's way through a league tournament as mission events: joined, check and session
 * steps, and the end. Each step or end event reads the player's row from the standings, fills a
 * JSON payload and sends it with the league's name and mission id. The session event also changes
 * the manager, moving the score and rank from which the next session is measured.
 */
#include "leagues/engine/leagues_analytics.h"

#include <fmt/format.h>

#include "leagues/engine/leagues_manager.h"
#include "sdk/tavo_analytics.h"

namespace game::leagues {

namespace {
constexpr const char* Type = "league";

// `FireLeagueJoinedEvent` builds the same id by hand from a string index, so a change of the
// prefix must be made in both places for the events to share an id.
std::string MissionId(int league) { return fmt::format("league_tournament_{}", league); }

std::string LeagueName(const LeaguesManager& m, int index) {
    // An index outside the leagues gives an empty name instead of reading past the list.
    return index >= 0 && index < static_cast<int>(m.leagues.size()) ? m.leagues[index].name : std::string();
}

// The four score gaps of the player's row, in the order the steps report them.
void AddDeltas(engine::Json& data, const LeaderboardCalculatedData& standings, int p) {
    auto& rows = standings.participantDatas;
    int i = standings.playerIndex, n = static_cast<int>(rows.size());
    // Positions outside the rows read as 0. The 64-bit result keeps the difference of two 32-bit
    // scores from overflowing.
    auto score = [&](int k) -> int64_t { return k >= 0 && k < n ? rows[k].score : 0; };
    int64_t s = score(i);
    // Each gap is the other row's score minus the player's. With rows 100, 80, 50, the player
    // second and `p` = 1, the gaps are 20 to the first, 20 to the next, -30 to the previous and 20
    // to promotion.
    data.Set("delta_to_1", i > 0 ? score(0) - s : 0);
    data.Set("delta_to_next", i > 0 ? score(i - 1) - s : 0);
    data.Set("delta_to_previous", i + 1 < n ? score(i + 1) - s : 0);
    // Without a row at the promotion line (a count beyond the rows) the gap reads 0.
    data.Set("delta_to_promotion", i + 1 != p && p >= 1 && p <= n ? score(p - 1) - s : 0);
}
}  // namespace

void LeaguesAnalytics::FireLeagueJoinedEvent(const std::vector<League>&, const std::string& leagueName,
                                             const std::string& currentLeagueIndex) {
    sdk::TavoAnalytics::MissionStarted(false, Type, leagueName, "league_tournament_" + currentLeagueIndex,
                                       std::nullopt);
}

// Works from the standings it is handed and leaves the manager's session figures alone, so a check
// does not shift the next session's deltas.
void LeaguesAnalytics::FireLeagueCheckEvent(const LeaguesManager& manager, int c,
                                            const LeaderboardCalculatedData& standings, int p) {
    auto data = engine::Json::Object();
    data.Set("step_type", "check");
    AddDeltas(data, standings, p);
    data.Set("league_level", LeagueName(manager, c));
    data.Set("zone",
             ZoneName(manager.GetZone(standings.playerIndex, static_cast<int>(standings.participantDatas.size()))));
    // Standings without rows still have `playerIndex` 0 by default, so the size is tested before
    // the row is read.
    int s = standings.playerIndex < static_cast<int>(standings.participantDatas.size())
                ? standings.participantDatas[standings.playerIndex].score
                : 0;
    sdk::TavoAnalytics::MissionStep(false, Type, LeagueName(manager, c), MissionId(c), s, std::nullopt, data);
}

void LeaguesAnalytics::FireLeagueSessionEvent(LeaguesManager& manager) {
    auto standings = manager.GetCurrentScores();
    int c = manager.CurrentLeague();
    int i = standings.playerIndex;
    int s = i < static_cast<int>(standings.participantDatas.size()) ? standings.participantDatas[i].score : 0;
    auto data = engine::Json::Object();
    data.Set("step_type", "session");
    data.Set("league_level", LeagueName(manager, c));
    data.Set("zone", ZoneName(manager.GetZone(i, static_cast<int>(standings.participantDatas.size()))));
    AddDeltas(data, standings, manager.promoteCount);
    auto sinceStart = TimeUtils::LocalNow() - manager.StartTime();
    // Points per second since the tournament's start; the score passes through single precision
    // first.
    data.Set("velocity", static_cast<double>(static_cast<float>(s)) / sinceStart.TotalSeconds());
    // The delta must be read before the next line overwrites its base. With 40 stored and a score
    // of 55 it sends 15, and the stored figure becomes 55.
    data.Set("score_delta", s - manager.SessionStartScore());
    manager.SetSessionStartScore(s);
    // Ranks count from 1 and a smaller one is better, so climbing from 5 to 3 sends -2.
    data.Set("rank_delta", (i + 1) - manager.SessionStartRank());
    manager.SetSessionStartRank(i + 1);
    // Whole minutes, with the rest cut off: 90 seconds sends 1.
    data.Set("time_in_tournament", static_cast<int64_t>(sinceStart.TotalMilliseconds() / 60'000));
    sdk::TavoAnalytics::MissionStep(false, Type, LeagueName(manager, c), MissionId(c), s, std::nullopt, data);
}

void LeaguesAnalytics::FireLeagueEndEvents(MissionType type, LeaguesManager& manager,
                                           const LeaderboardCalculatedData& standings) {
    int c = manager.CurrentLeague();
    // Expects the manager to have moved the player already, so the league just played is worked
    // back from the current one: a completed tournament with the current league at 3 was played in
    // 2, a failed one in 4. Calling this before the move would name the wrong league.
    int played = type == MissionType::Completed ? c - 1 : type == MissionType::Failed ? c + 1 : c;
    int i = standings.playerIndex;
    int s = i < static_cast<int>(standings.participantDatas.size()) ? standings.participantDatas[i].score : 0;
    auto data = engine::Json::Object();
    // Here `league_level` is the number of the league the player is in now, whereas the step
    // events send a name under the same key.
    data.Set("league_level", c);
    data.Set("rank", i + 1);
    data.Set("score", s);
    // The zone follows from how the tournament ended, not from `GetZone`, so it agrees with the
    // event sent below.
    data.Set("zone", type == MissionType::Completed ? "promotion"
                     : type == MissionType::Failed  ? "demotion"
                                                    : "stable");
    auto name = LeagueName(manager, played);
    auto id = MissionId(played);
    switch (type) {
        case MissionType::Completed:
            sdk::TavoAnalytics::MissionCompleted(false, Type, name, id, s, std::nullopt, data);
            break;
        case MissionType::Failed:
            sdk::TavoAnalytics::MissionFailed(false, Type, name, id, s, std::nullopt, data);
            break;
        case MissionType::Abandoned:
            sdk::TavoAnalytics::MissionAbandoned(false, Type, name, id, s, std::nullopt, data);
            break;
    }
}

}  // namespace game::leagues
