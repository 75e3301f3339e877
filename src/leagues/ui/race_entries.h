#pragma once
// The race's two entries for the game's own screens: a compact track of the
// field's lanes and a button with the player's place, each with the dot
// that lights while a finished race waits to be looked at. Either opens the
// race. They find the race through `RaceManager::Instance()` once it started.
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "leagues/race/race_manager.h"

namespace game::leagues {

class Participant;

/// The badge of a place: medals for the podium, none below it (the place's
/// number shows instead).
engine::Sprite RaceRankSprite(int index);

/// The field as thin lanes, the player's lit; shown while the player is in a race.
class RaceTrack : public engine::Node {
public:
    RaceTrack(std::string name, const engine::Layout& layout);
    void OnFirstEnable() override;
    void InitRaceTrack();
    void Init(const RaceConfig& config, RaceManager& manager);
    void SpawnAllPlayers(const LeaderboardCalculatedData& standings);
    void UpdateRaceTrack(const LeaderboardCalculatedData& standings);
    /// After a claim: every lane empty, and the track hides until the next race.
    void ResetTrack();
    void CheckOnBtnClick();
    const std::vector<Participant*>& Lanes() const { return _allParticipants; }
    engine::Node& Notification() { return _notification; }
    ui::Button& RaceTrackButton() { return _raceTrackButton; }

private:
    const RaceConfig* _raceConfig = nullptr;
    engine::Ref<RaceManager> _raceManager;
    ui::Image& _plate;
    engine::Node& _parentTransform;
    ui::Button& _raceTrackButton;
    engine::Node& _notification;
    std::vector<Participant*> _allParticipants;
};

/// A round button with the race's flag and the player's place badge.
class RaceButton : public engine::Node {
public:
    RaceButton(std::string name, const engine::Layout& layout);
    void OnFirstEnable() override;
    void OnEnable() override;
    void Update(float) override;
    void InitButton();
    void Init(const RaceConfig& config, RaceManager& manager);
    void UpdateButtonUI(const LeaderboardCalculatedData& standings);
    void SetPlayerIndex(const LeaderboardCalculatedData& standings);
    void CheckOnBtnClick();
    /// The player's place last set, and the player row's progress then.
    int playerIndex() const { return _playerIndex; }
    float playerRankStartValue() const { return _playerRankStartValue; }
    ui::Image& RankImg() { return _rankImg; }
    engine::Node& Notification() { return _notification; }
    ui::Button& RaceBtn() { return _raceBtn; }

private:
    ui::Button& _raceBtn;
    ui::Image& _rankImg;
    ui::Label& _rankTxt;
    engine::Node& _notification;
    const RaceConfig* _raceConfigurations = nullptr;
    engine::Ref<RaceManager> _raceManager;
    int _playerIndex = 0;
    float _playerRankStartValue = 0;
};

}  // namespace game::leagues
