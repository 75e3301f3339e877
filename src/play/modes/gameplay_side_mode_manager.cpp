/*
 * Builds the booster offer's placement from the mode's prefix; any type but TimeFreeze counts as a
 * hint.
 */
#include "play/modes/gameplay_side_mode_manager.h"

namespace play {

std::string GameplaySideModeManager::GetBuyBoosterBannerOfferPlacement(game::GameItemType type) {
    return _placementPrefix + (type == game::GameItemType::TimeFreeze ? "_buy_time_freeze" : "_buy_hint");
}

}  // namespace play
