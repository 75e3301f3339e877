/*
 * Turns a wheel's reward table to and from JSON and draws a sector from it by weight. Deserialize
 * builds each element through FromJSON, and Serialize writes each back through ToJSON. Element
 * order is sector order, so the index a draw returns also names the sector.
 */
#include "menu/spin/spin_reward_data.h"

#include "engine/log.h"
#include "engine/random.h"
#include "hub/foundation/string_extension.h"

namespace game {

void SpinRewardElement::FromJSON(const engine::Json& json) {
    json.Get("name", Name);
    // Without a "type" key the reward keeps its earlier value.
    if (json.Has("type")) {
        auto type = ParseGameItemType(json["type"].IsString() ? json["type"].AsString() : json["type"].Dump());
        if (type)
            Reward = GameItem(*type, json["qty"].AsInt());
        else
            Reward.reset();
    }
    json.Get("weight", Weight);
}

engine::Json SpinRewardElement::ToJSON() const {
    auto j = engine::Json::Object();
    j.Set("name", Name);
    GameItem reward = Reward.value_or(GameItem());
    j.Set("type", GameItemTypeToString(reward.ItemType));
    j.Set("qty", reward.IntValue);
    j.Set("weight", Weight);
    return j;
}

bool SpinRewardData::Deserialize(const std::string& text) {
    auto array = StringExtension::ToJSONArray(text);
    // Tested before the clear, so a failed read keeps the old table.
    if (array.Size() == 0) return false;
    Elements.clear();
    array.ForEach([&](const std::string&, const engine::Json& e) { Elements.emplace_back(e); });
    return true;
}

std::string SpinRewardData::Serialize() const {
    auto array = engine::Json::Array();
    for (auto& e : Elements) array.Push(e.ToJSON());
    return array.Dump();
}

std::pair<int, const SpinRewardElement*> SpinRewardData::GetRandomElement() const {
    if (Elements.empty()) {
        engine::log::Error("Spin: the reward table is empty; the spin gives nothing");
        return {-1, nullptr};
    }
    float total = 0;
    for (auto& e : Elements) total += e.Weight;
    float r = engine::random::Get().Range(0.f, total);
    // Weights 1, 3, 6 with r = 3.5: the sums run 1, 4, so index 1 wins.
    float sum = 0;
    for (size_t i = 0; i < Elements.size(); ++i) {
        sum += Elements[i].Weight;
        if (sum >= r) return {static_cast<int>(i), &Elements[i]};
    }
    // Reached if rounding leaves the sum just below r.
    return {static_cast<int>(Elements.size()) - 1, &Elements.back()};
}

}  // namespace game
