#pragma once
// The Christmas dress of a level's cards: while the Christmas calendar runs,
// every closed card wears a few ornaments, and a card that opens takes them
// off for the rest of the level.
#include <string>
#include <vector>

#include "board/board_types.h"
#include "engine/node.h"
#include "play/addons/gameplay_addons.h"

namespace board {
class Slot;
}

namespace play {

/// Sits on one card. When it first starts it shows its ornaments exactly when
/// its calendar is active and the card is neither open nor empty; from then on
/// an opening hides them, and nothing shows them again.
class XmasSlotOrnament : public engine::Node {
public:
    static constexpr const char* DefaultCalendarName = "xmas24_calendar";
    explicit XmasSlotOrnament(board::Slot& slot, std::string calendarName = DefaultCalendarName);
    void OnFirstEnable() override;
    void OnSlotStateChanged(board::Slot& slot, board::SlotState from, board::SlotState to);
    bool AnyOrnamentShown() const;
    const std::string& CalendarName() const { return _calendarName; }

private:
    void SetOrnamentsActive(bool active);
    engine::Ref<board::Slot> _slot;
    std::vector<engine::Ref<engine::Node>> _ornaments;
    std::string _calendarName;
};

/// Puts an ornament holder on every card of each level as it starts; the
/// holders decide for themselves whether to show.
class XmasOrnamentGameplayAddon : public BaseGameplayAddon {
public:
    /// Also answers the playtest command `ornaments`: the grid labels of the
    /// cards that show their ornaments now.
    XmasOrnamentGameplayAddon();
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
};

}  // namespace play
