#pragma once
// The small league views that go wherever a screen wants them: the icons of
// every league with the current one raised, one league's icon, its name, the
// countdown to the tournament's end, the player's rank badge, a button that
// opens the league and shows the player's place, an embeddable standings
// table and the hidden developer panel.
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/countdown_label.h"
#include "leagues/engine/leagues_manager.h"
#include "leagues/ui/league_ui_rules.h"

namespace game::leagues {

class LeaderboardEntriesDisplay;
class LeagueEndScreen;
class RankRewardsDisplay;

/// A league's name in the player's language.
std::string LeagueDisplayName(const League& league);
/// The game's name of the league at `index`: "UI/league.league{N}_name"
/// (N = index + 1), with the league's own name as the English text.
std::string LeagueNameByIndex(const std::vector<League>& leagues, int index);

/// One league: its icon on a plate, larger and ringed when it is the
/// player's, dimmed above it, with the promotion box it leads to.
class LeagueDisplay : public engine::Node {
public:
    LeagueDisplay(std::string name, const engine::Layout& layout);
    void Init(const League& league, int current, int index, bool showPromotionRewardsButton);
    void ResizeBackground(float width);
    void RescaleIcon(float scale);
    /// The pictures that repeat the icon take `sprite` (the next league's, on a result screen).
    void SetNextLeagueIcon(const engine::Sprite& sprite);
    std::vector<ui::Image*> additionalIconImgs;
    ui::Image& IconImg() { return _iconImg; }
    engine::Node& CurrentExtraGO() { return _currentExtraGO; }
    RankRewardsDisplay& PromotionRewardDisplay() { return _promotionRewardDisplay; }

    float currentLeagueScale = 1.25f, normalScale = 1;

private:
    ui::Image& _backgroundImg;
    engine::Node& _iconContainer;
    ui::Image& _iconImg;
    engine::Node& _currentExtraGO;
    RankRewardsDisplay& _promotionRewardDisplay;
};

/// Every league side by side, lowest first (or highest first with
/// `invertOrder`). `Show` flies the icons in one after another.
class LeaguesIconsDisplay : public engine::Node {
public:
    LeaguesIconsDisplay(std::string name, const engine::Layout& layout, engine::Vec2 itemSize = {150, 150});
    void Init(const std::vector<League>& leagues, int current);
    void Show();
    void UpdateVerticalLayoutStatus(bool on);
    void OnDisable() override;
    const std::vector<LeagueDisplay*>& Displays() const { return _leagueDisplays; }

    bool invertOrder = false, resizeBackground = false, rescaleIcon = false;
    float firstBackgroundWidth = 200, lastBackgroundWidth = 800, firstIconScale = 1, lastIconScale = 1.4f;
    int forceCurrent = -1;
    bool showPromotionRewards = false;
    /// Where the fly-in starts, in this node's space.
    engine::Vec2 initialLeaguesPosition{0, -600};

private:
    void Arrange();
    engine::Vec2 _itemSize;
    std::vector<LeagueDisplay*> _leagueDisplays;
    std::vector<engine::Tween> _tweens;
    bool _layoutEnabled = true;
};

/// The current league's name, followed by `suffix`.
class CurrentLeagueNameDisplay : public engine::Node {
public:
    CurrentLeagueNameDisplay(std::string name, const engine::Layout& layout, const engine::TextStyle& style);
    void Init(LeaguesManager& league);
    virtual void InitializeValues();
    ui::Label& Text() { return _text; }
    std::string suffix;

protected:
    ui::Label& _text;
    engine::Ref<LeaguesManager> _leaguesManager;
};

/// The game's current league name, localised by the league's place in the list;
/// with `asHeading`, as a table's heading ("Bronze League").
class VEKCurrentLeagueNameDisplay : public CurrentLeagueNameDisplay {
public:
    using CurrentLeagueNameDisplay::CurrentLeagueNameDisplay;
    void InitializeValues() override;
    bool asHeading = false;
};

/// Time left in the tournament, "Finished" once it ended, "JOIN" while the
/// player is not in it (unless told to show the time anyway). It is the
/// kit's countdown label, so it refreshes itself once a second while shown.
class RemainingTimeDisplay : public engine::Node {
public:
    enum class NotJoinedBehavior { Join = 0, Time = 1 };
    RemainingTimeDisplay(std::string name, const engine::Layout& layout, const engine::TextStyle& style);
    void Init(LeaguesManager& league) { Init(league, league); }
    /// Follows any leaderboard (a league or a race); `owner` is the object it lives in.
    void Init(const engine::Object& owner, ILeaderboardSystem& system);
    CountdownLabel& Text() { return _text; }
    NotJoinedBehavior notJoinedBehavior = NotJoinedBehavior::Join;

private:
    CountdownLabel& _text;
};

/// The player's place as a badge and a number, refreshed once a second
/// while shown (or the final place of a finished tournament).
class RankDisplay : public engine::Node {
public:
    enum class Type { CurrentTournament = 0, CompletedTournament = 1 };
    RankDisplay(std::string name, const engine::Layout& layout, std::vector<engine::Sprite> rankSprites);
    void UpdateRank(int playerRank);
    void OnEnable() override;
    void OnDisable() override;
    Type target = Type::CurrentTournament;
    engine::Ref<LeagueEndScreen> leaguesManagerEndScreen;
    float autoUpdateInterval = 1;
    ui::Label& RankTxt() { return _rankTxt; }
    ui::Image& RankImage() { return _rankImage; }

private:
    engine::Routine Poll();
    void Tick();
    ui::Image& _rankImage;
    ui::Label& _rankTxt;
    std::vector<engine::Sprite> _rankSprites;
    engine::RoutineHandle _polling;
};

/// A button that opens the league. It shows "join" before the player
/// joined, the final place of a finished tournament, or the current place
/// with an arrow and colour for the change since the last tap.
class LeagueShowButton : public engine::Node {
public:
    LeagueShowButton(std::string name, const engine::Layout& layout);
    void OnEnable() override;
    void OnDisable() override;
    void HandleButtonActiveState();
    void UpdateButton();
    void OnClick();
    ui::Button& GetButton() { return _button; }
    ui_rules::ShowButtonState State() const { return _state; }
    ui_rules::RankTrend Trend() const { return _trend; }
    ui::Label& ProgressRankText() { return _progressRankText; }
    ui::Label& FinishedRankText() { return _finishedRankText; }
    int lastRank = -1;
    float autoUpdateInterval = 1;

private:
    engine::Routine Poll();
    ui::Button& _button;
    engine::Node& _joinState;
    engine::Node& _progressState;
    engine::Node& _finishedState;
    ui::Label& _progressRankText;
    ui::Label& _finishedRankText;
    ui::Image& _upGO;
    ui::Image& _downGO;
    ui::Image& _progressHaloImg;
    engine::RoutineHandle _polling;
    ui_rules::ShowButtonState _state = ui_rules::ShowButtonState::Join;
    ui_rules::RankTrend _trend = ui_rules::RankTrend::Same;
    bool _subscribed = false;
};

/// The standings a league table is built with: the stored ones while a
/// finished tournament waits, the current ones once joined, else the first ones.
LeaderboardCalculatedData BuiltStandings(LeaguesManager& league);
/// The standings a league table moves to when it refreshes: the stored ones
/// while a finished tournament waits, else the current ones.
LeaderboardCalculatedData RefreshedStandings(LeaguesManager& league);
/// Builds `list` with `BuiltStandings`, the league's zones and its timing of
/// the player's climb.
void InitStandingsList(LeaderboardEntriesDisplay& list, LeaguesManager& league);

/// A standings table to embed in another screen (the level result): built
/// once the league engine is ready, refreshed, animated, each time it shows.
class LeagueView : public engine::Node {
public:
    LeagueView(std::string name, const engine::Layout& layout);
    void InitLeaderboard();
    void UpdateData(bool focusOnPlayer, bool animated);
    void OnFirstEnable() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float) override;
    LeaderboardEntriesDisplay& EntriesDisplay() { return _entriesDisplay; }
    bool IsBuilt() const { return _built; }
    RemainingTimeDisplay& RemainingTime() { return _remainingTime; }
    /// Off: showing the table keeps the rows it had, so its host can start
    /// the climb itself (`UpdateData`) when the moment comes.
    bool animateOnEnable = true;

private:
    LeaderboardEntriesDisplay& _entriesDisplay;
    RemainingTimeDisplay& _remainingTime;
    VEKCurrentLeagueNameDisplay& _currentLeagueNameDisplay;
    bool _isInitializing = false, _isAlreadyDataUpdated = false, _built = false;
};

/// The developer panel: the bot table's log and a button that adds a point.
/// Ten quick taps on `button` (outside the panel) open and close it. Only
/// debug builds make one.
class LeagueLogsDisplay : public engine::Node {
public:
    LeagueLogsDisplay(std::string name, const engine::Layout& layout, ui::Button& button);
    ~LeagueLogsDisplay() override;
    void OnClick();
    void Score();
    void Update(float) override;
    void OnEnable() override;
    void OnDisable() override;
    static bool IsDebugModeEnabled();
    ui::Label& Label() { return _label; }

private:
    ui::Label& _label;
    ui::Button& _scoreButton;
    ui_rules::TapCounter _taps;
};

}  // namespace game::leagues
