#pragma once
// The league's screens and the choice, each time the league opens, of which
// one the player sees: the join offer before joining, the result while a
// finished tournament waits, else the standings.
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/ui/fwd.h"

namespace game {
class ScreenHost;
}

namespace game::leagues {

class LeaguesManager;
class LeagueEndScreen;
class LeagueInfoScreen;
class LeagueLeaderboardScreen;
class LeagueOfferScreen;
class LeagueUsernamePopupScreen;

/// Owns the five screens: the three full screens as its children; the name
/// popup and the rules dialog are the menu's screen host's (registered by
/// `RegisterLeagueScreens`, made on first use). It builds them
/// once the league engine is ready; an opening asked for before then waits
/// and happens as soon as it is. It becomes the engine's `Show` target while
/// it stands. Main thread only.
class LeaguesUIManager : public engine::Node {
public:
    /// `makeEndScreen` makes the result screen (a host's own kind of it); by
    /// default the package's.
    LeaguesUIManager(std::string name, ScreenHost& host,
                     const std::function<std::unique_ptr<LeagueEndScreen>()>& makeEndScreen = {});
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
    LeagueEndScreen& EndScreen() { return _endScreen; }
    LeagueUsernamePopupScreen& UsernamePopupScreen();
    LeagueInfoScreen& InfoScreen();

private:
    void FindEngine();
    void Attach(LeaguesManager& manager);
    LeagueOfferScreen& _offerScreen;
    LeagueLeaderboardScreen& _leaderboardScreen;
    LeagueEndScreen& _endScreen;
    engine::Ref<ScreenHost> _host;
    engine::Ref<LeaguesManager> _leaguesManager;
    bool _initialized = false, _showWhenReady = false, _attached = false, _wired = false;
};

/// Registers the league's dialogs with the menu's screen host.
void RegisterLeagueScreens();

/// Put on a button inside the league's screens: a tap hides them all.
class LeagueCloseButton : public engine::Node {
public:
    LeagueCloseButton();
    void OnCreated() override;
};

}  // namespace game::leagues
