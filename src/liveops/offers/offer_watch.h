#pragma once
// What an offer's banner or button holder listens to while it shows: the
// offer lists changing, and purchases.
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "liveops/offer_data.h"

namespace game {

class OfferService;

/// Runs an action whenever the offer lists change, and at once on a purchase:
/// a purchase ends its offer in the back end before the lists hear of it, so
/// what shows it leaves with the purchase, not a frame later. Stops when
/// told, or when it goes.
class OfferWatch {
public:
    OfferWatch() = default;
    OfferWatch(const OfferWatch&) = delete;
    OfferWatch& operator=(const OfferWatch&) = delete;
    ~OfferWatch() { Stop(); }

    /// Connects for `owner` and answers the offer service; null, with nothing
    /// connected, while live-ops is not up.
    OfferService* Start(const engine::Object& owner, const std::function<void()>& changed);
    void Stop();

private:
    engine::Connection _offersUpdated, _purchased;
};

/// `offers` without the empty entries and the offers the back end no longer runs.
std::vector<OfferPtr> ActiveOffers(const OfferService& service, std::vector<OfferPtr> offers);

}  // namespace game
