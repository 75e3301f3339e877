#pragma once
// The league's screens and the choice, each time the league opens, of which
// one the player sees: the join offer before joining, the result while a
// finished tournament waits, else the standings.
#include <vector>

#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace game::leagues {

class LeaguesManager;
class LeagueEndScreen;
class LeagueInfoScreen;
class LeagueLeaderboardScreen;
class LeagueOfferScreen;
class LeagueUsernamePopupScreen;

/// Owns the five screens: the three full screens as its children, the name
/// popup and the rules dialog on the dialog layer it is given. It builds them
/// once the league engine is ready; an opening asked for before then waits
/// and happens as soon as it is. It becomes the engine's `Show` target while
/// it stands. Main thread only.
class LeaguesUIManager : public engine::Node {
public:
    LeaguesUIManager(std::string name, engine::Node& dialogLayer);
    ~LeaguesUIManager() override;

    virtual void Init();
    virtual void JoinLeague();
    virtual void ShowLeagueUI();
    virtual bool ShowOfferScreen();
    virtual bool HandleStoredScores();
    virtual void ResetLeaderboard();
    virtual void HideAll();
    void ShowUsernameScreen();
    /// The rules as they stand (their texts are filled by `LeagueInfoScreen::Show`).
    void ShowInfoScreen();
    void FireLeagueCheckEvent();
    void OnFirstEnable() override;

    bool IsInitialized() const { return _initialized; }
    LeaguesManager* GetLeaguesManager() const { return _leaguesManager.Get(); }
    LeagueLeaderboardScreen& LeaderboardScreen() { return _leaderboardScreen; }
    LeagueOfferScreen& OfferScreen() { return _offerScreen; }
    LeagueEndScreen& EndScreen() { return _endScreen; }
    LeagueUsernamePopupScreen& UsernamePopupScreen() { return _usernamePopupScreen; }
    LeagueInfoScreen& InfoScreen() { return _infoScreen; }

private:
    void FindEngine();
    void Attach(LeaguesManager& manager);
    LeagueOfferScreen& _offerScreen;
    LeagueLeaderboardScreen& _leaderboardScreen;
    LeagueEndScreen& _endScreen;
    LeagueUsernamePopupScreen& _usernamePopupScreen;
    LeagueInfoScreen& _infoScreen;
    engine::Ref<LeaguesManager> _leaguesManager;
    std::vector<engine::Ref<engine::Node>> _dialogs;
    bool _initialized = false, _showWhenReady = false, _attached = false, _wired = false;
};

/// Put on a button inside the league's screens: a tap hides them all.
class LeagueCloseButton : public engine::Node {
public:
    LeagueCloseButton();
    void OnCreated() override;
};

}  // namespace game::leagues
