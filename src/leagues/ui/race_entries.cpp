/*
 * Puts the race on other screens as a small track of lanes and as a button with the player's
 * place. On first enable each entry binds to the race manager, at once if the race module is
 * running, otherwise when it reports its start. From then on the manager's leaderboard signal
 * redraws them, and a press opens the race or, when none is configured, hides the entry. The
 * unread dots follow shared signals, so reading the result in one place clears them on both.
 */
#include "leagues/ui/race_entries.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets.h"
#include "hub/foundation/theme.h"
#include "leagues/race/unread_notification.h"
#include "leagues/ui/race_screens.h"
#include "leagues/ui/reward_displays.h"

namespace game::leagues {

namespace {
constexpr float LaneHeight = 48, LaneGap = 4, DotSize = 36;

// The dot sits on the entry's top right corner, over everything else in it.
engine::Node& AddDot(engine::Node& entry) {
    auto& dot = entry.Add<ui::Image>(UnreadNotification::UNREADSTRING, theme::Flat(theme::Badge, DotSize / 2),
                                     engine::TopRight({-8, -8}, {DotSize, DotSize}));
    // Touches pass through the dot to the button under it. It starts dark and is lit only by the
    // unread signal.
    dot.SetRaycastTarget(false);
    dot.SetActive(false);
    return dot;
}

// Both entries light and clear their dots on the race's one unread mark.
void FollowUnread(engine::Node& owner, engine::Node& dot) {
    // The handlers hold a checked reference, not the node itself, so a signal that comes after the
    // dot is destroyed does nothing.
    engine::Ref<engine::Node> ref(dot);
    UnreadNotification::notificationRead().Connect(owner, [ref] {
        if (auto* d = ref.Get()) d->SetActive(false);
    });
    UnreadNotification::unreadNotificationTrigger().Connect(owner, [ref] {
        if (auto* d = ref.Get()) d->SetActive(true);
    });
}
}  // namespace

engine::Sprite RaceRankSprite(int index) {
    static const char* const medals[] = {"\U0001F947", "\U0001F948", "\U0001F949"};
    // The index counts from zero: 2 gives the third medal, 3 and any negative index give an empty
    // sprite. Callers tell the two apart by the sprite's empty name.
    return index >= 0 && index < 3 ? engine::Sprite::Emoji(medals[index]) : engine::Sprite();
}

// ---- the track ------------------------------------------------------------------------

RaceTrack::RaceTrack(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _plate(Add<ui::Image>("Plate", theme::Flat(theme::Cream, 24), engine::Fill())),
      _parentTransform(
          Add<ui::LayoutGroup>("Lanes", ui::LayoutGroup::Kind::Column, engine::Fill(10, 10, 10, 10), LaneGap)),
      _raceTrackButton(Add<ui::Button>("RaceTrackButton", theme::TapArea, engine::Fill())),
      _notification(AddDot(*this)) {
    // Neither the plate nor the lanes take touches, so the button that fills the track gets a
    // press anywhere on it.
    _plate.SetRaycastTarget(false);
    // The member is kept as a plain node, but the constructor made it a LayoutGroup, so the cast
    // holds.
    static_cast<ui::LayoutGroup&>(_parentTransform).SetStretchCross(true);
    _parentTransform.SetTouchable(false);
}

void RaceTrack::OnFirstEnable() {
    RaceManager* manager = RaceManager::Instance();
    if (!manager) return;
    // The signal for the start may already have passed, so the flag is looked at first; waiting
    // for it then would leave the track unbound.
    if (manager->isRaceModuleInitialized)
        InitRaceTrack();
    else
        manager->RaceModuleInitialized.ConnectOnce(*this, [this] { InitRaceTrack(); });
}

void RaceTrack::InitRaceTrack() {
    if (RaceManager* manager = RaceManager::Instance()) Init(manager->GetCurrentRaceConfig(), *manager);
}

void RaceTrack::Init(const RaceConfig& config, RaceManager& manager) {
    // Only the address is kept, so the configuration has to outlive the track, which reads the
    // total score from it on every redraw.
    _raceConfig = &config;
    _raceManager = &manager;
    for (engine::Signal<>* joined : {&manager.OnRaceJoined, &manager.OnRaceContinue})
        joined->Connect(*this, [this] {
            SetActive(true);
            engine::log::Info("Race Join Triggered from raceTrack");
        });
    manager.OnRaceFinished.Connect(*this, [] { UnreadNotification::unreadNotificationTrigger().Emit(); });
    manager.OnRaceJoinDeclined.Connect(*this, [this] { SetActive(false); });
    manager.OnLeaderboardCalculation.Connect(*this, [this](const LeaderboardCalculatedData& s) { UpdateRaceTrack(s); });
    manager.OnRewardsClaimed.Connect(*this, [this] { ResetTrack(); });
    // Drops this track's earlier click connection first, so one press opens the race once even
    // when Init runs again.
    _raceTrackButton.Clicked.DisconnectOwner(*this);
    _raceTrackButton.Clicked.Connect(*this, [this] { CheckOnBtnClick(); });
    // The dot has to listen before the emit two lines below, or a race that finished earlier would
    // not light it.
    FollowUnread(*this, _notification);
    // Without standings no lanes are made yet; the first leaderboard signal then finds the sizes
    // differ and builds them.
    if (auto standings = manager.CalculateRaceProgress()) SpawnAllPlayers(*standings);
    if (manager.RaceFinished()) UnreadNotification::unreadNotificationTrigger().Emit();
    // Comes last: a player outside the race doesn't see the track until the joined or continued
    // signal shows it again.
    if (!manager.JoinedRace()) SetActive(false);
}

void RaceTrack::SpawnAllPlayers(const LeaderboardCalculatedData& standings) {
    // The list holds bare pointers to these children, so both are emptied together; a pointer left
    // behind would dangle.
    TransformUtils::DestroyChildrenImmediate(_parentTransform);
    _allParticipants.clear();
    // A total of zero, or no configuration, gives every lane a progress of 0 instead of a division
    // by zero. Otherwise 30 points of 120 fill 0.25 of the lane.
    const int total = _raceConfig ? _raceConfig->Leaderboard.leaderboardData.totalScore : 0;
    for (size_t i = 0; i < standings.participantDatas.size(); ++i) {
        auto& lane =
            _parentTransform.Add<Participant>("Lane" + std::to_string(i + 1), engine::TopStrip(0, LaneHeight), true);
        // The last place ends up on top: the leader runs along the bottom lane.
        lane.SetAsFirstSibling();
        lane.isPlayer = static_cast<int>(i) == standings.playerIndex;
        const int points = standings.participantDatas[i].score;
        lane.UpdateDataMiniRaceTrack(static_cast<int>(i),
                                     total > 0 ? static_cast<float>(points) / static_cast<float>(total) : 0,
                                     RaceRankSprite(static_cast<int>(i)));
        // The list stays in place order, index 0 being the leader, although the lanes stand in the
        // opposite order on screen.
        _allParticipants.push_back(&lane);
    }
}

void RaceTrack::UpdateRaceTrack(const LeaderboardCalculatedData& standings) {
    // A field that changed size (another race's configuration) is laid out anew.
    if (_allParticipants.size() != standings.participantDatas.size()) {
        SpawnAllPlayers(standings);
        return;
    }
    const int total = _raceConfig ? _raceConfig->Leaderboard.leaderboardData.totalScore : 0;
    // A lane belongs to a place, not to a participant. When two participants swap places the lanes
    // stay where they are and take each other's data, the player's mark included.
    for (size_t i = 0; i < _allParticipants.size(); ++i) {
        const int points = standings.participantDatas[i].score;
        _allParticipants[i]->isPlayer = static_cast<int>(i) == standings.playerIndex;
        _allParticipants[i]->UpdateDataMiniRaceTrack(
            static_cast<int>(i), total > 0 ? static_cast<float>(points) / static_cast<float>(total) : 0,
            RaceRankSprite(static_cast<int>(i)));
    }
}

// The lanes are emptied, not destroyed, so a next race with a field of the same size reuses them
// through UpdateRaceTrack.
void RaceTrack::ResetTrack() {
    for (size_t i = 0; i < _allParticipants.size(); ++i) {
        _allParticipants[i]->ResetMyDate(static_cast<int>(i));
        _allParticipants[i]->UpdateDataMiniRaceTrack(static_cast<int>(i), 0, RaceRankSprite(static_cast<int>(i)));
    }
    SetActive(false);
}

void RaceTrack::CheckOnBtnClick() {
    if (RaceManager* manager = _raceManager.Get(); manager && manager->IsConfigured()) {
        manager->OpenRace();
        return;
    }
    engine::log::Error("Race not configured coming from race track");
    SetActive(false);
}

// ---- the button -----------------------------------------------------------------------

RaceButton::RaceButton(std::string name, const engine::Layout& layout)
    : Node(std::move(name), layout),
      _raceBtn(Add<ui::Button>("RaceButton", theme::IconButton, engine::Fill())),
      _rankImg(Add<ui::Image>("Rank", engine::Sprite(), engine::BottomRight({-6, -6}, {64, 64}))),
      _rankTxt(_rankImg.Add<ui::Label>("Place", theme::Sized(theme::OnDark, theme::TextMin), engine::Fill())),
      _notification(AddDot(*this)) {
    _raceBtn.GetFace().SetSprite(engine::Sprite::Emoji("\U0001F3C1"));
    _rankImg.SetRaycastTarget(false);
    // The place label is a child of this image, so hiding the badge hides the number too. Both
    // wait for the first standings.
    _rankImg.SetActive(false);
}

void RaceButton::OnFirstEnable() {
    RaceManager* manager = RaceManager::Instance();
    if (!manager) return;
    // A button that comes after the race system started takes the race at once,
    // as the track does; one that comes before waits for the start.
    if (manager->isRaceModuleInitialized)
        InitButton();
    else
        manager->RaceModuleInitialized.ConnectOnce(*this, [this] { InitButton(); });
}

void RaceButton::InitButton() {
    if (RaceManager* manager = RaceManager::Instance()) Init(manager->GetCurrentRaceConfig(), *manager);
}

void RaceButton::Init(const RaceConfig& config, RaceManager& manager) {
    _raceConfigurations = &config;
    _raceManager = &manager;
    _raceBtn.Clicked.DisconnectOwner(*this);
    _raceBtn.Clicked.Connect(*this, [this] { CheckOnBtnClick(); });
    for (engine::Signal<>* joined : {&manager.OnRaceJoined, &manager.OnRaceContinue})
        joined->Connect(*this, [] { engine::log::Info("Race Join Triggered from Button"); });
    manager.OnRaceFinished.Connect(*this, [] { UnreadNotification::unreadNotificationTrigger().Emit(); });
    manager.OnLeaderboardCalculation.Connect(*this, [this](const LeaderboardCalculatedData& s) { UpdateButtonUI(s); });
    // The result is dropped on purpose: the button draws only from the leaderboard signal, so that
    // signal has to be connected before this call.
    manager.CalculateRaceProgress();
    FollowUnread(*this, _notification);
    if (manager.RaceFinished()) UnreadNotification::unreadNotificationTrigger().Emit();
}

void RaceButton::OnEnable() {
    // Does nothing while the button still waits for the race to start, because Init has not set
    // the manager yet.
    if (RaceManager* manager = _raceManager.Get()) manager->CalculateRaceProgress();
}

void RaceButton::Update(float) {
    RaceManager* manager = _raceManager.Get();
    // UpdateButtonUI shows the badge whenever standings arrive, without asking whether the player
    // is in the race. This check on each frame takes it away again after the race is left.
    if (manager && !manager->JoinedRace()) _rankImg.SetActive(false);
}

void RaceButton::UpdateButtonUI(const LeaderboardCalculatedData& standings) {
    // Has to run first, since everything below reads the stored index. Index 1 shows the second
    // medal without a number, index 4 shows a 5 on the disc.
    SetPlayerIndex(standings);
    const engine::Sprite badge = RaceRankSprite(_playerIndex);
    const bool medal = !badge.GetName().empty();
    // Below the podium the place's number stands on a plain disc.
    _rankImg.SetShape(theme::Flat(medal ? theme::Clear : theme::Steel, 32));
    _rankImg.SetSprite(badge);
    _rankTxt.SetActive(!medal);
    _rankTxt.SetText(std::to_string(_playerIndex + 1));
    _rankImg.SetActive(true);
}

void RaceButton::SetPlayerIndex(const LeaderboardCalculatedData& standings) {
    // An unchanged place returns early, so the start value keeps the progress the player had on
    // reaching this place, not the latest one.
    if (standings.playerIndex == _playerIndex) return;
    _playerIndex = standings.playerIndex;
    const auto& rows = standings.participantDatas;
    // An index outside the rows is still stored, but the start value stays as it was.
    if (_playerIndex >= 0 && _playerIndex < static_cast<int>(rows.size()))
        _playerRankStartValue = rows[_playerIndex].ProgressValue();
    engine::log::Info(fmt::format("Rank Changed {} pl index: {}", _playerRankStartValue, _playerIndex));
}

void RaceButton::CheckOnBtnClick() {
    if (RaceManager* manager = _raceManager.Get(); manager && manager->IsConfigured()) {
        manager->OpenRace();
        return;
    }
    engine::log::Error("Race not configured");
    SetActive(false);
}

}  // namespace game::leagues
