#pragma once
// The banner offer slot of the level-play dialogs (revive, time up, booster
// purchase): one banner holder per placement the dialog can serve, just under
// its frame, of which the controller's activator shows one.
#include <span>

#include "engine/node.h"
#include "hub/foundation/game_item_view.h"

namespace play {

/// The placements the revive and time-up dialogs serve, one per mode.
inline constexpr const char* FailBannerPlacements[] = {"level_fail", "dc_fail", "story_fail", "escape_fail"};
/// The placements of the booster purchase, per mode and booster.
inline constexpr const char* BoosterBannerPlacements[] = {
    "level_buy_hint", "level_buy_time_freeze", "dc_buy_hint",    "dc_buy_time_freeze",
    "story_buy_hint", "story_buy_time_freeze", "escape_buy_hint"};

/// Puts the holders under `frame`, hands them to `activator` and leaves them
/// all off until the activator picks one.
void AddBannerOfferSlot(engine::Node& frame, game::BannerOfferActivator& activator,
                        std::span<const char* const> placements);

}  // namespace play
