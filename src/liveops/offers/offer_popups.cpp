/*
 * Ties each popup kind to its offer data and opens popups on request. Register gives the screen
 * host one factory per kind, which builds the popup in the host's offer layer; both Show calls end
 * in the offer popup service, the one taking an id after looking the offer up.
 */
#include "liveops/offers/offer_popups.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "liveops/live_ops_system.h"
#include "liveops/offer_service.h"
#include "liveops/offers/choose_one_popup.h"
#include "liveops/offers/co_popup.h"
#include "liveops/offers/offer_popup_commands.h"
#include "liveops/offers/tlo_popup.h"
#include "menu/shell/screen_host.h"

namespace game::OfferPopups {

namespace {
/// Makes popup `P` for offers of kind `D`; another kind gets nothing, and the
/// service goes on with its next offer.
template <class P, class D>
ScreenHost::OfferFactory Factory() {
    return
        [](ScreenHost& host, const engine::Json&, const OfferPtr& offer, OfferPopupService& service) -> IOfferPopup* {
            // Everything that can fail is checked before the popup is added, so a refusal leaves
            // no half-made node in the layer.
            if (!std::dynamic_pointer_cast<const D>(offer) || !LiveOpsSystem::IsInitialized()) return nullptr;
            auto* offers = LiveOpsSystem::Find<OfferService>();
            if (!offers) return nullptr;
            auto& popup = host.OfferLayer().Add<P>();
            popup.Init(offer, *offers, service);
            return &popup;
        };
}
}  // namespace

void Register() {
    ScreenHost::RegisterOfferPopup("TLOPopup", Factory<TLOPopup, TLOData>());
    ScreenHost::RegisterOfferPopup("ChooseOnePopup", Factory<ChooseOnePopup, ChooseOneOfferData>());
    ScreenHost::RegisterOfferPopup("COPopup", Factory<COPopup, COData>());
    RegisterOfferPopupCommands();
}

// The callback is either run here on refusal or moved into ShowOffer, never both.
bool Show(const OfferPtr& offer, const std::string& placement, std::function<void()> done) {
    auto* popups = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<OfferPopupService>() : nullptr;
    if (!popups || !offer) {
        engine::log::Warning(fmt::format("Offers: no popup for \"{}\": {}", placement,
                                         popups ? "no such offer" : "the offer service is not registered"));
        if (done) done();
        return false;
    }
    return popups->ShowOffer(offer, std::move(done));
}

bool Show(const std::string& offerUnnyId, const std::string& placement, std::function<void()> done) {
    auto* offers = LiveOpsSystem::IsInitialized() ? LiveOpsSystem::Find<OfferService>() : nullptr;
    OfferPtr found;
    if (offers)
        for (auto& offer : offers->AllOffers())
            if (offer->GetOfferUnnyId() == offerUnnyId) {
                // The first offer with the id wins.
                found = offer;
                break;
            }
    // An unknown id arrives as a null offer, so the other overload logs it and still runs the
    // callback.
    return Show(found, placement, std::move(done));
}

}  // namespace game::OfferPopups
