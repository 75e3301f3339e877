#pragma once
// The race's screen holder with its rows and opt-in button: the four screens
// of race_panels.h over one backdrop. No screen of the game opens them: the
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
#include "leagues/ui/race_panels.h"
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
/// item's icon, or "WATCH" with the advert's icon.
class JoinButton : public engine::Node {
public:
    JoinButton(std::string name, const engine::Layout& layout);
    void Init(std::function<void()> click, RaceOptInType type, const Requirement& price, const std::string& label);
    ui::Button& Btn() { return _btn; }
    ui::Label& TxtBox() { return _txtBox; }
    engine::Node& HorizontalLayoutGroupTexts() { return _horizontalLayoutGroupTexts; }

private:
    ui::Button& _btn;
    ui::Label& _continueText;
    engine::Node& _horizontalLayoutGroupTexts;
    ui::Image& _iconImg;
    ui::Label& _txtBox;
};

/// The race's screens over one dim backdrop; one shows at a time. They follow
/// the race manager's requests and end with the scene. It holds the place
/// badges every screen shows and the picture of a place without a prize.
class RaceUIHolder : public engine::Node {
public:
    explicit RaceUIHolder(RaceManager& manager);
    void HideAll();
    /// Which screen shows: "start", "main", "end", "continue" or "".
    std::string Shown() const;
    void ShowPanel(DialogFrame& panel);
    void ShowStart();
    void ShowMain();
    void ShowEnd();
    void ShowContinue();
    RaceStartPanel& StartPanel() { return _startPanel; }
    MainRacePanel& MainPanel() { return _mainPanel; }
    RaceEndPanel& EndPanel() { return _endPanel; }
    RaceContinuePanel& ContinuePanel() { return _continuePanel; }
    /// The badge of each place, index 0 for the first; beyond the list, none
    /// (the place's number shows instead).
    std::vector<engine::Sprite> InGameRankSprites;
    engine::Sprite noRewardSprite;
    engine::Sprite RankSpriteTextCalculations(int index) const;
    engine::Sprite RankSpriteEndTextCalculations(int index) const { return RankSpriteTextCalculations(index); }

private:
    engine::Ref<RaceManager> _race;
    engine::Node& _backdrop;
    RaceStartPanel& _startPanel;
    MainRacePanel& _mainPanel;
    engine::Node& _claimCounters;
    RaceEndPanel& _endPanel;
    RaceContinuePanel& _continuePanel;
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
