#pragma once
// The level play of the daily challenge: the controller's variant for the mode.
#include <string>

#include "play/modes/gameplay_side_mode_manager.h"

namespace play {

/// The day's level: counts the day's attempts, pays the daily reward (with
/// the combo's piggy-bank coins, never a league trophy), records the day as
/// won, and follows the daily challenge's own timer mode and revive price.
class GameplayDailyChallengeManager : public GameplaySideModeManager {
public:
    explicit GameplayDailyChallengeManager(GameplaySceneParts parts) : GameplaySideModeManager(parts, "dc") {}

    game::GameplayMode Mode() const override { return game::GameplayMode::DailyChallenge; }
    int GetUpdatedLevelAttemptCount() override;
    std::string GetLevelText() override;
    std::string GetAnalyticLevelName() override;
    void SetLevelWinReward(board::Level& level) override;
    game::CoinRVPayOption GetRevivePayOption() override;
    bool IsLevelNoAdsOfferEligible() override;
    std::pair<bool, float> GetLevelTimerModeData(board::Level& level) override;
    std::string GetTimerOfferTitle() override;
    void FinalizeLevelWinReward() override;
    void RecordGameplayWin() override;
    void HandleLevelFail() override;
    std::string GetSaveLevelProgressPrefKey() override { return "PrefKey_DChallengeProgress"; }
};

}  // namespace play
