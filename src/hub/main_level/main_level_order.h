#pragma once
// Which level template each main level number plays: a list played first,
// then a list cycled without end.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class MainLevelOrder {
public:
    MainLevelOrder() = default;
    /// The content files (content/orders/<name>.txt) the lists come from; empty: none.
    MainLevelOrder(std::string ftueLevelFile, std::string levelFile)
        : _ftueLevelFile(std::move(ftueLevelFile)), _levelFile(std::move(levelFile)) {}

    /// Reads each list whose file is set.
    void Initialize();
    /// The template name of level `n`; empty when neither list yields one.
    std::string GetLevelPrefabName(int n) const;
    void SetFTUELevelOrder(std::string_view text) { _ftueLevelOrder = GetAllLines(text); }
    void SetLevelOrder(std::string_view text) { _levelOrder = GetAllLines(text); }
    void SetFTUELevelOrder(std::vector<std::string> names) { _ftueLevelOrder = std::move(names); }
    void SetLevelOrder(std::vector<std::string> names) { _levelOrder = std::move(names); }
    int GetTotalCount() const { return static_cast<int>(_ftueLevelOrder.size() + _levelOrder.size()); }
    const std::vector<std::string>& FTUELevelOrder() const { return _ftueLevelOrder; }
    const std::vector<std::string>& LevelOrder() const { return _levelOrder; }

    /// The names of a text: split at line breaks, spaces and tabs, empty pieces dropped.
    static std::vector<std::string> GetAllLines(std::string_view text);

private:
    std::string _ftueLevelFile, _levelFile;
    std::vector<std::string> _ftueLevelOrder, _levelOrder;
};

}  // namespace game
