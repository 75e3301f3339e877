#pragma once
// The league engine: the tournament schedule, the join flag, the player's
// league (tier), the bot standings and the rules that settle a tournament.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "leagues/engine/leaderboard_time.h"
#include "leagues/engine/pseudo_beta_dist_leaderboard.h"
#include "leagues/engine/rank_rewards.h"

namespace game::leagues {

/// A tier of the leagues, lowest first.
struct League {
    std::string name;
    std::string icon, nameBackground, endScreenLeagueBg;
    RankRewards promotionRewards;
    /// Entry k is for rank k (0 = first); ranks beyond the list earn nothing.
    std::vector<RankRewards> rewards;
    int32_t minBotScore = 10;
    int32_t maxBotScore = 100;
    float targetWinRatio = 0.9f;

    std::optional<RankRewards> GetRankRewardsCopy(int rank) const;
    RankRewards GetPromotionRewardsCopy() const { return promotionRewards.Copy(); }
};

/// Where a rank lies at the end of a tournament.
enum class Zone { Promotion, Stable, Demotion };
/// "promotion", "stable", "demotion".
std::string ZoneName(Zone zone);

/// One reward of a rank in the remote league configuration.
struct LeagueRemoteRewardData {
    std::string Id;
    int Amount = 0;
};
/// The rewards of one rank in the remote league configuration.
struct LeagueRemoteRankReward {
    std::vector<LeagueRemoteRewardData> Rewards;
};
/// One league in the remote league configuration.
struct LeagueRemoteData {
    std::string Name;
    int MinimumScore = 0, MaximumScore = 0;
    float TargetWinRatio = 0;
    std::vector<LeagueRemoteRankReward> RankRewards;
};

/// The remote league configuration ("TS_LeaguesConfig"), members named as the
/// fields. It can change the values of the local leagues and shorten their
/// lists, never lengthen them.
struct LeagueRemoteConfig {
    bool IsEnabled = false;
    int NumberOfBots = 0, Duration = 0, PromoteCount = 0, AutoUpdateInterval = 0;
    std::vector<LeagueRemoteData> Leagues;

    static LeagueRemoteConfig FromJSON(const engine::Json& json);
};

/// The persistent league engine; one per run. Tournaments of `Duration`
/// seconds follow each other from `startTime` (local clock, "MM/dd/yyyy
/// HH:mm:ss"). Flags live in the publisher storage. Scores sent before start-up
/// finished are refused. Main thread only.
class LeaguesManager : public engine::Object, public ILeaderboardSystem {
public:
    static constexpr const char* HAS_JOINED_KEY = "TS_HasJoinedLeague";
    static constexpr const char* CURRENT_LEAGUE_KEY = "TS_CurrentLeagueIndex";
    static constexpr const char* SESSION_START_SCORE_KEY = "TS_SessionStartScore";
    static constexpr const char* SESSION_START_RANK_KEY = "TS_SessionStartRank";
    static constexpr const char* LEAGUE_REMOTE_CONFIG_KEY = "TS_LeaguesConfig";
    /// The host's name for what is collected to score (the rules screen asks
    /// it with true); none set means the rules say "Trophies". Run-wide.
    static std::function<std::string(bool)>& CustomInfoCollectionTxt();

    LeaguesManager();
    ~LeaguesManager() override;
    /// The running engine, or null before the game made one.
    static LeaguesManager* Instance();
    /// False for a second engine made while one runs: it does nothing and must be dropped.
    bool IsPrimary() const { return _primary; }
    /// Reads the template ("meta/leagues" and the bot names); false when missing.
    bool LoadTemplate();

    bool isEnabled = true;
    std::string startTime;
    bool hasLoggedParseError = false;
    int32_t Duration = 604800;
    int32_t promoteCount = 10;
    std::vector<League> leagues;
    /// The join offer's button does nothing of its own (a host joins the player itself).
    bool overrideJoin = false;
    /// How the standings animate a new score: only the player's row, per rank, within bounds.
    bool animatePlayerOnly = true;
    float perRankTime = 0.15f, maxPlayerAnimationTime = 3, minPlayerAnimationTime = 1;
    PseudoBetaDistLeaderboard Leaderboard;
    bool IsInitialized() const { return _initialized; }
    engine::Signal<> OnLeagueInitialized, OnConfigOverridden;

    /// Start-up: waits for the publisher core, applies the remote
    /// configuration, builds the bots, reports the session, then is initialised.
    void Start();

    const std::string& id() const { return Leaderboard.leaderboardData.leaderboardId; }
    bool HasJoined() const override;
    void SetHasJoined(bool value);
    /// The stored league, clamped to the leagues there are.
    int CurrentLeague() const;
    void SetCurrentLeague(int index);
    int SessionStartScore() const;
    void SetSessionStartScore(int value);
    int SessionStartRank();
    void SetSessionStartRank(int value);

    DateTime StartTime();
    DateTime LastStartTime();
    DateTime NextEndTime() override { return LastStartTime().AddSeconds(static_cast<int64_t>(Duration)); }
    TimeSpan RemainingTime() override { return NextEndTime() - TimeUtils::LocalNow(); }
    std::string RemainingTimeString() override { return TimeUtils::DynamicFormat(RemainingTime()); }

    void Score(int amount);
    int PlayerScore() override;
    LeaderboardCalculatedData GetCurrentScores();
    bool HasOutdatedScores() override;
    LeaderboardCalculatedData GetStoredScores();
    LeaderboardCalculatedData GetPastScores(const TournamentProgress& tournament);
    LeaderboardCalculatedData GetInitialScores() const { return Leaderboard.GetInitialScores(); }
    bool IsAnyLeagueActiveInCurrentTime();

    void LeagueUp();
    void LeagueDown();
    Zone GetZone(int rank, int participants) const;
    /// The package's rule: rank rewards, plus the current league's promotion box below the top.
    std::optional<RankRewards> GetRankAndPromotionRewards(int rank) const;
    /// The game's rule: rank rewards of `baseLeague`, plus the promotion box of the league entered.
    std::optional<RankRewards> GetRankAndPromotionRewards(int rank, int baseLeague, int destinationLeague) const;
    void ClaimRewards(const RewardList& rewards);
    /// The screens that `Show` opens (the menu's league screens, while they
    /// stand); `show` is called only while `owner` lives.
    void SetDefaultUIManager(const engine::Object& owner, std::function<void()> show,
                             std::function<void()> showInfo = {});
    /// Opens the league's screens when there are any.
    void Show();
    /// Opens the rules when there are screens; false when there are none.
    bool ShowInfo();
    void UpdateLeaderboardData();
    /// Applies a remote configuration; values that would break the schedule or
    /// the zones are logged and the local ones kept.
    void OverrideConfig(const LeagueRemoteConfig& cfg);

private:
    void Initialize();
    bool _primary = false;
    bool _initialized = false;
    engine::Ref<const engine::Object> _defaultUIManager;
    std::function<void()> _showUI, _showInfo;
    bool _started = false;
};

}  // namespace game::leagues
