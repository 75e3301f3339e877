#pragma once
// The daily reward on the home screen: its side button with a dot while a
// gift waits, its dialog, and the claims made from it.
#include <vector>

#include "hub/foundation/game_item.h"
#include "menu/home/home_entries.h"

namespace game {

class DailyRewardButton;
class DailyRewardPopup;

/// Registers the daily-reward dialog with the screen host and its entries
/// with the home screen (once; later calls do nothing).
void RegisterDailyRewardHomeEntries();

/// The daily reward's entries, made by the home screen.
class DailyRewardHomeEntry : public HomeEntry {
public:
    explicit DailyRewardHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;

    /// A touched gift: claimed free, or after a watched advert. Only a gift
    /// the row shows as claimable is claimed; any other index does nothing.
    void OnDailyRewardItemClicked(int index);
    /// Grants gift `index`, records the claim and, while the dialog shows,
    /// plays the claim. Nothing for an index outside the gifts.
    void ClaimDailyReward(int index, const GameItem& cost);
    void RefreshButton();
    void RefreshNotif();
    DailyRewardButton& Button() { return _button; }

private:
    HomeEntryContext _context;
    DailyRewardButton& _button;
    DailyRewardPopup& _popup;
    engine::Tween _tick;
};

}  // namespace game
