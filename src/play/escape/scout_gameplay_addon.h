#pragma once
// The gameplay add-on that dresses a level for the escape room: no toggle and
// no boosters, the hint button and the rule book, and the cards' own names.
#include "play/addons/gameplay_addons.h"

namespace board {
class LevelCard;
}

namespace play {

class ScaleShown;

/// Joined by the escape-room controller. At level start it hides the toggle
/// and the boosters (every tapped card is judged innocent), shows the hint
/// button only on levels that carry hints, the rule book's button except in
/// a board tutorial, and names the cards; after each opening the hint button
/// follows what the open cards now allow.
class ScoutGameplayAddon : public BaseGameplayAddon {
public:
    explicit ScoutGameplayAddon(ScaleShown& ruleBookButton)
        : BaseGameplayAddon("ScoutGameplayAddon"), _ruleBookButton(ruleBookButton) {}
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
    void OnAnimateOpenSlot(GameplayManager& gm, board::Slot& slot, bool isCorrect) override;

private:
    /// A criminal takes a name for the room's villains, everyone else the name
    /// their card's texts give them (their drawn name when none).
    static void RenameCards(board::LevelCard& level);
    ScaleShown& _ruleBookButton;
};

}  // namespace play
