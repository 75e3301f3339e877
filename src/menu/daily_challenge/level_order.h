#pragma once
// A level order: the names of levels in play order, from a text of names.
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Names in order. A text is split at line breaks, blanks and tabs; empty
/// pieces are dropped, so a level name holds no blank.
class LevelOrder {
public:
    void SetLevelOrder(std::string_view text);
    const std::vector<std::string>& Names() const { return _levelOrder; }
    /// Empty for n <= 0 or an empty order; the only entry of a one-entry order;
    /// otherwise entry (n - 1) mod count.
    std::string GetLevelPrefabName(int levelNumber) const;

private:
    std::vector<std::string> _levelOrder;
};

}  // namespace game
