#pragma once
// The level play of the daily challenge: the controller's variant for the mode.
#include <string>

#include "play/gameplay_manager.h"

namespace play {

/// The day's level: counts the day's attempts, pays the daily reward (with
/// the combo's piggy-bank coins, never a league trophy), records the day as
/// won, and follows the daily challenge's own timer mode and revive price.
/// It ends in the main menu, with no retry and no energy.
class GameplayDailyChallengeManager : public GameplayManager {
public:
    using GameplayManager::GameplayManager;

    game::GameplayMode Mode() const override { return game::GameplayMode::DailyChallenge; }
    int GetUpdatedLevelAttemptCount() override;
    std::string GetLevelText() override;
    std::string GetAnalyticLevelName() override;
    void SetLevelWinReward(board::Level& level) override;
    game::CoinRVPayOption GetRevivePayOption() override;
    bool CanGoToMenu() override { return true; }
    bool CanRetry() override { return false; }
    bool IsLevelIntAdEligible() override { return true; }
    bool IsLevelNoAdsOfferEligible() override;
    bool CanShowStoreReview() override { return false; }
    std::string GetReviveBannerOfferPlacement() override { return "dc_fail"; }
    std::string GetBuyBoosterBannerOfferPlacement(game::GameItemType type) override;
    bool OpenMoreSlotsOnRetry() override { return false; }
    std::pair<bool, float> GetLevelTimerModeData(board::Level& level) override;
    std::string GetTimerOfferTitle() override;
    bool IsUseEnergy() override { return false; }
    void FinalizeLevelWinReward() override;
    void RecordGameplayWin() override;
    void HandleLevelFail() override;
    void EndLevelWin() override { GoToMainMenu(); }
    std::string GetSaveLevelProgressPrefKey() override { return "PrefKey_DChallengeProgress"; }
};

}  // namespace play
