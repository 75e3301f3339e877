#pragma once
// The offer buttons of the home screen: a slot at the foot of each side rail,
// filled with the button offers of the menu's placement, each opening its
// offer's popup.
#include "menu/home/home_entries.h"

namespace game {

class OfferButtonHolder;

/// Registers the offer buttons' entry with the home screen (once).
void RegisterOfferButtonHomeEntries();

/// The slots and their holder, made by the home screen with it.
class OfferButtonHomeEntry : public HomeEntry {
public:
    /// The placement the home screen's buttons serve.
    static constexpr const char* Placement = "main_menu";
    explicit OfferButtonHomeEntry(HomeEntryContext& context);
    OfferButtonHolder& Holder() { return _holder; }

private:
    OfferButtonHolder& _holder;
};

}  // namespace game
