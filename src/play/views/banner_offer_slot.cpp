#include "play/views/banner_offer_slot.h"

#include "liveops/offers/offer_banner.h"

namespace play {

void AddBannerOfferSlot(engine::Node& frame, game::BannerOfferActivator& activator,
                        std::span<const char* const> placements) {
    // Hangs from the frame's bottom edge, so it follows the frame as the
    // dialog sizes itself to its buttons and as it moves in and out.
    const engine::Layout underFrame{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -24}, game::OfferBanner::Size};
    for (const char* placement : placements) {
        auto& holder = game::OfferBanners::Place(frame, placement, underFrame);
        holder.SetActive(false);
        activator.AddHolder(holder, placement);
    }
}

}  // namespace play
