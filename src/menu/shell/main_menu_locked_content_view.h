#pragma once
// The notice a locked menu content shows in its place: the level at which it
// opens, in the player's language.
#include <string>

#include "engine/node.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/l10n_string.h"

namespace game {

/// A cream card with a padlock and "Reach level {0} to unlock ...". Each
/// content that uses it may give its own text (`LockedTextFormat`).
class MainMenuLockedContentView : public engine::Node {
public:
    explicit MainMenuLockedContentView(std::string name = "LockedContent",
                                       const engine::Layout& layout = engine::Fill());
    void SetViewActive(bool value);
    /// The notice for `level`, read again in the current language.
    void UpdateLockedText(int level);
    ui::Label& LockedText() { return _lockedText; }
    L10NString LockedTextFormat{"UI/daily_challenges.locked", "Reach level {0} to unlock Daily Challenges"};

private:
    engine::Node& _lockedContentGO;
    ui::Label& _lockedText;
};

}  // namespace game
