/*
 * Runs one race at a time: configuration, joining, scoring, finish, claim and reports. The times
 * and flags live in publisher storage and the points in `ScoresStorage` under the race's start,
 * while the standings are recomputed from them whenever needed. `_raceFinished` is held in memory
 * only, so after a restart `CheckRaceFinish` has to find the end again from the stored values.
 * Apply a configuration with `OverrideConfig` before `Initialize`, since the race's length, field
 * and offers come from it.
 */
#include "leagues/race/race_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"
#include "leagues/race/unread_notification.h"
#include "sdk/tavo_analytics.h"
#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

namespace {
RaceManager* g_instance = nullptr;
// Used for both writing and reading: stored times that no longer match it are read as their
// fallback. It keeps whole seconds only.
constexpr const char* TimeFormat = "MM/dd/yyyy HH:mm:ss";

constexpr engine::EnumName<RaceOptInType> kOptIns[] = {
    {RaceOptInType::Free, "Free"}, {RaceOptInType::InGameCurrency, "InGameCurrency"}, {RaceOptInType::Ad, "Ad"}};

// An unknown cost name counts as Free. The price is read whatever the type.
void ReadOptIn(const engine::Json& j, RaceOptInType& type, Requirement& price) {
    type = engine::ParseName(kOptIns, j["cost"].AsString("Free")).value_or(RaceOptInType::Free);
    price.id = j["id"].AsString();
    price.amount = j["amount"].AsInt();
    price.requirement_img = j["sprite"].AsString();
}

// Case is ignored, and any stored text other than "true" reads as false; the fallback serves a key
// that has no value.
bool ReadBool(const std::string& key, bool fallback) {
    std::string text = sdk::TavoStorage::GetString(key, fallback ? "True" : "False");
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}
}  // namespace

RaceConfig RaceConfig::FromJSON(const engine::Json& j) {
    RaceConfig c;
    c.RaceTitle = j["title"].AsString();
    c.RaceDescription = j["description"].AsString();
    c.Duration = j["duration"].AsInt();
    c.MinInviteInterval = j["min_invite_interval"].AsInt();
    c.AdvancedProperties.autoOfferRaceAtStart = j["auto_offer"].AsBool();
    c.AdvancedProperties.ReofferRaceAfterSessionExit = j["reoffer"].AsBool();
    ReadOptIn(j["join"], c.AdvancedProperties.JoinCost, c.AdvancedProperties.joinCurrencyCost);
    ReadOptIn(j["return"], c.AdvancedProperties.ReturnJoinCost, c.AdvancedProperties.returnJoinCurrencyCost);
    auto& data = c.Leaderboard.leaderboardData;
    data.leaderboardId = j["leaderboard_id"].AsString("race");
    data.playerProfile.name = j["player_name"].AsString("You");
    data.playerProfile.icon = j["player_icon"].AsString();
    data.totalScore = j["total_score"].AsInt();
    // The field's own initial value, 20, is the fallback here.
    data.onlineTime = j["online_time"].AsInt(data.onlineTime);
    j["bots"].ForEach([&](const std::string&, const engine::Json& b) {
        DynamicScoreBotData bot;
        bot.profile.name = b["name"].AsString();
        bot.profile.icon = b["icon"].AsString();
        // Any value below 1 leaves the bot without a pacer rank, so its closeness decides instead.
        bot.hardcodeBotRank = b["pacer"].AsInt(-1);
        bot.dynamicClosenessToPlayerScore = b["closeness"].AsFloat();
        b["curve"].ForEach([&](const std::string&, const engine::Json& k) {
            bot.animationCurve.keys.push_back({k[0].AsFloat(), k[1].AsFloat()});
        });
        data.bots.push_back(std::move(bot));
    });
    // List order is the place: `GiveRewards` indexes this list with the zero-based rank.
    j["rewards"].ForEach([&](const std::string&, const engine::Json& r) {
        RankRewards rank;
        rank.boxSprite = r["box"].AsString();
        rank.openedBoxSprite = r["opened_box"].AsString();
        r["rewards"].ForEach([&](const std::string&, const engine::Json& x) {
            rank.Rewards().push_back(
                std::make_shared<LeaderboardReward>(x["id"].AsString(), x["amount"].AsInt(), x["sprite"].AsString()));
        });
        c.AllRewards.push_back(std::move(rank));
    });
    return c;
}

// The first manager built becomes the instance; a later one does not replace it.
RaceManager::RaceManager() {
    if (!g_instance) g_instance = this;
}

// Only the registered manager clears the pointer, so destroying another leaves `Instance()`
// intact.
RaceManager::~RaceManager() {
    if (g_instance == this) g_instance = nullptr;
}

RaceManager* RaceManager::Instance() { return g_instance; }

// Built on first use, so it can be connected to whatever the order of static initialization.
engine::Signal<>& RaceManager::OnPlayButtonClicked() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& UnreadNotification::notificationRead() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& UnreadNotification::unreadNotificationTrigger() {
    static engine::Signal<> signal;
    return signal;
}

// The score storage is dropped because it was built with the old leaderboard id; the next
// `Scores()` call builds it with the new one. References from earlier `Scores()` calls die here.
// The stored times and flags are untouched.
void RaceManager::OverrideConfig(const RaceConfig& config) {
    _config = config;
    _configured = true;
    _scores.reset();
}

ScoresStorage& RaceManager::Scores() {
    if (!_scores) _scores = std::make_unique<ScoresStorage>(_config.Leaderboard.leaderboardData.leaderboardId);
    return *_scores;
}

// ---- stored values --------------------------------------------------------------

bool RaceManager::JoinedRace() const { return ReadBool(Key("RaceJoinStatus"), false); }

// The flag is stored last, so listeners of `OnRaceJoined` still read the old value. Passing true
// for a race already joined starts it over with new times.
void RaceManager::SetJoinedRace(bool value) {
    if (value) OnJoined();
    sdk::TavoStorage::SetString(Key("RaceJoinStatus"), value ? "True" : "False");
}

bool RaceManager::DenyOffer() const { return ReadBool(Key("RaceOfferRefuse"), false); }

void RaceManager::SetDenyOffer(bool value) {
    if (value) {
        OnRaceJoinDeclined.Emit();
        // Only the current race keeps its points.
        Scores().ClearPastScores(StartTime());
    }
    sdk::TavoStorage::SetString(Key("RaceOfferRefuse"), value ? "True" : "False");
}

// A missing or unreadable time gives the fallback.
DateTime RaceManager::ReadTime(const char* name, const DateTime& fallback) const {
    DateTime out;
    const std::string text = sdk::TavoStorage::GetString(Key(name), "");
    return DateTimeExtension::TryParseExact(text, TimeFormat, out) ? out : fallback;
}

void RaceManager::WriteTime(const char* name, const DateTime& value) {
    sdk::TavoStorage::SetString(Key(name), DateTimeExtension::Format(value, TimeFormat));
}

DateTime RaceManager::StartTime() const { return ReadTime("StartTime", TimeUtils::Epoch()); }
void RaceManager::SetStartTime(const DateTime& value) { WriteTime("StartTime", value); }
DateTime RaceManager::EndTime() const { return ReadTime("EndTime", TimeUtils::Epoch()); }
void RaceManager::SetEndTime(const DateTime& value) { WriteTime("EndTime", value); }
// With nothing stored this is the present moment, so a positive invitation interval cannot have
// passed until a panel has been shown once.
DateTime RaceManager::LastPopUpShowTime() const { return ReadTime("AutoShowTime", TimeUtils::LocalNow()); }
void RaceManager::SetLastPopUpShowTime(const DateTime& value) { WriteTime("AutoShowTime", value); }
int RaceManager::RaceFinishCount() const { return sdk::TavoStorage::GetInt(Key("FinishCounter"), 0); }
void RaceManager::SetRaceFinishCount(int value) { sdk::TavoStorage::SetInt(Key("FinishCounter"), value); }
int RaceManager::SessionStartScore() const { return sdk::TavoStorage::GetInt(Key("TS_RaceSessionStartScore"), 0); }
void RaceManager::SetSessionStartScore(int v) { sdk::TavoStorage::SetInt(Key("TS_RaceSessionStartScore"), v); }
int RaceManager::SessionStartRank() const { return sdk::TavoStorage::GetInt(Key("TS_RaceSessionStartRank"), 0); }
void RaceManager::SetSessionStartRank(int v) { sdk::TavoStorage::SetInt(Key("TS_RaceSessionStartRank"), v); }

// Relies on `_raceFinished` being up to date, which is why `AutoDisplayRacePopUp` recalculates
// first.
bool RaceManager::raceContinueEligible() const {
    return _config.AdvancedProperties.ReofferRaceAfterSessionExit && !_raceFinished && JoinedRace();
}

std::string RaceManager::TotalTimeDifferenceString() const {
    return TimeUtils::DynamicFormat(TimeSpan::FromSeconds(_config.Duration));
}

// The points are found by the race's start, so moving the start makes them read as 0 unless that
// start has points of its own. They are not capped here; the leaderboard does that.
int RaceManager::PlayerScore() {
    auto* s = Scores().GetStoredPlayerScore(StartTime());
    return s ? s->score : 0;
}

// ---- the race -------------------------------------------------------------------------

void RaceManager::SetRaceTimes() {
    const DateTime start = TimeUtils::Round(TimeUtils::LocalNow());
    // The end is counted from the same rounded start: a start of 10:00:00 and a duration of 300
    // give 10:05:00. A negative duration counts as 0.
    SetStartTime(start);
    SetEndTime(start.AddSeconds(static_cast<int64_t>(std::max(_config.Duration, 0))));
    engine::log::Info("StartTime: " + DateTimeExtension::Format(start, TimeFormat));
    engine::log::Info("EndTime: " + DateTimeExtension::Format(EndTime(), TimeFormat));
}

// Only the end moves. The start must stay, as the player's points are stored under it.
void RaceManager::ContinueRaceTimes(double remainingSeconds) {
    SetEndTime(TimeUtils::LocalNow().AddSeconds(std::max(remainingSeconds, 0.0)));
    engine::log::Info("Adjust End Time On Continue: " + DateTimeExtension::Format(EndTime(), TimeFormat));
}

// Raises nothing, so the repeating finish check can call it without waking the screens.
std::optional<LeaderboardCalculatedData> RaceManager::CurrentStandings() {
    return _config.Leaderboard.CalculatedData(StartTime(), EndTime(), TimeUtils::LocalNow(), PlayerScore());
}

std::optional<LeaderboardCalculatedData> RaceManager::CalculateRaceProgress() {
    auto standings = CurrentStandings();
    if (standings) {
        // Checked before the signal, so its listeners already see whether the race is finished.
        CheckRaceFinish(*standings);
        OnLeaderboardCalculation.Emit(*standings);
    }
    return standings;
}

void RaceManager::IncreasePlayerScore(int amount) {
    if (!_configured) {
        engine::log::Error("Race has not been configured call SetRaceConfiguration method");
        return;
    }
    Scores().IncrementPlayerScore(amount, _config.Leaderboard.leaderboardData.playerProfile, StartTime(), EndTime());
    // A scoring step that ends the race raises `OnRaceFinished`, then `OnLeaderboardCalculation`,
    // then `OnPlayerProgressed`.
    if (auto standings = CalculateRaceProgress()) OnPlayerProgressed.Emit(*standings);
}

// Bots count as well as the player. Scores are never below 0, so a target of 0 is met at once.
bool RaceManager::RaceIsCompletedByScoreWin(const std::vector<ParticipantData>& participants, int32_t target) {
    return std::any_of(participants.begin(), participants.end(),
                       [target](const ParticipantData& p) { return p.score >= target; });
}

void RaceManager::CheckRaceFinish(const LeaderboardCalculatedData& standings) {
    // Only a race the player is in can finish; one that has, finishes once.
    if (_raceFinished || !JoinedRace()) return;
    const bool byScore =
        RaceIsCompletedByScoreWin(standings.participantDatas, _config.Leaderboard.leaderboardData.totalScore);
    // Exactly zero time left counts as up.
    if (!byScore && RemainingTime().TotalMilliseconds() > 0) return;
    // Set before the signal, so a listener that recalculates the standings cannot raise it again.
    _raceFinished = true;
    engine::log::Info("Race Finished");
    OnRaceFinished.Emit();
}

void RaceManager::StartFinishCheck() {
    // Ends an earlier check, so that one at most is running.
    _finishCheck.Kill();
    // The wait comes before the check for a reason: `SetJoinedRace` stores the flag only after
    // `OnJoined` returns, and a check run at once would find the race not joined and stop itself.
    _finishCheck = engine::Sequence(*this)
                       .AppendInterval(1)
                       .AppendCallback([this] {
                           if (auto standings = CurrentStandings()) CheckRaceFinish(*standings);
                           // Nothing is left to watch once the race is finished or left; the next
                           // join starts a new check.
                           if (_raceFinished || !JoinedRace()) _finishCheck.Kill();
                       })
                       .Loops(-1)
                       .IgnoreTimeScale();
}

void RaceManager::OnJoined() {
    // Goes out before the new times are set, so its listeners still read the previous start and
    // end.
    OnRaceJoined.Emit();
    SetRaceTimes();
    _raceFinished = false;
    StartFinishCheck();
    // Adds no points, but passes the new start and end, so it has to follow `SetRaceTimes`.
    Scores().IncrementPlayerScore(0, _config.Leaderboard.leaderboardData.playerProfile, StartTime(), EndTime());
}

void RaceManager::Initialize() {
    // A joined race keeps its stored times and goes on across runs; only its finish check is
    // started again.
    if (!JoinedRace())
        SetRaceTimes();
    else
        StartFinishCheck();
    // The report recalculates the progress, so a race whose time ran out between runs is marked
    // finished here, before any panel is offered.
    if (JoinedRace()) RacesAnalytics::FireSessionEvent(*this, PlayerScore());
    AutoDisplayRacePopUp();
    isRaceModuleInitialized = true;
    RaceModuleInitialized.Emit();
}

// The time stored here is what the invitation interval is measured from.
void RaceManager::DisplayRaceStartPanel() {
    SetLastPopUpShowTime(TimeUtils::LocalNow());
    ShowStartPanel.Emit();
}

void RaceManager::DisplayRaceContinuePanel() {
    SetLastPopUpShowTime(TimeUtils::LocalNow());
    ShowContinuePanel.Emit();
}

void RaceManager::AutoDisplayRacePopUp() {
    CalculateRaceProgress();
    const auto& props = _config.AdvancedProperties;
    // The first offer or the continue offer, never both, as one needs a race not joined and the
    // other a joined one.
    if (props.autoOfferRaceAtStart && !JoinedRace() && RaceFinishCount() == 0)
        DisplayRaceStartPanel();
    else if (raceContinueEligible())
        DisplayRaceContinuePanel();
    // A refused race is offered again once the interval has passed: last shown at 10:00:00 with an
    // interval of 600, from 10:10:00 on. An offer made just above has renewed the show time, so a
    // positive interval holds back a second one.
    if (DenyOffer() && !JoinedRace()) {
        if (LastPopUpShowTime().AddSeconds(static_cast<int64_t>(_config.MinInviteInterval)) <= TimeUtils::LocalNow())
            DisplayRaceStartPanel();
        else
            engine::log::Info("Min Invite Interval not passed");
    }
}

void RaceManager::OpenRace(std::function<void()> closeCallback) {
    // Replaces the earlier callback even when the new one is empty.
    OnRaceClose = std::move(closeCallback);
    UnreadNotification::notificationRead().Emit();
    if (!JoinedRace()) {
        DisplayRaceStartPanel();
    } else if (_raceFinished) {
        ShowEndPanel.Emit();
    } else {
        ShowMainPanel.Emit();
        RacesAnalytics::FireCheckEvent(*this, PlayerScore());
    }
}

// The position is zero-based; a place outside the list, negative ones included, earns nothing.
RewardList RaceManager::GiveRewards(int position) const {
    if (position < 0 || position >= static_cast<int>(_config.AllRewards.size())) return {};
    return _config.AllRewards[position].Rewards();
}

RewardList RaceManager::ClaimRewards() {
    if (!_raceFinished || !JoinedRace()) return {};
    // Has to come before the reset: `SetRaceTimes` moves the start, and the finished race's points
    // would no longer be found. Without standings the reward list is empty, yet the race is still
    // reset.
    auto standings = CurrentStandings();
    const RewardList rewards = standings ? GiveRewards(standings->playerIndex) : RewardList();
    // The reset and every reward land in one write, though the screen shows
    // them one line at a time: a kill at any moment of the claim either keeps
    // the finished race to claim again or holds all it paid, never a part.
    engine::prefs::WriteBatch batch;
    // The race is over before anything is earned: a second press finds nothing to claim.
    SetRaceTimes();
    SetJoinedRace(false);
    _raceFinished = false;
    // The start is already the new one, so the finished race counts as past and its points go.
    Scores().ClearPastScores(StartTime());
    engine::log::Info(fmt::format("Player Receive Reward: {}", rewards.size()));
    if (!rewards.empty() && !sdk::TavoGameInterfaces::HasTransactions()) {
        engine::log::Error("Race rewards: no transactions interface is registered; nothing was earned");
    } else {
        for (const auto& r : rewards)
            if (r) sdk::Earn(sdk::TavoGameInterfaces::Transactions(), *r);
    }
    // The write batch is still open while these listeners run, as it lasts until the function
    // returns.
    OnRewardsClaimed.Emit();
    return rewards;
}

// The race is left first, so listeners of `OnRaceJoinDeclined` find it not joined; the close
// callback runs after everything is stored.
void RaceManager::DenyJoinOffer() {
    if (JoinedRace()) SetJoinedRace(false);
    SetDenyOffer(true);
    CloseRace();
}

void RaceManager::CloseRace() {
    // Calls a copy, so a callback that opens the race again, and so replaces `OnRaceClose`, does
    // not destroy itself while running. It stays set, and a second close calls it again.
    if (auto close = OnRaceClose) close();
}

// ---- reports --------------------------------------------------------------------------

namespace RacesAnalytics {

// Recalculating raises the progress signals and may finish the race.
void FireSessionEvent(RaceManager& m, int playerPoints) {
    auto standings = m.CalculateRaceProgress();
    if (!standings || standings->participantDatas.empty()) return;
    const int points = standings->participantDatas[standings->playerIndex].score;
    // One-based here, while `playerIndex` counts from 0.
    const int rank = standings->playerIndex + 1;
    const double seconds = (TimeUtils::LocalNow() - m.StartTime()).TotalSeconds();
    auto data = engine::Json::Object();
    // Whole minutes: 150 seconds give 2.
    data.Set("time_in_tournament", static_cast<int>(seconds / 60));
    data.Set("step_type", "session");
    // A race that has only just begun has no pace yet.
    data.Set("velocity", seconds > 0 ? static_cast<double>(points) / seconds : 0.0);
    // The stored score is read before it is replaced, so each report gives the change since the
    // last one: 40 then 55 gives 15.
    data.Set("score_delta", points - m.SessionStartScore());
    m.SetSessionStartScore(points);
    // Negative when the player has climbed: from rank 5 to rank 3 is -2.
    data.Set("rank_delta", rank - m.SessionStartRank());
    m.SetSessionStartRank(rank);
    sdk::TavoAnalytics::MissionStep(false, "race", m.GetCurrentRaceConfig().RaceTitle, "race", playerPoints,
                                    std::nullopt, data);
}

void FireCheckEvent(RaceManager& m, int playerPoints) {
    auto standings = m.CalculateRaceProgress();
    if (!standings || standings->participantDatas.empty()) return;
    const auto& rows = standings->participantDatas;
    const int i = standings->playerIndex;
    const int own = rows[i].score;
    auto data = engine::Json::Object();
    // In a descending field of 200, 170, 150 and 120 with the player on 150, the three deltas are
    // 50, 20 and -30. The first place has nobody ahead and the last nobody behind, so those deltas
    // are 0.
    data.Set("delta_to_1", i == 0 ? 0 : rows[0].score - own);
    data.Set("delta_to_next", i == 0 ? 0 : rows[i - 1].score - own);
    data.Set("delta_to_previous", i + 1 >= static_cast<int>(rows.size()) ? 0 : rows[i + 1].score - own);
    data.Set("step_type", "check");
    sdk::TavoAnalytics::MissionStep(false, "race", m.GetCurrentRaceConfig().RaceTitle, "race", playerPoints,
                                    std::nullopt, data);
}

void SendRaceCompleteEvent(const RaceConfig& config, int playerPoints, int playerRank) {
    auto data = engine::Json::Object();
    data.Set("PlayerRank", playerRank);
    const std::string& id = config.Leaderboard.leaderboardData.leaderboardId;
    // Only the first place completes the mission. The rank is one-based, unlike the position given
    // to `GiveRewards`.
    if (playerRank == 1)
        sdk::TavoAnalytics::MissionCompleted(false, "Race", config.RaceTitle, id, playerPoints, std::nullopt, data);
    else
        sdk::TavoAnalytics::MissionFailed(false, "Race", config.RaceTitle, id, playerPoints, std::nullopt, data);
}

}  // namespace RacesAnalytics

}  // namespace game::leagues
