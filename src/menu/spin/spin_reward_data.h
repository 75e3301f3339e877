#pragma once
// The spin wheels' tables: one weighted reward per sector.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json.h"
#include "hub/foundation/game_item.h"

namespace game {

/// One sector. JSON: {"name", "type" (item member name), "qty", "weight"};
/// a type that does not read leaves the reward absent.
class SpinRewardElement {
public:
    std::string Name;
    std::optional<GameItem> Reward;
    float Weight = 0;

    SpinRewardElement() = default;
    explicit SpinRewardElement(const engine::Json& json) { FromJSON(json); }
    void FromJSON(const engine::Json& json);
    engine::Json ToJSON() const;
    std::string Serialize() const { return ToJSON().Dump(); }
};

/// A wheel: element i sits on sector i.
class SpinRewardData {
public:
    std::vector<SpinRewardElement> Elements;

    /// Reads a JSON array; a text that is no array, or an empty array, changes nothing.
    /// False when nothing changed.
    bool Deserialize(const std::string& text);
    std::string Serialize() const;
    /// A weighted draw: (index, element); (-1, null), logged, for an empty table.
    std::pair<int, const SpinRewardElement*> GetRandomElement() const;
};

}  // namespace game
