#pragma once
// The placements of the banner offer slots of the level-play dialogs (revive,
// time up, booster purchase): the dialogs put one holder per placement under
// their frame (`game::OfferBanners::PlaceUnder`), and the controller's
// activator shows the one of the mode.

namespace play {

/// The placements the revive and time-up dialogs serve, one per mode.
inline constexpr const char* FailBannerPlacements[] = {"level_fail", "dc_fail", "story_fail", "escape_fail"};
/// The placements of the booster purchase, per mode and booster.
inline constexpr const char* BoosterBannerPlacements[] = {
    "level_buy_hint", "level_buy_time_freeze", "dc_buy_hint",    "dc_buy_time_freeze",
    "story_buy_hint", "story_buy_time_freeze", "escape_buy_hint"};

}  // namespace play
