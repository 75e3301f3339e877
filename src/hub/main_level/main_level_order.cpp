/*
 * Turns a level number into a template name, using a list played once and then a list that
 * repeats. The lists come from content files through Initialize or are set directly, and either
 * may be empty.
 */
#include "hub/main_level/main_level_order.h"

#include "engine/assets.h"
#include "engine/log.h"

namespace game {

namespace {

std::vector<std::string> ReadNames(const std::string& file) {
    std::string text;
    if (!engine::assets::ReadText("orders", file, text)) {
        engine::log::Error("TextAsset is not assigned in the inspector.");
        return {};
    }
    return MainLevelOrder::GetAllLines(text);
}

}  // namespace

std::vector<std::string> MainLevelOrder::GetAllLines(std::string_view text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == '\r' || text[i] == '\n' || text[i] == ' ' || text[i] == '\t')) ++i;
        size_t start = i;
        while (i < text.size() && !(text[i] == '\r' || text[i] == '\n' || text[i] == ' ' || text[i] == '\t')) ++i;
        // Trailing blanks leave i equal to start, so no empty name is added.
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

void MainLevelOrder::Initialize() {
    if (!_ftueLevelFile.empty()) _ftueLevelOrder = ReadNames(_ftueLevelFile);
    if (!_levelFile.empty()) _levelOrder = ReadNames(_levelFile);
}

std::string MainLevelOrder::GetLevelPrefabName(int n) const {
    if (n <= 0) return {};
    const auto first = static_cast<int64_t>(_ftueLevelOrder.size());
    const auto cycle = static_cast<int64_t>(_levelOrder.size());
    if (n <= first) return _ftueLevelOrder[static_cast<size_t>(n - 1)];
    if (cycle == 0) return {};
    // With 3 first names and 4 cycled ones, level 4 gives index 0, level 7 index 3, and level 8 is
    // back at 0. The zero test above keeps the remainder defined.
    return _levelOrder[static_cast<size_t>((n - first - 1) % cycle)];
}

}  // namespace game
