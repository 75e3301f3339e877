/*
 * Works out race standings afresh on each call, from the race's times, the bots' curves and the
 * player's points. `CalculatedData` drives the rest: it copies the total into `_totalScore`, which
 * the other scoring methods read, so calling them before it scales and caps everything by 0. The
 * elapsed time becomes a percentage, the bots are scored against the already clamped player, and
 * the sorted rows go out with the player's index.
 */
#include "leagues/race/dynamic_score_leaderboard.h"

#include <algorithm>
#include <numeric>

#include "engine/log.h"
#include "leagues/engine/leaderboard_time.h"

namespace game::leagues {

// The pointers lead into `bots`, so they last only until that list changes.
std::vector<const IBaseBotData*> DynamicScoreLeaderboardData::GetBaseBots() const {
    std::vector<const IBaseBotData*> out;
    for (const auto& bot : bots) out.push_back(&bot);
    return out;
}

bool DynamicScoreLeaderboard::IsPassedInitialChecks(const DateTime& start, const DateTime& end) const {
    if (start > end) {
        engine::log::Error("Leaderboard start time must be lower than end time");
        return false;
    }
    return true;
}

// The inner max keeps the upper bound from falling below 0, which `std::clamp` does not allow.
ParticipantData DynamicScoreLeaderboard::CalculatePlayerScore(int32_t points) const {
    return ParticipantData(std::clamp(points, 0, std::max(_totalScore, 0)), leaderboardData.GetPlayerProfile(),
                           _totalScore);
}

float DynamicScoreLeaderboard::BasicScoreLogic(float e, const DynamicScoreBotData& bot) const {
    return bot.animationCurve.Evaluate(std::clamp(e / 100.f, 0.f, 1.f)) * static_cast<float>(_totalScore);
}

// Expects a positive total, which `CalculateBotScore` checks first; the result may exceed the
// total and is capped there.
float DynamicScoreLeaderboard::DynamicScoreLogic(float e, const DynamicScoreBotData& bot, float b, int32_t points,
                                                 bool critical) const {
    const float p = static_cast<float>(points), t = static_cast<float>(_totalScore);
    // A bot ahead of the player is never held back.
    if (p < b) return b;
    if (bot.hardcodeBotRank >= 1) {
        const float r = static_cast<float>(bot.hardcodeBotRank);
        // The lead is a tenth of the total divided by the rank: total 200, player 180, rank 2
        // gives 190.
        if (e > 95.f || critical) return p + 0.1f * t / r;
        // Until then the pacer only closes part of the gap: at 50 percent, with 100 of 200 points,
        // k is 0.1 + 0.4 = 0.5, so a base of 60 becomes 80.
        const float k = std::clamp(0.2f * e / 100.f + 0.8f * p / t, 0.f, 1.f);
        return b + k * (p - b);
    }
    if (bot.dynamicClosenessToPlayerScore > 0) return b + std::min(bot.dynamicClosenessToPlayerScore, 1.f) * (p - b);
    return b;
}

std::vector<ParticipantData> DynamicScoreLeaderboard::CalculateBotScore(float e, int32_t points) const {
    std::vector<ParticipantData> out;
    const float t = static_cast<float>(_totalScore);
    const bool critical = t > 0 && static_cast<float>(points) / t >= 0.9f;
    for (const auto& bot : leaderboardData.bots) {
        const float b = BasicScoreLogic(e, bot);
        float score = e < static_cast<float>(leaderboardData.onlineTime) || t <= 0
                          ? b
                          : DynamicScoreLogic(e, bot, b, points, critical);
        // The cast below drops the fraction, so 79.9 counts as 79.
        score = std::clamp(score, 0.f, std::max(t, 0.f));
        out.emplace_back(static_cast<int32_t>(score), bot.profile, _totalScore);
    }
    return out;
}

std::optional<LeaderboardCalculatedData> DynamicScoreLeaderboard::CalculatedData(const DateTime& start,
                                                                                 const DateTime& end,
                                                                                 const DateTime& now,
                                                                                 int32_t playerPoints) {
    _totalScore = leaderboardData.totalScore;
    if (!IsPassedInitialChecks(start, end)) return std::nullopt;
    const float e = TimeUtils::GetTimeSpentRatio(start, end, now) * 100.f;
    ParticipantData player = CalculatePlayerScore(playerPoints);
    // The order of these two steps matters: the player is appended after the bots, and the
    // comparator knows it by that last index.
    std::vector<ParticipantData> rows = CalculateBotScore(e, player.score);
    rows.push_back(player);
    const size_t playerRow = rows.size() - 1;
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = leaderboardData.participantsOrderType == ParticipantsOrderType::Descending;
    // Equal points keep the bots in list order; the player leads them (descending)
    // or trails them (ascending) unless it has no points, when it is the other way round.
    auto before = [&](size_t a, size_t b) {
        const int32_t sa = rows[a].score, sb = rows[b].score;
        if (sa != sb) return descending ? sa > sb : sa < sb;
        if (a == playerRow || b == playerRow) {
            // A tied player with 0 points therefore comes last of the tie when descending, first
            // when ascending.
            const bool playerFirst = descending ? rows[playerRow].score != 0 : rows[playerRow].score == 0;
            return a == playerRow ? playerFirst : !playerFirst;
        }
        return a < b;
    };
    std::stable_sort(order.begin(), order.end(), before);
    LeaderboardCalculatedData data;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == playerRow) data.playerIndex = static_cast<int32_t>(i);
        data.participantDatas.push_back(rows[order[i]]);
    }
    return data;
}

}  // namespace game::leagues
