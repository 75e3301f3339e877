/*
 * Works out standings from bot score curves and the player's score at a given moment.
 * `CalculatedData` checks the times, turns the moment into an elapsed fraction, samples each bot's
 * curve there, adds the player's row and sorts. Nothing is kept between calls, so the same data
 * and arguments give the same standings.
 */
#include "leagues/engine/animation_curve_leaderboard.h"

#include <algorithm>

#include "engine/log.h"
#include "leagues/engine/leaderboard_time.h"

namespace game::leagues {

// The keys must be in ascending time order, since the ends are read from the first and last key
// and the scan stops at the first key not before `time`. Keys (0, 0) and (10, 100) give 40 at time
// 4.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        auto& a = keys[i - 1];
        auto& b = keys[i];
        float span = b.time - a.time;
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
    return keys.back().value;
}

std::vector<const IBaseBotData*> AnimationCurveLeaderboardData::GetBaseBots() const {
    std::vector<const IBaseBotData*> out;
    // The pointers refer into `bots`, so adding or removing bots can leave them dangling.
    for (auto& b : bots) out.push_back(&b);
    return out;
}

bool AnimationCurveLeaderboard::IsPassedInitialChecks(const DateTime& start, const DateTime& end) const {
    // Equal start and end times pass; the elapsed fraction is then 0 before the start and 1 from
    // it on.
    if (start > end) {
        engine::log::Error("Leaderboard start time must be lower than end time");
        return false;
    }
    return true;
}

std::vector<ParticipantData> AnimationCurveLeaderboard::CalculateBotScore(float t, int32_t maxScore) const {
    std::vector<ParticipantData> rows;
    t = std::clamp(t, 0.f, 1.f);
    for (auto& bot : leaderboardData.bots) {
        auto& keys = bot.progressionCurve.keys;
        float first = keys.empty() ? 0 : keys.front().time, last = keys.empty() ? 0 : keys.back().time;
        // The fraction is stretched over the bot's own key times, so curves need not run from 0 to
        // 1: with keys from 2 to 6, t = 0.25 samples time 3. A curve without keys scores 0.
        float v = bot.progressionCurve.Evaluate(first + t * (last - first)) * leaderboardData.globalMultiplier;
        rows.emplace_back(RoundToInt32(v), bot.profile, maxScore);
    }
    return rows;
}

ParticipantData AnimationCurveLeaderboard::CalculatePlayerScore(int32_t playerScore, int32_t maxScore) const {
    return ParticipantData(playerScore, leaderboardData.GetPlayerProfile(), maxScore);
}

std::optional<LeaderboardCalculatedData> AnimationCurveLeaderboard::CalculatedData(const DateTime& start,
                                                                                   const DateTime& end,
                                                                                   const DateTime& current, int32_t s) {
    if (!IsPassedInitialChecks(start, end)) return std::nullopt;
    float t = TimeUtils::GetTimeSpentRatio(start, end, current);
    int32_t maxScore = 0;
    // The rows' total is the highest final key value among the bots, cut to a whole number and
    // never below 0.
    for (auto& bot : leaderboardData.bots)
        if (!bot.progressionCurve.keys.empty())
            maxScore = std::max(maxScore, static_cast<int32_t>(bot.progressionCurve.keys.back().value));
    auto rows = CalculateBotScore(t, maxScore);
    rows.push_back(CalculatePlayerScore(s, maxScore));
    // The player's row must be pushed last, because this index is how the sort and the loop after
    // it recognise the player.
    size_t player = rows.size() - 1;
    bool ascending = leaderboardData.participantsOrderType == ParticipantsOrderType::Ascending;
    std::vector<size_t> order(rows.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting indices instead of rows keeps the player identifiable. Tied bots stay in their data
    // order because the sort is stable; in descending order a player with 50 goes above a bot with
    // 50, but a player with 0 goes below a bot with 0.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int32_t sa = rows[a].score, sb = rows[b].score;
        if (sa != sb) return ascending ? sa < sb : sa > sb;
        // Descending: the player leads a tie unless it has no points; ascending the other way round.
        bool playerFirst = ascending ? s == 0 : s != 0;
        if (a == player) return playerFirst;
        if (b == player) return !playerFirst;
        return false;
    });
    LeaderboardCalculatedData data;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == player) data.playerIndex = static_cast<int32_t>(i);
        data.participantDatas.push_back(rows[order[i]]);
    }
    return data;
}

}  // namespace game::leagues
