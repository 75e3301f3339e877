#pragma once
// The race: a short timed contest against a fixed field of bots. The
// player's points are real and stored; the bots' are worked out afresh from
// the elapsed share of the race and the player's points. A race ends when its
// time is up or when anyone reaches its total; the player then claims the
// reward of the finishing place. Nothing in the game starts one: the
// developer's race screen does, on its own stored keys.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/date_time.h"
#include "leagues/engine/leaderboard_time.h"
#include "leagues/engine/rank_rewards.h"
#include "leagues/engine/scores_storage.h"
#include "leagues/race/dynamic_score_leaderboard.h"

namespace game::leagues {

/// How a race is entered or continued.
enum class RaceOptInType { Free = 0, InGameCurrency = 1, Ad = 2 };

/// A price in one of the game's items.
struct Requirement {
    std::string requirement_img;
    std::string id;
    int32_t amount = 0;
};

struct RaceInitProperties {
    bool autoOfferRaceAtStart = false;
    RaceOptInType JoinCost = RaceOptInType::Free;
    Requirement joinCurrencyCost;
    bool ReofferRaceAfterSessionExit = false;
    RaceOptInType ReturnJoinCost = RaceOptInType::Free;
    Requirement returnJoinCurrencyCost;
};

/// One race: its texts, the reward of each place (entry 0 for the first),
/// its length and invitation interval in seconds, and its field.
struct RaceConfig {
    std::string RaceTitle, RaceDescription;
    std::vector<RankRewards> AllRewards;
    int32_t Duration = 0;
    int32_t MinInviteInterval = 0;
    RaceInitProperties AdvancedProperties;
    DynamicScoreLeaderboard Leaderboard;

    /// Designer data: {"title", "description", "duration", "min_invite_interval",
    /// "join": {"cost": "Free"|"InGameCurrency"|"Ad", "id", "amount"}, "return": {...},
    /// "auto_offer", "reoffer", "leaderboard_id", "player_name", "total_score",
    /// "online_time", "bots": [{"name", "icon", "curve": [[t, v], ...], "pacer", "closeness"}],
    /// "rewards": [{"box", "opened_box", "rewards": [{"id", "amount"}]}]}.
    static RaceConfig FromJSON(const engine::Json& json);
};

/// The race system; one per run. Its stored values live in the publisher
/// storage under keys of its own (`KeyPrefix` + name); the player's points in
/// the race leaderboard's own score storage, in the tournament keyed by the
/// race's start. Main thread only.
class RaceManager : public engine::Object, public ILeaderboardSystem {
public:
    static constexpr const char* KeyPrefix = "DebugRace_";

    RaceManager();
    ~RaceManager() override;
    static RaceManager* Instance();

    void OverrideConfig(const RaceConfig& config);
    const RaceConfig& GetCurrentRaceConfig() const { return _config; }
    bool IsConfigured() const { return _configured; }

    /// Starts the race system: a race the player has not joined starts now;
    /// then the automatic offer. Raises `RaceModuleInitialized`.
    void Initialize();
    bool isRaceModuleInitialized = false;

    // ---- stored values ----------------------------------------------------------
    bool JoinedRace() const;
    /// True first raises `OnRaceJoined` (the race starts then), then stores.
    void SetJoinedRace(bool value);
    bool DenyOffer() const;
    /// True first raises `OnRaceJoinDeclined` (older races' points go), then stores.
    void SetDenyOffer(bool value);
    DateTime StartTime() const;
    void SetStartTime(const DateTime& value);
    DateTime EndTime() const;
    void SetEndTime(const DateTime& value);
    DateTime LastPopUpShowTime() const;
    void SetLastPopUpShowTime(const DateTime& value);
    int RaceFinishCount() const;
    void SetRaceFinishCount(int value);
    int SessionStartScore() const;
    void SetSessionStartScore(int value);
    int SessionStartRank() const;
    void SetSessionStartRank(int value);

    bool RaceFinished() const { return _raceFinished; }
    bool raceContinueEligible() const;

    // ---- the leaderboard system ---------------------------------------------------
    bool HasJoined() const override { return JoinedRace(); }
    bool HasOutdatedScores() override { return _raceFinished; }
    DateTime NextEndTime() override { return EndTime(); }
    TimeSpan RemainingTime() override { return EndTime() - TimeUtils::LocalNow(); }
    std::string RemainingTimeString() override { return TimeUtils::DynamicFormat(RemainingTime()); }
    std::string TotalTimeDifferenceString() const;
    int PlayerScore() override;

    // ---- the race -------------------------------------------------------------------
    void SetRaceTimes();
    void SetRaceData() { SetRaceTimes(); }
    void ContinueRaceTimes(double remainingSeconds);
    void ContinueRace() { OnRaceContinue.Emit(); }
    /// The standings now (raises `OnLeaderboardCalculation`); none when the
    /// stored times do not make a race.
    std::optional<LeaderboardCalculatedData> CalculateRaceProgress();
    /// The same without the signal.
    std::optional<LeaderboardCalculatedData> CurrentStandings();
    void IncreasePlayerScore(int amount);
    /// Finishes a joined, running race when anyone reached the total or its time is up.
    void CheckRaceFinish(const LeaderboardCalculatedData& standings);
    static bool RaceIsCompletedByScoreWin(const std::vector<ParticipantData>& participants, int32_t target);
    /// What the screens open: the offer, the result or the standings.
    void OpenRace(std::function<void()> closeCallback = {});
    void DisplayRaceStartPanel();
    void DisplayRaceContinuePanel();
    void AutoDisplayRacePopUp();
    /// The reward of a place (the same list the configuration holds); empty beyond the list.
    RewardList GiveRewards(int position) const;
    /// The claim at the end: a new race starts now, the finished one's points
    /// go, the place's reward is earned, the next race is offered. A claim
    /// made while a claim's flight still runs, or with no finished race,
    /// earns nothing. The reset and every reward reach the disk in one write.
    /// Returns what was earned.
    RewardList ClaimRewards();
    /// A refusal from the start or continue screen.
    void DenyJoinOffer();
    void CloseRace();

    ScoresStorage& Scores();

    engine::Signal<const LeaderboardCalculatedData&> OnPlayerProgressed, OnLeaderboardCalculation;
    engine::Signal<> OnRewardsClaimed, OnRaceJoined, OnRaceContinue, OnRaceFinished, OnRaceJoinDeclined;
    engine::Signal<bool> OnMainRacePanelStateChanged;
    /// What the screens are asked to show.
    engine::Signal<> ShowStartPanel, ShowMainPanel, ShowEndPanel, ShowContinuePanel;
    engine::Signal<> RaceModuleInitialized;
    /// The standings' play button: the game starts play from it. Run-wide,
    /// as the button is the same on every race screen.
    static engine::Signal<>& OnPlayButtonClicked();
    std::function<void()> OnRaceClose;

private:
    std::string Key(const char* name) const { return std::string(KeyPrefix) + name; }
    DateTime ReadTime(const char* name, const DateTime& fallback) const;
    void WriteTime(const char* name, const DateTime& value);
    void StartFinishCheck();
    void OnJoined();

    RaceConfig _config;
    bool _configured = false;
    bool _raceFinished = false;
    std::unique_ptr<ScoresStorage> _scores;
    engine::Tween _finishCheck;
};

/// The race's reports: one publisher mission of type "race".
namespace RacesAnalytics {
void FireSessionEvent(RaceManager& manager, int playerPoints);
void FireCheckEvent(RaceManager& manager, int playerPoints);
void SendRaceCompleteEvent(const RaceConfig& config, int playerPoints, int playerRank);
}  // namespace RacesAnalytics

}  // namespace game::leagues
