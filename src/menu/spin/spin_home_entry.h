#pragma once
// The spin wheel on the home screen: its side button, its dialog in the
// start-of-menu queue while a spin is claimable, and the spins themselves.
#include "hub/foundation/game_item.h"
#include "menu/home/home_entries.h"

namespace game {

class SpinButton;
class SpinPopup;

/// Registers the spin dialog with the screen host and its entries with the
/// home screen (once; later calls do nothing).
void RegisterSpinHomeEntries();

/// The spin wheel's entries, made by the home screen. A spin is one way: the
/// basic spin claims the cycle and is followed by the premium offer, which
/// is spun for an advert or declined; either closes the dialog.
class SpinHomeEntry : public HomeEntry {
public:
    explicit SpinHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;

    /// The basic spin: the draw is made before the wheel turns; the reward is
    /// granted and the cycle claimed as it stops. A draw that names no sector
    /// or no reward grants nothing and gives the dialog its close button.
    void OnSpinPopupSpinClicked();
    /// The premium spin: the draw is made before the advert, and that very
    /// reward is granted once the advert has paid, even if the dialog is gone.
    void OnSpinPopupPremiumSpinClicked();
    void OnSpinPopupPremiumSpinRejected();
    void RefreshButton();
    void ShowBalloon();
    SpinButton& Button() { return _button; }

private:
    /// Turns the premium wheel to `sector` and shows `reward` landing; the
    /// reward was granted when the advert paid, `inventories` is what the
    /// player held before it.
    void DoSpinPremium(int sector, const GameItem& reward, const std::vector<GameItem>& inventories);

    HomeEntryContext _context;
    SpinButton& _button;
    SpinPopup& _popup;
    bool _isFirstActive = true;
    bool _spinning = false;
};

}  // namespace game
