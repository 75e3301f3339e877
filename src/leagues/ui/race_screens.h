#pragma once
// The race's screens: the offer that takes the entry price, the standings
// with a bar per participant, the offer to go on with a running race, and
// the result with the place's reward. No screen of the game opens them: the
// developer's race (`OpenDebugRace`) does, from the debug panel or playtest.
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "leagues/race/race_manager.h"
#include "leagues/ui/race_entries.h"
#include "leagues/ui/race_rewards_display.h"

namespace game {
class CurrencyView;
class DialogFrame;
}  // namespace game

namespace game::leagues {

/// One standings row: place, name, points, the bar toward the total and the
/// gift of a podium place. A compact row (the race track's lane) shows only
/// the place and the bar.
class Participant : public engine::Node {
public:
    Participant(std::string name, const engine::Layout& layout, bool compact = false);
    bool isPlayer = false;
    void UpdateMyData(int points, int rank, float fill, const engine::Sprite& badge, const std::string& name);
    void UpdateDataMiniRaceTrack(int rank, float fill, const engine::Sprite& badge);
    void ResetMyDate(int rank);
    ui::Label& ScoreTxt() { return _scoreTxt; }
    ui::Label& NameTxt() { return _nameTxt; }
    RewardsDisplayButton& rewardsDisplayButton() { return _rewardsDisplayButton; }
    /// The bar's share of the total, 0 to 1.
    float ProgressValue() const { return _progress; }

private:
    void SetFill(float fill);
    ui::Image& _background;
    ui::Image& _rankImg;
    ui::Label& _rankTxt;
    ui::Label& _nameTxt;
    ui::Label& _scoreTxt;
    ui::Image& _track;
    ui::Image& _fill;
    RewardsDisplayButton& _rewardsDisplayButton;
    bool _compact;
    float _progress = 0;
};

/// The opt-in button: "Join" or "Continue" when free, the price with its
/// item's icon, or "WATCH" for a rewarded advert.
class JoinButton : public engine::Node {
public:
    JoinButton(std::string name, const engine::Layout& layout);
    void Init(std::function<void()> click, RaceOptInType type, const Requirement& price, const std::string& label);
    ui::Button& Btn() { return _btn; }

private:
    ui::Button& _btn;
};

/// The four screens over one dim backdrop; one shows at a time. They follow
/// the race manager's requests and end with the scene.
class RaceScreens : public engine::Node {
public:
    explicit RaceScreens(RaceManager& manager);
    void HideAll();
    /// Which screen shows: "start", "main", "end", "continue" or "".
    std::string Shown() const;
    void UpdateMainUI(const LeaderboardCalculatedData& standings);
    void CheckForRewards();
    /// The claim: everything is earned at the first press; then each reward
    /// line in turn, 150 ms apart, flies its icons to a counter of its kind,
    /// and once every burst has landed the result gives way to the next race.
    void ClaimClick();
    /// True from the press until the next race is offered.
    bool Claiming() const { return _claiming; }
    /// The claim's counter of a kind, while the claim shows it; else null.
    CurrencyView* ClaimCounter(GameItemType type) const;
    static std::string GetOrdinalIndicator(int place);
    const std::vector<Participant*>& MainRows() const { return _rows; }

private:
    DialogFrame& MakePanel(const char* name, const std::string& title, float height);
    void ShowPanel(DialogFrame& panel);
    void ShowStart();
    void ShowMain();
    void ShowEnd();
    void ShowContinue();
    void JoinRace();
    void ContinueRace();
    bool CanPay(RaceOptInType type, const Requirement& price);
    /// Pays `price` by `type` and runs `then` once paid (an advert pays when watched through).
    void Pay(RaceOptInType type, const Requirement& price, const char* placement, std::function<void()> then);
    void SpawnAllPlayers(const LeaderboardCalculatedData& standings);
    void FlyRewards(const RewardList& rewards);
    void LaunchLine(size_t index);
    void BurstEnded();
    /// The result hides; after 2 s the next race is offered.
    void ScreenAnimation();
    void CompleteClaim();

    engine::Ref<RaceManager> _race;
    engine::Node& _backdrop;
    DialogFrame& _start;
    DialogFrame& _main;
    DialogFrame& _end;
    DialogFrame& _continue;
    ui::Label& _startText;
    ui::Label& _startTime;
    JoinButton& _joinBtn;
    ui::Label& _mainText;
    ui::Label& _mainTime;
    engine::Node& _rowsParent;
    ui::Label& _rankTxt;
    ui::Label& _rewardLabelTxt;
    engine::Node& _subRewardsParent;
    ui::Button& _claimBtn;
    ui::Label& _continueTime;
    JoinButton& _continueBtn;
    std::vector<Participant*> _rows;
    DateTime _tempTimeAtContinue;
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

/// The developer's strip of entries that the game's own screens would carry:
/// the race's button and track, the league's show button and place badge.
class RaceEntriesStrip : public engine::Node {
public:
    RaceEntriesStrip();
    RaceButton& Button() { return _button; }
    RaceTrack& Track() { return _track; }

private:
    ui::Image& _plate;
    RaceButton& _button;
    RaceTrack& _track;
};

/// Opens the developer's race over `parent` (the shown scene's canvas): the
/// race of "meta/race" is made and started on first use and lasts the run.
/// Registers the playtest command `race` (state, `race score N`) while the
/// screens stand. False when the race's designer data is missing.
bool OpenDebugRace(engine::Node& parent);

}  // namespace game::leagues
