#pragma once
// The piggy bank on the home screen: its side button and dialog, and the
// break, bought from the store, that pays the piggy bank's target in coins.
#include "menu/home/home_entries.h"

namespace game {

class PiggyBankButton;
class PiggyBankPopup;

/// Registers the piggy-bank dialog (and the reward dialog it opens) with the
/// screen host and its entries with the home screen (once).
void RegisterPiggyBankHomeEntries();

/// The piggy bank's entries, made by the home screen.
class PiggyBankHomeEntry : public HomeEntry {
public:
    explicit PiggyBankHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;

    /// Buys the break from the store, once it is ready; a failed or
    /// cancelled purchase changes nothing.
    void OnPiggyBankBreakClicked();
    /// Pays the target in coins, shows them in the reward dialog, claims the
    /// piggy bank and starts the next.
    void BreakPiggyBank();
    void RefreshButton();
    PiggyBankButton& Button() { return _button; }

private:
    HomeEntryContext _context;
    PiggyBankButton& _button;
    PiggyBankPopup& _popup;
};

}  // namespace game
