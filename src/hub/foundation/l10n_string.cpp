/*
 * Looks the key up through the active manager, treating an empty translation like a missing one.
 */
#include "hub/foundation/l10n_string.h"

#include "hub/foundation/l10n_manager.h"

namespace game {

std::string L10NString::LocalizedValue() const {
    if (Key.empty()) return Value;
    auto* manager = BaseL10NManager::GetActive();
    if (!manager) return Value;
    std::string text = manager->Localize(Key, Value);
    return text.empty() ? Value : text;
}

}  // namespace game
