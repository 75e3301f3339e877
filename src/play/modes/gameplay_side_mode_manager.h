#pragma once
// What the modes played beside the main levels (the day's level, the story
// levels, the escape rooms) answer alike: the controller's variant they share.
#include <string>
#include <utility>

#include "play/gameplay_manager.h"

namespace play {

/// A level opened from the menu rather than from the main path: it ends in
/// the main menu, win or lose, with no retry, no energy and no store review,
/// and may be followed by an interstitial advert. Its offers are placed under
/// the mode's own prefix ("dc_fail", "story_buy_hint").
class GameplaySideModeManager : public GameplayManager {
public:
    GameplaySideModeManager(GameplaySceneParts parts, std::string placementPrefix)
        : GameplayManager(parts), _placementPrefix(std::move(placementPrefix)) {}

    bool CanGoToMenu() override { return true; }
    bool CanRetry() override { return false; }
    bool IsLevelIntAdEligible() override { return true; }
    bool CanShowStoreReview() override { return false; }
    std::string GetReviveBannerOfferPlacement() override { return _placementPrefix + "_fail"; }
    std::string GetBuyBoosterBannerOfferPlacement(game::GameItemType type) override;
    bool OpenMoreSlotsOnRetry() override { return false; }
    bool IsUseEnergy() override { return false; }
    void EndLevelWin() override { GoToMainMenu(); }

private:
    std::string _placementPrefix;
};

}  // namespace play
