#include "leagues/engine/pseudo_beta_dist_leaderboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/random.h"
#include "leagues/engine/leaderboard_time.h"

namespace game::leagues {

namespace {
constexpr int32_t MaxTotal = 2147483647;
float Draw01() { return engine::random::Get().Range(0.f, 1.f); }
int32_t DrawInt(int32_t a, int32_t b) { return engine::random::Get().Range(a, b); }
}  // namespace

int32_t PseudoBetaDistBotData::GenerateBotTargetScore(int32_t min, int32_t max, float winRatio, int32_t tv, int32_t ps,
                                                      int32_t trail) {
    if (Draw01() < winRatio) {
        int32_t mid = static_cast<int32_t>((static_cast<int64_t>(min) + tv) / 2);
        if (Draw01() < 0.5f) return std::max(DrawInt(min, mid), DrawInt(min, mid));
        return std::min(DrawInt(mid, tv), DrawInt(mid, tv));
    }
    if (ps <= max) return std::min(DrawInt(tv, max), DrawInt(tv, max));
    int32_t upper = static_cast<int32_t>(std::min<int64_t>(ps, static_cast<int64_t>(max) + trail));
    return std::min(DrawInt(tv, upper), DrawInt(tv, upper));
}

ParticipantData PseudoBetaDistBotData::GetParticipantData(TournamentProgress& tournament, int32_t target, float nt,
                                                          bool store, std::string& logs,
                                                          const ParticipantProfile& p) const {
    // The bot's part of the diagnostics comes only with the header its leaderboard wrote.
    const bool debug = !logs.empty();
    StoredPlayerScore entry;
    if (auto* stored = tournament.GetScore(playerId)) {
        entry = *stored;
    } else {
        entry.name = p.name;
        entry.coefficientValue = engine::random::Get().Range(0.5f, 2.f);
        entry.targetScore = target;
    }
    float curve = std::clamp(std::pow(nt, entry.coefficientValue), 0.f, 1.f);
    int32_t v = RoundToInt32(curve * static_cast<float>(target));
    int32_t score = std::max(v, entry.score);
    AddToDebugLogs(logs, debug, fmt::format("ss: {} ; cf: {} ; cs: {} ; ", entry.score, entry.coefficientValue, score));
    if (store) {
        entry.score = score;
        entry.normalizedTime = nt;
        entry.targetScore = target;
        tournament.playerScores.Set(playerId, entry);
    }
    return ParticipantData(score, p, MaxTotal);
}

void PseudoBetaDistBotData::AddToDebugLogs(std::string& logs, bool enabled, const std::string& text) {
    if (enabled) logs += text;
}

int32_t PseudoBetaDistBotData::GetLastTargetScore(TournamentProgress& tournament) const {
    auto* stored = tournament.GetScore(playerId);
    return stored ? stored->targetScore : 0;
}

void PseudoBetaDistLeaderboard::Init(const DateTime& lastStartTime, int32_t min, int32_t max, float winRatio) {
    OverrideLeaderboardData(min, max, winRatio);
    CreateBots(lastStartTime);
}

void PseudoBetaDistLeaderboard::OverrideLeaderboardData(int32_t min, int32_t max, float winRatio) {
    _minBotScore = min;
    _maxBotScore = max;
    _targetWinRatio = winRatio;
}

std::vector<std::string> PseudoBetaDistLeaderboard::LoadNames() const {
    std::vector<std::string> names;
    const auto& text = leaderboardData.botNamesText;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto line = text.substr(start, end - start);
        if (line.find_first_not_of(" \t\r\v\f") != std::string::npos) names.push_back(line);
        start = end + 1;
    }
    return names;
}

void PseudoBetaDistLeaderboard::CreateBots(const DateTime& lastStartTime) {
    int count = std::max(leaderboardData.numberOfBots, 0);
    _allBots.assign(count, PseudoBetaDistBotData());
    auto& tournament = scoresStorage().SafeGetTournament(lastStartTime);
    auto names = LoadNames();
    for (int i = 0; i < count; ++i) {
        auto& bot = _allBots[i];
        bot.playerId = fmt::format("Bot_{}", i);
        std::string name;
        if (auto* stored = tournament.GetScore(bot.playerId)) {
            name = stored->name;
        } else {
            // Without any name in the list a bot is called by its id rather than drawing from nothing.
            name = names.empty() ? bot.playerId : names[DrawInt(0, static_cast<int32_t>(names.size()))];
            StoredPlayerScore entry;
            entry.name = name;
            entry.coefficientValue = engine::random::Get().Range(0.5f, 2.f);
            tournament.playerScores.Set(bot.playerId, entry);
        }
        bot.profile = ParticipantProfile{name, ""};
    }
}

int32_t PseudoBetaDistLeaderboard::GetCalculatedMargin() const {
    // The span is taken wide, and the margin held to int32: tuned scores may be anything.
    const double span = static_cast<double>(static_cast<int64_t>(_maxBotScore) - _minBotScore);
    const double m = static_cast<double>(leaderboardData.margin) / 100.0 * span;
    return static_cast<int32_t>(std::clamp(m, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

LeaderboardCalculatedData PseudoBetaDistLeaderboard::GetInitialScores() const {
    LeaderboardCalculatedData data;
    for (auto& bot : _allBots) data.participantDatas.emplace_back(0, bot.profile, 0);
    data.participantDatas.emplace_back(0, leaderboardData.GetPlayerProfile(), 0);
    data.playerIndex = static_cast<int32_t>(_allBots.size());
    return data;
}

void PseudoBetaDistLeaderboard::AddToDebugLogs(const std::string& text) {
    if (debugLogs) logs += text;
}

std::optional<LeaderboardCalculatedData> PseudoBetaDistLeaderboard::CalculatedData(const DateTime& start,
                                                                                   const DateTime& end,
                                                                                   const DateTime& currentTime,
                                                                                   int32_t s) {
    logs.clear();
    float nt = TimeUtils::GetTimeSpentRatio(start, end, currentTime);
    int32_t ps = GetProjectedScore(s, nt);
    int32_t m = GetCalculatedMargin();
    // Wide sums, held to int32: a damaged margin may be anything.
    auto held = [](int64_t v) {
        return static_cast<int32_t>(
            std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    int32_t lo = held(int64_t{_minBotScore} + m), hi = held(int64_t{_maxBotScore} - m);
    int32_t tv = ps < lo ? lo : ps > hi ? hi : ps;
    auto& tournament = scoresStorage().SafeGetTournament(TimeUtils::Round(start));
    int32_t last = tournament.lastTargetUpdateValue;
    const int32_t M = targetUpdateModulo;
    std::set<int32_t> update;
    if (tv != last) {
        int64_t diff = static_cast<int64_t>(ps) - last;  // 64 bits: last may be the smallest 32-bit value
        if (last < 0 || std::llabs(diff) >= M) {
            for (int32_t k = 0; k < M; ++k) update.insert(k);
        } else {
            for (int64_t k = std::min<int64_t>(ps, last) + 1; k <= std::max<int64_t>(ps, last); ++k)
                update.insert(static_cast<int32_t>(((k % M) + M) % M));
        }
        tournament.lastTargetUpdateValue = ps;
    }
    AddToDebugLogs(fmt::format("{}-{}, {}, {}\n", _minBotScore, _maxBotScore, _targetWinRatio, m));
    AddToDebugLogs(fmt::format("nt = {} ; ps = {} ; tv = {} ; lt = {} ; up = {{ ", nt, ps, tv, last));
    std::string members;
    for (int32_t u : update) members += (members.empty() ? "" : ",") + std::to_string(u);
    AddToDebugLogs(members + " } \n");
    int32_t trail = RoundToInt32(_maxExtendedTrailRatio * static_cast<float>(_maxBotScore));
    std::vector<int32_t> targets;
    for (size_t i = 0; i < _allBots.size(); ++i) {
        if (update.count(static_cast<int32_t>(i % 3)))
            targets.push_back(PseudoBetaDistBotData::GenerateBotTargetScore(_minBotScore, _maxBotScore, _targetWinRatio,
                                                                            tv, ps, trail));
        else
            targets.push_back(_allBots[i].GetLastTargetScore(tournament));
    }
    std::sort(targets.begin(), targets.end());
    LeaderboardCalculatedData data;
    std::string botLog;
    for (size_t i = 0; i < _allBots.size(); ++i) {
        botLog.clear();
        PseudoBetaDistBotData::AddToDebugLogs(botLog, debugLogs, fmt::format("bot{}: tg: {} ; ", i, targets[i]));
        data.participantDatas.push_back(
            _allBots[i].GetParticipantData(tournament, targets[i], nt, true, botLog, _allBots[i].profile));
        AddToDebugLogs(botLog + (debugLogs ? "\n" : ""));
    }
    scoresStorage().Save();
    data.participantDatas.emplace_back(s, leaderboardData.GetPlayerProfile(), MaxTotal);
    size_t playerRow = data.participantDatas.size() - 1;
    // Highest first; the player leads a tie unless it has no points, and tied bots keep bot order.
    std::vector<size_t> order(data.participantDatas.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int32_t sa = data.participantDatas[a].score, sb = data.participantDatas[b].score;
        if (sa != sb) return sa > sb;
        if (a == playerRow) return s != 0;
        if (b == playerRow) return s == 0;
        return false;
    });
    LeaderboardCalculatedData sorted;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == playerRow) sorted.playerIndex = static_cast<int32_t>(i);
        sorted.participantDatas.push_back(data.participantDatas[order[i]]);
    }
    return sorted;
}

}  // namespace game::leagues
