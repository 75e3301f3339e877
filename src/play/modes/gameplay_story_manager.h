#pragma once
// The level play of the story levels (town stories and the Christmas story).
#include <optional>
#include <string>
#include <vector>

#include "hub/foundation/game_item.h"
#include "play/modes/gameplay_side_mode_manager.h"

namespace play {

/// What a story win pays: a share of the reward for each life kept above
/// the best earlier win. None when the win does not beat the best.
std::optional<std::vector<game::GameItem>> StoryWinReward(std::vector<game::GameItem> reward, int maxLife, int life,
                                                          int best);

/// Story levels: never timed, never saved, no retry and no energy; a win
/// marks the story completed and pays only for lives kept above the best win.
class GameplayStoryManager : public GameplaySideModeManager {
public:
    GameplayStoryManager(GameplaySceneParts parts, game::GameplayMode mode)
        : GameplaySideModeManager(parts, "story"), _mode(mode) {}

    game::GameplayMode Mode() const override { return _mode; }
    int GetUpdatedLevelAttemptCount() override;
    std::string GetLevelText() override;
    std::string GetAnalyticLevelName() override;
    void SetLevelWinReward(board::Level&) override {}
    game::CoinRVPayOption GetRevivePayOption() override;
    bool IsLevelNoAdsOfferEligible() override;
    std::pair<bool, float> GetLevelTimerModeData(board::Level&) override { return {false, 0.f}; }
    void FinalizeLevelWinReward() override;
    bool IsComboBonusGranted() override { return false; }
    void RecordGameplayWin() override;
    void HandleLevelFail() override;
    std::string GetSaveLevelProgressPrefKey() override { return "PrefKey_StoryProgress"; }
    bool IsLevelProgressSavable() override { return false; }

private:
    game::GameplayMode _mode;
};

}  // namespace play
