#include "liveops/offers/offer_button_home_entry.h"

#include "hub/game_manager.h"
#include "liveops/offers/offer_button.h"

namespace game {

void RegisterOfferButtonHomeEntries() {
    static bool done = false;
    if (done) return;
    done = true;
    HomeEntries::Register("offer_buttons", 50, [](HomeEntryContext& context) -> std::unique_ptr<HomeEntry> {
        return std::make_unique<OfferButtonHomeEntry>(context);
    });
}

OfferButtonHomeEntry::OfferButtonHomeEntry(HomeEntryContext& context)
    : _holder(context.Owner.Add<OfferButtonHolder>("OfferButtons", Placement)) {
    // One slot on each rail: the rails have room for two buttons each before
    // they shrink, and the first offer takes the left one.
    for (HomeRail rail : {HomeRail::Left, HomeRail::Right}) {
        const float x = rail == HomeRail::Left ? 0.f : 1.f;
        // A slot without an offer is off, and the rail closes up over it.
        auto& slot = context.AddRailSlot(rail).Add<OfferButtonContainer>(
            "OfferButtonSlot", engine::Layout{{x, 0.5f}, {x, 0.5f}, {0.5f, 0.5f}, {0, 0}, OfferButton::Size});
        SideButtonSlide::Place(slot, rail, true);
        // The countdown reads clear of the edge the button tucks behind.
        slot.SetTimerShift(rail == HomeRail::Left ? 20.f : -20.f);
        slot.ButtonPressedCallback.Connect(*this, [] {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        });
        _holder.AddContainer(slot);
    }
}

}  // namespace game
