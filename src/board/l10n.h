#pragma once
// The board's use of the localisation layer: keys with default texts, the
// clue-key scheme, and whether clues need manual line breaks.
#include <string>
#include <string_view>

#include "hub/foundation/l10n_string.h"

namespace board {

using L10NString = game::L10NString;

/// Whether clue texts need manual line breaks in the active language (false without a manager).
bool IsClueNeedFormat();
/// "Levels/" + snake case of the level name + "." + snake case of the card id.
std::string ClueKey(std::string_view levelName, std::string_view cardId);

}  // namespace board
