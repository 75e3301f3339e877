/*
 * Cuts a text into level names and picks one by number, wrapping round at the end of the list.
 */
#include "menu/daily_challenge/level_order.h"

namespace game {

void LevelOrder::SetLevelOrder(std::string_view text) {
    _levelOrder.clear();
    size_t start = 0;
    // One step past the end closes the last name.
    for (size_t i = 0; i <= text.size(); ++i) {
        bool split = i == text.size() || text[i] == '\r' || text[i] == '\n' || text[i] == ' ' || text[i] == '\t';
        if (!split) continue;
        if (i > start) _levelOrder.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
}

std::string LevelOrder::GetLevelPrefabName(int levelNumber) const {
    if (levelNumber <= 0 || _levelOrder.empty()) return {};
    if (_levelOrder.size() == 1) return _levelOrder.front();
    // Of 3 names, level 4 gives index 0.
    return _levelOrder[static_cast<size_t>(levelNumber - 1) % _levelOrder.size()];
}

}  // namespace game
