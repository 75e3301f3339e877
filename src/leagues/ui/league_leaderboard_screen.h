#pragma once
// The standings screen: the current league's icon, name and time left, the
// row of every league, the standings list, the pop-up that shows a reward
// box's content, and the claim button while a finished tournament waits.
#include "leagues/ui/league_screens.h"

namespace game::leagues {

class CurrentLeagueNameDisplay;
class LeaderboardEntriesDisplay;
class LeagueLogsDisplay;
class LeaguesIconsDisplay;
class RankRewardsDisplay;
class RemainingTimeDisplay;

/// The standings. Built once the league engine is ready (`Init`), refreshed
/// each time it shows with the player's row brought into view. While a
/// finished tournament waits, its final standings show with a button that
/// opens the result.
class LeagueLeaderboardScreen : public LeagueScreen {
public:
    enum class Zone { promotion = 0, stable = 1, demotion = 2 };

    LeagueLeaderboardScreen();
    void Init(LeaguesUIManager& uiManager) override;
    /// Builds the list for the current league.
    void InitLeaderboard();
    void UpdateData(bool focusOnPlayer, bool animated);
    void OnEnable() override;
    void Update(float) override;
    static Zone CheckForZone(int currentLeague, int leaguesCount, int playerRank, int promoCount, int playerCount);

    bool isAnimateOnEnable = true;
    LeaderboardEntriesDisplay& EntriesDisplay() { return _entriesDisplay; }
    CurrentLeagueNameDisplay& LeagueName() { return _leagueName; }
    RemainingTimeDisplay& Countdown() { return _countdown; }
    RankRewardsDisplay& RewardsPopup() { return _rewardsPopup; }
    ui::Button& ContinueBtn() { return _continueBtn; }
    /// The signal the info button raises (the owner opens the rules).
    engine::Signal<> InfoRequested;

private:
    ui::Image& _leagueIcon;
    CurrentLeagueNameDisplay& _leagueName;
    RemainingTimeDisplay& _countdown;
    ui::Button& _infoButton;
    LeaguesIconsDisplay& _leaguesIconsDisplay;
    LeaderboardEntriesDisplay& _entriesDisplay;
    ui::Button& _continueBtn;
    engine::Node& _rewardsPopupHolder;
    RankRewardsDisplay& _rewardsPopup;
    LeagueLogsDisplay* _logs = nullptr;
    bool _isInitializing = false, _built = false;
};

}  // namespace game::leagues
