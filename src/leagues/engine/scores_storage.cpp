/*
 * Keeps tournaments in memory by the second they start, each with its participants' scores, and
 * mirrors the whole map as one JSON text in key-value storage. The constructor loads that text,
 * lookups then work on the map alone, and setting, incrementing or clearing scores writes
 * everything back through `Save`. Lookups return pointers into the map, so a change made through
 * one reaches storage only at the next `Save`. The start time is a tournament's identity, so
 * callers must pass the same start each time.
 */
#include "leagues/engine/scores_storage.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/saturating.h"
#include "leagues/engine/leaderboard_time.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

std::string StoredPlayerScore::ToString() const {
    return fmt::format("Stored Score for '{}': {} at {}", name, score, normalizedTime);
}

// A missing key means a first run and is not an error. After a failed read the old text stays in
// storage until the next `Save` replaces it.
ScoresStorage::ScoresStorage(std::string id) : leaderboardId(std::move(id)) {
    if (!sdk::TavoStorage::HasKey(Key())) return;
    if (!FromJSONText(sdk::TavoStorage::GetString(Key(), "")))
        engine::log::Error(fmt::format("Leaderboard: the stored scores under {} do not read; starting empty", Key()));
}

std::string ScoresStorage::ToJSONText() const {
    auto tournaments = engine::Json::Object();
    for (auto& [key, t] : tournamentsProgresses.tournaments) {
        auto scores = engine::Json::Object();
        for (auto& [id, s] : t.playerScores) {
            auto o = engine::Json::Object();
            o.Set("name", s.name);
            o.Set("score", s.score);
            o.Set("normalizedTime", s.normalizedTime);
            o.Set("coefficientValue", s.coefficientValue);
            o.Set("targetScore", s.targetScore);
            scores.Set(id, o);
        }
        auto o = engine::Json::Object();
        o.Set("playerScores", scores);
        o.Set("lastTargetUpdateValue", t.lastTargetUpdateValue);
        tournaments.Set(std::to_string(key), o);
    }
    auto j = engine::Json::Object();
    j.Set("tournaments", tournaments);
    return j.Dump();
}

// Builds the result in a separate map and swaps it in at the end, so one bad tournament rejects
// the whole text without leaving a half-filled map. A missing or null "tournaments" is accepted.
bool ScoresStorage::FromJSONText(const std::string& text) {
    auto j = engine::Json::Parse(text);
    if (!j.IsObject() || (j.Has("tournaments") && !j["tournaments"].IsObject() && !j["tournaments"].IsNull()))
        return false;
    TournamentsProgresses read;
    bool ok = true;
    j["tournaments"].ForEach([&](const std::string& keyText, const engine::Json& t) {
        int64_t key = 0;
        auto [end, ec] = std::from_chars(keyText.data(), keyText.data() + keyText.size(), key);
        // The key must be a number to its last character: "12x" parses as 12 but stops before the
        // end, so it is refused.
        if (ec != std::errc() || end != keyText.data() + keyText.size() || !t.IsObject()) {
            ok = false;
            return;
        }
        auto& tournament = read.tournaments.Set(key, TournamentProgress());
        t.Get("lastTargetUpdateValue", tournament.lastTargetUpdateValue);
        t["playerScores"].ForEach([&](const std::string& id, const engine::Json& s) {
            StoredPlayerScore score;
            score.name = s["name"].AsString();
            s.Get("score", score.score);
            s.Get("normalizedTime", score.normalizedTime);
            s.Get("coefficientValue", score.coefficientValue);
            s.Get("targetScore", score.targetScore);
            tournament.playerScores.Set(id, score);
        });
    });
    if (!ok) return false;
    tournamentsProgresses = std::move(read);
    return true;
}

void ScoresStorage::Save() {
    sdk::TavoStorage::SetString(Key(), ToJSONText());
    sdk::TavoStorage::Save();
}

// Adds the tournament in memory when absent; use `GetStoredScore` for a lookup that must not
// create one.
TournamentProgress& ScoresStorage::SafeGetTournament(const DateTime& start) {
    return tournamentsProgresses.tournaments.GetOrAdd(TimeUtils::ToUnixTime(start));
}

StoredPlayerScore* ScoresStorage::GetStoredScore(const std::string& id, const DateTime& start) {
    auto* t = tournamentsProgresses.GetTournament(TimeUtils::ToUnixTime(start));
    return t ? t->GetScore(id) : nullptr;
}

// Replaces the participant's whole entry, which also puts `targetScore` back to 0, then writes to
// storage.
void ScoresStorage::SetScore(const std::string& id, const ParticipantProfile& profile, int32_t score,
                             const DateTime& start, const DateTime& end) {
    auto& tournament = SafeGetTournament(start);
    float coefficient;
    // The coefficient is drawn once, at the participant's first score in this tournament, and
    // carried over on later writes. Without this, every new score would change it.
    if (auto* old = tournament.GetScore(id))
        coefficient = old->coefficientValue;
    else
        coefficient = engine::random::Get().Range(0.5f, 2.f);
    StoredPlayerScore entry;
    entry.name = profile.name;
    entry.score = score;
    entry.normalizedTime = TimeUtils::GetCurrentTimeSpentRatio(start, end);
    entry.coefficientValue = coefficient;
    entry.targetScore = 0;
    tournament.playerScores.Set(id, entry);
    Save();
}

// A participant without an entry starts from 0. The addition saturates, so a huge score stays at
// the 32-bit limit instead of wrapping round.
void ScoresStorage::IncrementScore(const std::string& id, const ParticipantProfile& profile, int32_t amount,
                                   const DateTime& start, const DateTime& end) {
    auto* old = GetStoredScore(id, start);
    SetScore(id, profile, SaturatingAdd32(old ? old->score : 0, amount), start, end);
}

// Only strictly earlier starts count; a stored tournament with a later start, as after the clock
// is set back, is not outdated.
bool ScoresStorage::HasOutdatedScores(const DateTime& currentStart) const {
    int64_t key = TimeUtils::ToUnixTime(currentStart);
    for (auto& [k, t] : tournamentsProgresses.tournaments)
        if (k < key) return true;
    return false;
}

TournamentProgress* ScoresStorage::GetLastOutdatedScores(const DateTime& currentStart) {
    int64_t key = TimeUtils::ToUnixTime(currentStart);
    TournamentProgress* best = nullptr;
    int64_t bestKey = 0;
    // The map is in insertion order, not time order, so every key is compared. With keys 300, 100,
    // 200 and a current start of 300, the result is first 100, then 200.
    for (auto& [k, t] : tournamentsProgresses.tournaments)
        if (k < key && (!best || k > bestKey)) best = &t, bestKey = k;
    return best;
}

bool ScoresStorage::IsAnyLeagueActiveInCurrentTime(const DateTime& currentStart) const {
    return tournamentsProgresses.tournaments.Contains(TimeUtils::ToUnixTime(currentStart));
}

// Later starts go as well as past ones, and if the current tournament is not stored the map ends
// up empty.
void ScoresStorage::ClearPastScores(const DateTime& currentStart) {
    int64_t key = TimeUtils::ToUnixTime(currentStart);
    tournamentsProgresses.tournaments.EraseIf([&](auto& e) { return e.first != key; });
    Save();
}

// Matches by address, since a tournament does not hold its own key; a copy of a stored tournament
// is therefore not found.
std::optional<DateTime> ScoresStorage::GetStartTime(const TournamentProgress& tournament) const {
    for (auto& [k, t] : tournamentsProgresses.tournaments)
        if (&t == &tournament) return TimeUtils::FromUnixTime(k);
    engine::log::Error("Couldn't find given stored tournament progress.");
    return std::nullopt;
}

std::vector<StoredPlayerScore*> ScoresStorage::GetStoredScores(const std::string& id) {
    std::vector<StoredPlayerScore*> scores;
    for (auto& [key, tournament] : tournamentsProgresses.tournaments)
        if (StoredPlayerScore* score = tournament.GetScore(id)) scores.push_back(score);
    return scores;
}

// An entry has no link back to its tournament, so this searches them all by address; pass the
// stored entry itself, not a copy.
TournamentProgress* ScoresStorage::GetTournament(const StoredPlayerScore& score) {
    for (auto& [key, tournament] : tournamentsProgresses.tournaments)
        for (auto& [id, entry] : tournament.playerScores)
            if (&entry == &score) return &tournament;
    engine::log::Error("Couldn't find given stored score.");
    return nullptr;
}

}  // namespace game::leagues
