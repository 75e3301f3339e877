#pragma once
// The race's four screens: the offer that takes the entry price, the
// standings with a bar and a podium gift per place, the offer to go on with
// a running race, and the result that grants the place's reward. Each is a
// dialog of the race's holder (race_screens.h), which shows one at a time.
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/kit_views.h"
#include "leagues/race/race_manager.h"

namespace game {
class CurrencyView;
}

namespace game::leagues {

class JoinButton;
class Participant;
class RaceUIHolder;
class RewardsDisplayButton;

/// The offer of a race: its title, description and length, the join button
/// priced as the race says, and a refusal.
class RaceStartPanel : public DialogFrame {
public:
    RaceStartPanel(RaceUIHolder& holder, RaceManager& manager);
    void OnEnable() override;
    void SetStartPanelDisplayProperties();
    void DisplayRemainingTime();
    /// A join that cannot be paid now (short of the price, no advert ready)
    /// is switched off for the rest of the run.
    void CheckForEligibility();
    void JoinRace();
    void OnAdWatchCompleted(bool success);
    void DenyJoinOffer();
    JoinButton& JoinBtn() { return _joinBtn; }

private:
    RaceUIHolder& _holder;
    engine::Ref<RaceManager> _raceManager;
    ui::Label& _descriptionTxt;
    ui::Label& _timeRemainingTxt;
    JoinButton& _joinBtn;
    ui::Button& _noThanksBtn;
};

/// The standings: a row per participant with its bar and, on the podium, its
/// gift; a play button and a close button.
class MainRacePanel : public DialogFrame {
public:
    MainRacePanel(RaceUIHolder& holder, RaceManager& manager);
    void OnEnable() override;
    void OnDisable() override;
    /// The time left counts down while the standings show.
    void Update(float dt) override;
    const ui::Label& TimeText() const { return _timeTxt; }
    void SpawnAllPlayers(const LeaderboardCalculatedData& standings);
    void UpdateMainUI(const LeaderboardCalculatedData& standings);
    const std::vector<Participant*>& Rows() const { return _rows; }
    /// Raised by the play button, which closes the standings first: the game
    /// starts play from it (the race manager's `OnPlayButtonClicked`).
    static engine::Signal<>& onPlayButtonClicked();

private:
    RaceUIHolder& _holder;
    engine::Ref<RaceManager> _raceManager;
    ui::Label& _descriptionTxt;
    ui::Label& _timeTxt;
    engine::Node& _parentTransformForPlayers;
    std::vector<Participant*> _rows;
    float _sinceTime = 0;
};

/// The offer to go on with a running race after coming back: the time that
/// was left, the podium's gifts, the standings, the continue button priced as
/// the race says, and a refusal.
class RaceContinuePanel : public DialogFrame {
public:
    RaceContinuePanel(RaceUIHolder& holder, RaceManager& manager);
    void OnEnable() override;
    void OnDisable() override;
    void CheckForEligibility();
    /// The podium's gifts over the standings.
    void SetRewards();
    /// The standings as they stood when the race screens were made; they are
    /// not refreshed while the offer shows.
    void SpawnAllPlayers(const LeaderboardCalculatedData& standings);
    const std::vector<Participant*>& Rows() const { return _rows; }
    const std::vector<RewardsDisplayButton*>& RewardsPlaceHolders() const { return _rewardsPlaceHolders; }
    void DisplayRemainingTime();
    void ContinueRace();
    void OnAdWatchCompleted(bool success);
    void DenyJoinOffer();
    JoinButton& ContinueBtn() { return _continueBtn; }

private:
    RaceUIHolder& _holder;
    engine::Ref<RaceManager> _raceManager;
    ui::Label& _descriptionTxt;
    ui::Label& _timeRemainingTxt;
    engine::Node& _parentTransformForPlayers;
    JoinButton& _continueBtn;
    std::vector<RewardsDisplayButton*> _rewardsPlaceHolders;
    std::vector<Participant*> _rows;
    DateTime _tempTimeAtContinue;
};

/// The result: the place, its reward lines and the claim. Everything is
/// earned at the first press; then each line in turn, 150 ms apart, flies its
/// icons to a counter of its kind, and once every burst has landed the
/// result gives way to the next race.
class RaceEndPanel : public DialogFrame {
public:
    /// `claimCounters` is where the claim's counters stand: over every screen,
    /// so they outlast the result while the last icons land.
    RaceEndPanel(RaceUIHolder& holder, RaceManager& manager, engine::Node& claimCounters);
    void OnEnable() override;
    void CheckForRewards(const LeaderboardCalculatedData& standings);
    RewardList CalculateRewards(const LeaderboardCalculatedData& standings) const;
    void SpawnSubRewards(const RewardList& rewards);
    void SendCompleteEvent(const LeaderboardCalculatedData& standings);
    void SetTexts(const std::string& title, const std::string& claimLabel);
    void ClaimClick();
    /// True from the press until the next race is offered.
    bool Claiming() const { return _claiming; }
    /// The claim's counter of a kind, while the claim shows it; else null.
    CurrencyView* ClaimCounter(GameItemType type) const;
    /// The badge of the finishing place (hidden below the podium).
    ui::Image& RankImg() { return _rankImg; }
    static std::string GetOrdinalIndicator(int place);

private:
    void FlyRewards(const RewardList& rewards);
    void LaunchLine(size_t index);
    void BurstEnded();
    /// The result hides; after 2 s the next race is offered.
    void ScreenAnimation();
    void CompleteClaim();

    RaceUIHolder& _holder;
    engine::Ref<RaceManager> _raceManager;
    ui::Image& _rankImg;
    ui::Label& _rankTxt;
    ui::Label& _rewardLabelTxt;
    engine::Node& _subRewardsParent;
    ui::Button& _claimBtn;
    bool _claiming = false;
    engine::Tween _closing;
    // The claim's flights: the counters over the result, what each line earned
    // and the value its counter reaches when that line's icons land.
    engine::Node& _claimCounters;
    std::map<GameItemType, engine::Ref<CurrencyView>> _counters;
    std::vector<GameItem> _claimItems;
    std::vector<int> _claimTargets;
    std::vector<engine::Ref<engine::Node>> _claimLines;
    int _burstsLeft = 0;
    engine::Tween _claimSteps;
};

/// Whether a price can be paid now; a missing interface is logged and counts as yes.
bool CanPayRace(RaceOptInType type, const Requirement& price);
/// Pays a price: coins or items through the transactions interface, an advert
/// through the ads interface (its completion gets whether it was watched).
/// `then(true)` runs once paid; a refusal is logged and runs nothing.
void PayRace(const engine::Object& owner, RaceOptInType type, const Requirement& price, const char* placement,
             std::function<void(bool)> then);
/// A text of the race's screens.
std::string RaceText(const char* key, const char* english);

}  // namespace game::leagues
