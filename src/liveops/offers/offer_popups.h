#pragma once
// The one door to the offer popups for the rest of the game: the popup kinds
// registered with the screen host (limited-time, choose-one, chain), and a
// call that opens the popup of one active offer.
#include <functional>
#include <string>

#include "liveops/offer_data.h"

namespace game::OfferPopups {

/// Registers the three popup kinds with the screen host, so that both scenes'
/// hosts offer themselves as the offers' container. Runs before any scene is
/// built; a second call changes nothing.
void Register();

/// Opens the popup of `offer` (a button's or a banner's). `done` runs exactly
/// once: when the popup has closed, bought or not, or at once when it cannot
/// show (no container, another popup open, an offer without a popup look).
/// `placement` names where the request came from, for the logs.
bool Show(const OfferPtr& offer, const std::string& placement, std::function<void()> done);

/// The same for the active offer whose id is `offerUnnyId`.
bool Show(const std::string& offerUnnyId, const std::string& placement, std::function<void()> done);

}  // namespace game::OfferPopups
