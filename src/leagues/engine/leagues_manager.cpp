#include "leagues/engine/leagues_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/enum_names.h"
#include "engine/log.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/saturating.h"
#include "leagues/engine/leagues_analytics.h"
#include "sdk/live_ops_controller.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_core.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

namespace {
// A table the player scrolls through: a count past a few hundred rows is a
// broken value (and one near the integer limit would overflow the row count).
constexpr int MaxBots = 1000;
// A bot's week of points: far more than any player earns, and far from the
// integer limits the score sums work near.
constexpr int MaxBotScore = 10'000'000;

bool BotScoresFit(int min, int max) { return min >= 0 && min <= max && max <= MaxBotScore; }

LeaguesManager* g_instance = nullptr;

void ReadRewards(const engine::Json& json, RankRewards& out) {
    out.isBoxed = json["boxed"].AsBool();
    out.boxSprite = json["box"].AsString();
    out.openedBoxSprite = json["opened_box"].AsString();
    json["rewards"].ForEach([&](const std::string&, const engine::Json& r) {
        out.Rewards().push_back(
            std::make_shared<LeaderboardReward>(r["id"].AsString(), r["amount"].AsInt(), r["sprite"].AsString()));
    });
}

// The remote lists overlay the local ones entry by entry; a shorter remote
// list removes the local entries beyond it, a longer one cannot add any (the
// pictures and other local parameters of a new entry are not remote).
struct ListTexts {
    const char* lower;
    const char* greater;
};
constexpr ListTexts kRewardTexts{
    "Remote number of rewards is lower than local. Removing extra entries.",
    "Remote number of rewards is greater than local. Can't add extra entries, some parameters need to be set "
    "locally."};
constexpr ListTexts kRankTexts{
    "Remote number of rewarded ranks is lower than local. Removing extra entries.",
    "Remote number of rewarded ranks is greater than local. Can't add extra entries, some parameters need to be set "
    "locally."};
constexpr ListTexts kLeagueTexts{
    "Remote number of leagues is lower than local. Removing extra entries.",
    "Remote number of leagues is greater than local. Can't add extra entries, some parameters need to be set "
    "locally."};

template <class Local, class Remote, class Apply>
void Overlay(std::vector<Local>& local, const std::vector<Remote>& remote, const ListTexts& texts, Apply apply) {
    size_t n = std::min(local.size(), remote.size());
    for (size_t i = 0; i < n; ++i) apply(local[i], remote[i]);
    if (remote.size() < local.size()) {
        engine::log::Warning(texts.lower);
        local.resize(remote.size());
    } else if (remote.size() > local.size()) {
        engine::log::Error(texts.greater);
    }
}
}  // namespace

std::optional<RankRewards> League::GetRankRewardsCopy(int rank) const {
    if (rank < 0 || rank >= static_cast<int>(rewards.size())) return std::nullopt;
    return rewards[rank].Copy();
}

namespace {
constexpr engine::EnumName<Zone> kZoneNames[] = {
    {Zone::Promotion, "promotion"}, {Zone::Stable, "stable"}, {Zone::Demotion, "demotion"}};
}  // namespace

std::string ZoneName(Zone zone) {
    auto name = engine::NameOf(kZoneNames, zone);
    return std::string(name.empty() ? "stable" : name);
}

LeagueRemoteConfig LeagueRemoteConfig::FromJSON(const engine::Json& j) {
    LeagueRemoteConfig cfg;
    cfg.IsEnabled = j["IsEnabled"].AsBool();
    cfg.NumberOfBots = j["NumberOfBots"].AsInt();
    cfg.Duration = j["Duration"].AsInt();
    cfg.PromoteCount = j["PromoteCount"].AsInt();
    cfg.AutoUpdateInterval = j["AutoUpdateInterval"].AsInt();
    j["Leagues"].ForEach([&](const std::string&, const engine::Json& l) {
        LeagueRemoteData league;
        league.Name = l["Name"].AsString();
        league.MinimumScore = l["MinimumScore"].AsInt();
        league.MaximumScore = l["MaximumScore"].AsInt();
        league.TargetWinRatio = l["TargetWinRatio"].AsFloat();
        l["RankRewards"].ForEach([&](const std::string&, const engine::Json& rank) {
            LeagueRemoteRankReward rr;
            rank["Rewards"].ForEach([&](const std::string&, const engine::Json& r) {
                rr.Rewards.push_back({r["Id"].AsString(), r["Amount"].AsInt()});
            });
            league.RankRewards.push_back(std::move(rr));
        });
        cfg.Leagues.push_back(std::move(league));
    });
    return cfg;
}

LeaguesManager::LeaguesManager() {
    if (!g_instance) {
        g_instance = this;
        _primary = true;
    }
}

LeaguesManager::~LeaguesManager() {
    if (g_instance == this) g_instance = nullptr;
}

LeaguesManager* LeaguesManager::Instance() { return g_instance; }

namespace {
std::function<std::string(bool)>& CollectionText() {
    static std::function<std::string(bool)> hook;
    return hook;
}
void ResetCollectionText() { CollectionText() = {}; }
const engine::app::ResetHook kResetCollectionText(&ResetCollectionText);
}  // namespace

std::function<std::string(bool)>& LeaguesManager::CustomInfoCollectionTxt() { return CollectionText(); }

bool LeaguesManager::LoadTemplate() {
    engine::Json j;
    if (!engine::assets::ReadJson("meta", "leagues", j)) return false;
    auto& data = Leaderboard.leaderboardData;
    data.leaderboardId = j["leaderboard_id"].AsString("leagues");
    data.playerProfile.name = j["player_name"].AsString("You");
    data.numberOfBots = std::clamp(j["number_of_bots"].AsInt(data.numberOfBots), 0, MaxBots);
    data.margin = j["margin"].AsInt(data.margin);
    engine::assets::ReadText("names", j["bot_names"].AsString("bots"), data.botNamesText);
    startTime = j["start_time"].AsString();
    Duration = j["duration"].AsInt(Duration);
    promoteCount = j["promote_count"].AsInt(promoteCount);
    leagues.clear();
    j["leagues"].ForEach([&](const std::string&, const engine::Json& l) {
        League league;
        league.name = l["name"].AsString();
        league.icon = l["icon"].AsString();
        const int min = l["min_bot_score"].AsInt(league.minBotScore),
                  max = l["max_bot_score"].AsInt(league.maxBotScore);
        if (BotScoresFit(min, max)) {
            league.minBotScore = min;
            league.maxBotScore = max;
        } else {
            engine::log::Error(
                fmt::format("Leagues: bot scores {} to {} of {} are out of range (0 to {}); kept {} to {}", min, max,
                            league.name, MaxBotScore, league.minBotScore, league.maxBotScore));
        }
        league.targetWinRatio = l["target_win_ratio"].AsFloat(league.targetWinRatio);
        ReadRewards(l["promotion_rewards"], league.promotionRewards);
        l["rank_rewards"].ForEach([&](const std::string&, const engine::Json& r) {
            RankRewards rewards;
            ReadRewards(r, rewards);
            league.rewards.push_back(std::move(rewards));
        });
        leagues.push_back(std::move(league));
    });
    return true;
}

void LeaguesManager::Start() {
    if (!_primary || _started) return;
    _started = true;
    if (sdk::TavoCore::IsInitialized()) {
        Initialize();
        return;
    }
    sdk::TavoCore::OnInitialized().ConnectOnce(*this, [this] { Initialize(); });
}

void LeaguesManager::Initialize() {
    try {
        auto text = sdk::LiveOpsController::GetValue(LEAGUE_REMOTE_CONFIG_KEY, std::string());
        if (!text.empty()) {
            // Named after the file it came from, so a damaged value's log line says where.
            auto json = engine::Json::Parse(text, nullptr, sdk::LiveOpsController::ValuesSource());
            if (json.IsObject()) OverrideConfig(LeagueRemoteConfig::FromJSON(json));
        }
        UpdateLeaderboardData();
        if (HasJoined()) LeaguesAnalytics::FireLeagueSessionEvent(*this);
        OnLeagueInitialized.Emit();
        _initialized = true;
    } catch (const std::exception& e) {
        engine::log::Error(std::string("League start-up failed: ") + e.what());
    }
}

// ---- stored flags --------------------------------------------------------------

bool LeaguesManager::HasJoined() const {
    return sdk::TavoStorage::GetInt(std::string(HAS_JOINED_KEY) + "_" + id(), 0) > 0;
}
void LeaguesManager::SetHasJoined(bool value) {
    sdk::TavoStorage::SetInt(std::string(HAS_JOINED_KEY) + "_" + id(), value ? 1 : 0);
}

int LeaguesManager::CurrentLeague() const {
    int stored = sdk::TavoStorage::GetInt(std::string(CURRENT_LEAGUE_KEY) + "_" + id(), 0);
    // A stored index from a configuration with more leagues must not index past the list.
    return std::clamp(stored, 0, std::max(static_cast<int>(leagues.size()) - 1, 0));
}
void LeaguesManager::SetCurrentLeague(int index) {
    sdk::TavoStorage::SetInt(std::string(CURRENT_LEAGUE_KEY) + "_" + id(), index);
}

int LeaguesManager::SessionStartScore() const { return sdk::TavoStorage::GetInt(SESSION_START_SCORE_KEY, 0); }
void LeaguesManager::SetSessionStartScore(int value) { sdk::TavoStorage::SetInt(SESSION_START_SCORE_KEY, value); }
int LeaguesManager::SessionStartRank() {
    if (!sdk::TavoStorage::HasKey(SESSION_START_RANK_KEY))
        return static_cast<int>(GetCurrentScores().participantDatas.size());
    return sdk::TavoStorage::GetInt(SESSION_START_RANK_KEY, 0);
}
void LeaguesManager::SetSessionStartRank(int value) { sdk::TavoStorage::SetInt(SESSION_START_RANK_KEY, value); }

// ---- schedule ------------------------------------------------------------------

DateTime LeaguesManager::StartTime() {
    namespace DTE = DateTimeExtension;
    DateTime parsed;
    for (auto format : {"MM/dd/yyyy HH:mm:ss", "M/d/yyyy H:mm:ss", "MM/dd/yyyy", "M/d/yyyy"})
        if (DTE::TryParseExact(startTime, format, parsed)) return parsed;
    engine::log::Error("Invalid string for startTime " + startTime +
                       ". Expected format is MM/dd/yyyy HH:mm:ss. Using EPOCH time instead.");
    if (!hasLoggedParseError) {
        auto data = engine::Json::Object();
        data.Set("startTimeString", startTime);
        sdk::TavoAnalytics::ErrorEvent(sdk::ErrorEventType::Error, "Invalid startTime string", data);
        hasLoggedParseError = true;
    }
    return TimeUtils::Epoch();
}

DateTime LeaguesManager::LastStartTime() {
    auto now = TimeUtils::LocalNow();
    const int32_t e = SaturateInt32((now - StartTime()).WholeSeconds());
    int32_t offset = Duration > 0 ? e % Duration : 0;
    return TimeUtils::Round(now.AddSeconds(-static_cast<int64_t>(offset)));
}

// ---- scores --------------------------------------------------------------------

void LeaguesManager::Score(int amount) {
    if (!isEnabled) {
        engine::log::Info("League is disabled! Not increasing score");
        return;
    }
    if (!_initialized) {
        engine::log::Warning("League score isn't set, wait for League Manager to initialize first!!");
        return;
    }
    Leaderboard.scoresStorage().IncrementPlayerScore(amount, Leaderboard.leaderboardData.playerProfile, LastStartTime(),
                                                     NextEndTime());
}

int LeaguesManager::PlayerScore() {
    auto* s = Leaderboard.scoresStorage().GetStoredPlayerScore(LastStartTime());
    return s ? s->score : 0;
}

LeaderboardCalculatedData LeaguesManager::GetCurrentScores() {
    return Leaderboard.CalculatedData(LastStartTime(), NextEndTime(), PlayerScore())
        .value_or(LeaderboardCalculatedData());
}

bool LeaguesManager::HasOutdatedScores() { return Leaderboard.scoresStorage().HasOutdatedScores(LastStartTime()); }

LeaderboardCalculatedData LeaguesManager::GetStoredScores() {
    auto* past = Leaderboard.scoresStorage().GetLastOutdatedScores(LastStartTime());
    return past ? GetPastScores(*past) : LeaderboardCalculatedData();
}

LeaderboardCalculatedData LeaguesManager::GetPastScores(const TournamentProgress& tournament) {
    auto start = Leaderboard.scoresStorage().GetStartTime(tournament);
    if (!start) return {};
    auto end = start->AddSeconds(static_cast<int64_t>(Duration));
    auto& t = const_cast<TournamentProgress&>(tournament);
    auto* player = t.GetScore(ScoresStorage::PLAYER_ID);
    return Leaderboard.CalculatedData(*start, end, player ? player->score : 0).value_or(LeaderboardCalculatedData());
}

bool LeaguesManager::IsAnyLeagueActiveInCurrentTime() {
    return Leaderboard.scoresStorage().IsAnyLeagueActiveInCurrentTime(LastStartTime());
}

// ---- tiers and rewards ---------------------------------------------------------

void LeaguesManager::LeagueUp() {
    SetCurrentLeague(std::min(CurrentLeague() + 1, std::max(static_cast<int>(leagues.size()) - 1, 0)));
}

void LeaguesManager::LeagueDown() { SetCurrentLeague(std::max(CurrentLeague() - 1, 0)); }

Zone LeaguesManager::GetZone(int rank, int participants) const {
    int c = CurrentLeague(), n = static_cast<int>(leagues.size());
    if (c < n - 1 && rank < promoteCount) return Zone::Promotion;
    // In 64 bits: a damaged league file may give any promotion count.
    if (int64_t{rank} < int64_t{participants} - promoteCount || c <= 0) return Zone::Stable;
    return Zone::Demotion;
}

std::optional<RankRewards> LeaguesManager::GetRankAndPromotionRewards(int rank) const {
    if (leagues.empty()) return std::nullopt;
    int c = CurrentLeague();
    auto rewards = leagues[c].GetRankRewardsCopy(rank);
    if (c == static_cast<int>(leagues.size()) - 1 || rank >= promoteCount) return rewards;
    auto promotion = leagues[c].promotionRewards.Copy();
    if (!rewards) return promotion;
    for (auto& r : promotion.Rewards()) rewards->Rewards().push_back(r);
    return rewards;
}

std::optional<RankRewards> LeaguesManager::GetRankAndPromotionRewards(int rank, int base, int destination) const {
    int n = static_cast<int>(leagues.size());
    std::optional<RankRewards> rewards;
    if (base >= 0 && base < n) rewards = leagues[base].GetRankRewardsCopy(rank);
    if (base >= destination || destination < 0 || destination >= n) return rewards;
    auto promotion = leagues[destination].promotionRewards.Copy();
    if (!rewards) return promotion;
    for (auto& r : promotion.Rewards()) rewards->Rewards().push_back(r);
    return rewards;
}

void LeaguesManager::ClaimRewards(const RewardList& rewards) {
    if (!sdk::TavoGameInterfaces::HasTransactions()) {
        engine::log::Error("League rewards: no transactions interface is registered; nothing was earned");
        return;
    }
    for (auto& r : rewards)
        if (r) sdk::Earn(sdk::TavoGameInterfaces::Transactions(), *r);
}

void LeaguesManager::SetDefaultUIManager(const engine::Object& owner, std::function<void()> show,
                                         std::function<void()> showInfo) {
    _defaultUIManager = &owner;
    _showUI = std::move(show);
    _showInfo = std::move(showInfo);
}

bool LeaguesManager::ShowInfo() {
    if (!_defaultUIManager || !_showInfo) return false;
    _showInfo();
    return true;
}

void LeaguesManager::Show() {
    if (_defaultUIManager && _showUI) _showUI();
}

void LeaguesManager::UpdateLeaderboardData() {
    if (!leagues.empty()) {
        auto& league = leagues[CurrentLeague()];
        Leaderboard.OverrideLeaderboardData(league.minBotScore, league.maxBotScore, league.targetWinRatio);
    }
    Leaderboard.CreateBots(LastStartTime());
}

void LeaguesManager::OverrideConfig(const LeagueRemoteConfig& cfg) {
    isEnabled = cfg.IsEnabled;
    if (isEnabled) {
        if (cfg.Duration > 0)
            Duration = cfg.Duration;
        else
            engine::log::Error(
                fmt::format("League config: a duration of {} s has no schedule; keeping {} s", cfg.Duration, Duration));
        int bots = Leaderboard.leaderboardData.numberOfBots;
        if (cfg.NumberOfBots >= 0 && cfg.NumberOfBots <= MaxBots)
            bots = cfg.NumberOfBots;
        else
            engine::log::Error(fmt::format("League config: a bot count of {} is out of range (0 to {}); keeping {}",
                                           cfg.NumberOfBots, MaxBots, bots));
        // The promotion and demotion zones must fit the rows (the bots and the player).
        if (cfg.PromoteCount >= 0 && cfg.PromoteCount <= bots + 1) {
            promoteCount = cfg.PromoteCount;
            Leaderboard.leaderboardData.numberOfBots = bots;
        } else {
            engine::log::Error(
                fmt::format("League config: a promote count of {} does not fit {} rows; keeping {} and {} bots",
                            cfg.PromoteCount, bots + 1, promoteCount, Leaderboard.leaderboardData.numberOfBots));
        }
        if (cfg.Leagues.empty()) {
            engine::log::Error("League config: no leagues; keeping the local ones");
        } else {
            Overlay(leagues, cfg.Leagues, kLeagueTexts, [](League& local, const LeagueRemoteData& remote) {
                local.name = remote.Name;
                if (BotScoresFit(remote.MinimumScore, remote.MaximumScore)) {
                    local.minBotScore = remote.MinimumScore;
                    local.maxBotScore = remote.MaximumScore;
                } else {
                    engine::log::Error(fmt::format(
                        "League config: bot scores {} to {} of {} are out of range (0 to {}); kept {} to {}",
                        remote.MinimumScore, remote.MaximumScore, remote.Name, MaxBotScore, local.minBotScore,
                        local.maxBotScore));
                }
                local.targetWinRatio = remote.TargetWinRatio;
                Overlay(local.rewards, remote.RankRewards, kRankTexts,
                        [](RankRewards& rank, const LeagueRemoteRankReward& remoteRank) {
                            Overlay(rank.Rewards(), remoteRank.Rewards, kRewardTexts,
                                    [](std::shared_ptr<LeaderboardReward>& reward, const LeagueRemoteRewardData& r) {
                                        reward->amount = r.Amount;
                                        reward->id = r.Id;
                                    });
                        });
            });
        }
    }
    OnConfigOverridden.Emit();
}

}  // namespace game::leagues
