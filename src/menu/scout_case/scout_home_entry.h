#pragma once
// The escape room on the home screen: its side button, its chapter popup in
// the start-of-menu queue, and the paid start of its levels.
#include "hub/foundation/game_item.h"
#include "menu/home/home_entries.h"
#include "services/analytics/analytic_types.h"

namespace game {

class ScoutHomeButton;

/// Registers the escape room's dialog with the screen host and its entries
/// with the home screen (once; later calls do nothing).
void RegisterScoutHomeEntries();

/// The escape room's entries, made by the home screen.
class ScoutHomeEntry : public HomeEntry {
public:
    explicit ScoutHomeEntry(HomeEntryContext& context);
    void OnHomeActive(bool active) override;

    /// Plays the saved level once the chosen payment is made: None plays a
    /// free level at once, Coin pays (or opens the shop when coins are short),
    /// Ads plays after a watched advert. A priced level is never free.
    void CheckToPlayCurrentScoutLevel(GameItemType payment);
    /// Starts a level: switches the hub and reports the start with `data`.
    /// Only the first start counts: the menu leaves for it.
    void PlayScoutLevel(int chapter, int level, GameItem cost = GameItem(GameItemType::None, 0),
                        const AddiData& data = {});
    /// The "mission_data" report of a level (clamped into its chapter).
    static AddiData BuildMissionData(int chapter, int level);
    ScoutHomeButton& Button() { return _button; }

private:
    HomeEntryContext _context;
    ScoutHomeButton& _button;
    bool _started = false;
};

}  // namespace game
