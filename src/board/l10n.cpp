/*
 * Asks the active localisation manager whether clues need manual line breaks, and builds clue keys
 * by putting both names into snake case.
 */
#include "board/l10n.h"

#include "hub/foundation/l10n_manager.h"
#include "sdk/string_util.h"

namespace board {

bool IsClueNeedFormat() {
    const auto* manager = game::BaseL10NManager::GetActive();
    return manager && manager->IsClueNeedFormat();
}

std::string ClueKey(std::string_view levelName, std::string_view cardId) {
    return "Levels/" + sdk::StringUtil::ToSnakeCase(levelName) + "." + sdk::StringUtil::ToSnakeCase(cardId);
}

}  // namespace board
