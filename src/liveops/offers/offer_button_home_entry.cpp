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
    for (int i = 0; i < SlotCount; ++i) {
        // A slot without an offer is off, and the rail closes up over it.
        auto& slot = context.AddRailSlot(HomeRail::Left)
                         .Add<OfferButtonContainer>(
                             "OfferButtonSlot", engine::Layout{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        SideButtonSlide::Place(slot, HomeRail::Left, true);
        slot.ButtonPressedCallback.Connect(*this, [] {
            if (auto* hub = GameManager::Instance()) hub->TriggerButtonFeedback();
        });
        _holder.AddContainer(slot);
    }
}

}  // namespace game
