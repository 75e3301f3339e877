#pragma once
// The league's own screens besides the standings: the base they share, the
// join offer, the name popup, the rules dialog and the result screen of a
// finished tournament.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"
#include "leagues/engine/leaderboard_data.h"
#include "leagues/engine/rank_rewards.h"

namespace game {
class DialogFrame;
}

namespace game::leagues {

class LeaguesManager;
class LeaguesUIManager;
class LeaguesIconsDisplay;
class LeagueDisplay;
class RankRewardsDisplay;

/// A full league screen, shown and hidden by switching its node. `Init` runs
/// once the league engine is ready.
class LeagueScreen : public engine::Node {
public:
    using Node::Node;
    virtual void Init(LeaguesUIManager& uiManager);
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

protected:
    engine::Ref<LeaguesManager> _leaguesManager;
    engine::Ref<LeaguesUIManager> _uiManager;
};

/// The join offer: the leagues' icons fly in; continue hides the offer and
/// raises `OnContinue` (the UI manager then asks for a name).
class LeagueOfferScreen : public LeagueScreen {
public:
    LeagueOfferScreen();
    void Init(LeaguesUIManager& uiManager) override;
    void Show() override;
    engine::Signal<> OnContinue;
    ui::Button& ContinueBtn() { return _continueBtn; }

private:
    ui::Label& _title;
    LeaguesIconsDisplay& _leaguesDisplay;
    ui::Label& _text;
    ui::Button& _continueBtn;
};

/// The player's name for the tables. Continue stores a non-empty name (cut
/// to its longest); either button closes the popup and raises the shared
/// `OnUsernamePopupClosed`.
class LeagueUsernamePopupScreen : public Popup {
public:
    LeagueUsernamePopupScreen();
    void OnPopupPreshow() override;
    void ContinueButtonPressed();
    void CloseButtonPressed();
    ui::TextField& InputField() { return _inputField; }

private:
    void ClosePopup();
    DialogFrame& _frame;
    ui::TextField& _inputField;
    ui::Button& _continueButton;
};

/// How leagues work, in three steps; closed by its button.
class LeagueInfoScreen : public Popup {
public:
    LeagueInfoScreen();
    /// Fills the three steps from the running league (its promotion count).
    void Init();
    void Show();
    void Hide();
    ui::Label& Step(int i) { return *_steps[i]; }
    ui::Button& CloseButton() { return _ok; }

private:
    DialogFrame& _frame;
    ui::Label* _steps[3] = {};
    ui::Button& _ok;
};

/// The result of a finished tournament: the final place, the promotion, stay
/// or demotion, the rank's rewards (granted when the screen shows, so
/// leaving early loses nothing), a chest to open when they are boxed, and
/// the way back to the new tournament's standings.
class LeagueEndScreen : public LeagueScreen {
public:
    LeagueEndScreen();
    virtual void Show(const LeaderboardCalculatedData& scores);
    using LeagueScreen::Show;
    /// The player's final zero-based rank, read by the rank badge.
    int rank = 0;
    bool ChestOpened = false;
    /// The rewards of an opened chest fly out to their counters on continue.
    bool flyOutRewards = true;
    /// Hides the screen and stops its motions (a leave half-way loses nothing).
    void Hide() override;
    ui::Button& ContinueBtn() { return _continueBtn; }
    ui::Button& OpenBtn() { return _openBtn; }

protected:
    /// Everything this screen draws of its own; a screen that shows the
    /// result its own way hides it.
    engine::Node& OwnLayout() { return _ownLayout; }

private:
    void OpenFlow();
    void ContinueFlow();
    void BackToStandings();
    /// After the flight: a pause, then the standings of the new tournament. Runs once.
    void ClosingSequence();

    engine::Node& _ownLayout;
    ui::Label& _recapTitleLbl;
    LeagueDisplay& _leagueDisplay;
    ui::Label& _recapMessageLbl;
    RankRewardsDisplay& _rankRewardsDisplay;
    ui::Button& _openBtn;
    ui::Button& _continueBtn;
    RankRewards _rewards;
    bool _hasRewards = false;
    engine::Tween _chest, _flights, _closing;
    bool _closingStarted = false;
};

/// Inside the result screen: the chest animation calls `OpenChest` as the lid opens.
class LeagueEndScreenChestAnimation : public engine::Node {
public:
    LeagueEndScreenChestAnimation() : Node("ChestAnimation") {}
    void OnCreated() override;
    /// The first box below this node shows its opened picture.
    void OpenChest();

private:
    engine::Ref<LeagueEndScreen> _endScreen;
};

}  // namespace game::leagues
