#pragma once
// The stored scores of every participant of every stored tournament of one
// leaderboard, kept as one JSON text in the publisher's key-value storage.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "hub/foundation/date_time.h"
#include "hub/foundation/ordered_map.h"
#include "leagues/engine/leaderboard_data.h"

namespace game::leagues {

/// One participant in one tournament.
struct StoredPlayerScore {
    std::string name;
    int32_t score = 0;
    float normalizedTime = 0;
    float coefficientValue = 0;
    int32_t targetScore = 0;
    /// "Stored Score for '{0}': {1} at {2}".
    std::string ToString() const;
};

/// One tournament: participant id -> score, and the projection its bots were last aimed at.
struct TournamentProgress {
    static constexpr int32_t NeverUpdated = std::numeric_limits<int32_t>::min();
    OrderedMap<std::string, StoredPlayerScore> playerScores;
    int32_t lastTargetUpdateValue = NeverUpdated;
    StoredPlayerScore* GetScore(const std::string& id) { return playerScores.Find(id); }
};

/// Every stored tournament by its key (local-clock seconds of its start), in insertion order.
struct TournamentsProgresses {
    OrderedMap<int64_t, TournamentProgress> tournaments;
    TournamentProgress* GetTournament(int64_t key) { return tournaments.Find(key); }
    void RemoveTournament(int64_t key) { tournaments.Erase(key); }
};

/// The storage of one leaderboard under "TS_StoredTournamentPlayerScore_" + id.
/// Read once when made; every write stores the whole text and flushes. A stored
/// text that does not read is logged and the storage starts empty. Records
/// handed out stay valid until `ClearPastScores` removes their tournament.
///
/// JSON: {"tournaments": {"<key>": {"playerScores": {"<id>": {"name", "score",
/// "normalizedTime", "coefficientValue", "targetScore"}}, "lastTargetUpdateValue"}}}.
class ScoresStorage {
public:
    static constexpr const char* KEY_PREFIX = "TS_StoredTournamentPlayerScore";
    static constexpr const char* PLAYER_ID = "player";

    explicit ScoresStorage(std::string leaderboardId);
    std::string Key() const { return std::string(KEY_PREFIX) + "_" + leaderboardId; }

    std::string leaderboardId;
    TournamentsProgresses tournamentsProgresses;

    void Save();
    /// The tournament of the start, created (not saved) when missing.
    TournamentProgress& SafeGetTournament(const DateTime& start);
    StoredPlayerScore* GetStoredScore(const std::string& id, const DateTime& start);
    StoredPlayerScore* GetStoredPlayerScore(const DateTime& start) { return GetStoredScore(PLAYER_ID, start); }
    void SetScore(const std::string& id, const ParticipantProfile& profile, int32_t score, const DateTime& start,
                  const DateTime& end);
    void IncrementScore(const std::string& id, const ParticipantProfile& profile, int32_t amount, const DateTime& start,
                        const DateTime& end);
    void IncrementPlayerScore(int32_t amount, const ParticipantProfile& profile, const DateTime& start,
                              const DateTime& end) {
        IncrementScore(PLAYER_ID, profile, amount, start, end);
    }
    bool HasOutdatedScores(const DateTime& currentStart) const;
    /// The most recent tournament that started before the current one; null when none.
    TournamentProgress* GetLastOutdatedScores(const DateTime& currentStart);
    bool IsAnyLeagueActiveInCurrentTime(const DateTime& currentStart) const;
    /// Keeps only the current tournament; saves.
    void ClearPastScores(const DateTime& currentStart);
    /// The start of a stored tournament; none when the storage does not hold it.
    std::optional<DateTime> GetStartTime(const TournamentProgress& tournament) const;
    /// The participant's entry in each stored tournament, oldest first; a
    /// tournament without the participant is passed over.
    std::vector<StoredPlayerScore*> GetStoredScores(const std::string& id);
    std::vector<StoredPlayerScore*> GetStoredPlayerScores() { return GetStoredScores(PLAYER_ID); }
    /// The tournament that holds this very entry; null (logged) when none does.
    TournamentProgress* GetTournament(const StoredPlayerScore& score);

    std::string ToJSONText() const;
    /// Replaces the map from a stored text; false (and nothing changed) when it does not read.
    bool FromJSONText(const std::string& text);
};

}  // namespace game::leagues
