/*
 * Treats a plain vector of items as a small inventory keyed by item type, and converts it to
 * generators, JSON and an analytics product. Lookup is a linear scan that stops at the first
 * match, and quantity reads and merging both build on it, so a later duplicate of a type is
 * neither read nor increased. The conversions keep the order of the list.
 */
#include "hub/foundation/game_item_list.h"

#include "sdk/string_util.h"

namespace game::GameItemExtension {

const GameItem* GetGameItem(const std::vector<GameItem>& list, GameItemType type) {
    for (auto& item : list)
        if (item.ItemType == type) return &item;
    return nullptr;
}

// The pointer refers to an element inside the vector, so it is good only until the list grows or
// is cleared; appending through MergeToTarget can move the elements.
GameItem* GetGameItem(std::vector<GameItem>& list, GameItemType type) {
    for (auto& item : list)
        if (item.ItemType == type) return &item;
    return nullptr;
}

int32_t GetQuantity(const std::vector<GameItem>& list, GameItemType type) {
    auto* item = GetGameItem(list, type);
    return item ? item->IntValue : 0;
}

// When the type is already present only the quantity is taken over: the text of `item` is dropped
// and the existing text stays.
std::vector<GameItem>& MergeToTarget(std::vector<GameItem>& target, const GameItem& item) {
    if (auto* existing = GetGameItem(target, item.ItemType))
        existing->AddIntValue(item.IntValue);
    else
        target.push_back(item);
    return target;
}

std::vector<GameItem>& MergeToTarget(std::vector<GameItem>& target, const std::vector<GameItem>& items) {
    // Copy first: merging a list into itself must not walk a growing vector.
    const std::vector<GameItem> source = items;
    // Merging [Coin 5, Coin 3] into itself gives [Coin 13, Coin 3], because both additions land on
    // the first Coin.
    for (auto& item : source) MergeToTarget(target, item);
    return target;
}

std::vector<GameItemGen> ToNewGameItemGens(const std::vector<GameItem>& list) {
    std::vector<GameItemGen> gens;
    gens.reserve(list.size());
    for (auto& item : list) gens.emplace_back(item);
    return gens;
}

std::vector<GameItem> ToGameItems(const std::vector<GameItemGen>& gens) {
    std::vector<GameItem> items;
    items.reserve(gens.size());
    for (auto& gen : gens) items.push_back(gen.ToGameItem());
    return items;
}

engine::Json ToJSONArray(const std::vector<GameItem>& list) {
    auto array = engine::Json::Array();
    for (auto& item : list) array.Push(item.ToJSON());
    return array;
}

// A value that is not an array leaves the list empty, since the old content is cleared before the
// check.
void FromJSONArray(std::vector<GameItem>& list, const engine::Json& array) {
    list.clear();
    for (size_t i = 0; i < array.Size() && array.IsArray(); ++i) {
        GameItem item;
        auto element = array[i];
        // An element that is not an object still adds a default item (None, 0), so list positions
        // keep matching array positions.
        if (element.IsObject()) item.FromJSON(element);
        list.push_back(item);
    }
}

namespace {
void AddToProduct(sdk::Product& product, const GameItem& item) {
    const std::string name = sdk::StringUtil::ToSnakeCase(GameItemTypeToString(item.ItemType));
    switch (item.ItemType) {
        case GameItemType::None:
            return;
        case GameItemType::Coin:
            product.virtualCurrencies.emplace_back(name, "soft", item.IntValue);
            return;
        case GameItemType::Hammer:
        case GameItemType::Ingot:
            product.virtualCurrencies.emplace_back(name, "meta", item.IntValue);
            return;
        case GameItemType::Hint:
        case GameItemType::Reveal:
        case GameItemType::TimeFreeze:
        case GameItemType::AskWitness:
            product.items.emplace_back(name, "power_up", item.IntValue);
            return;
        default:
            // A type number that is no member also ends up here, with a name made from its decimal
            // digits.
            product.items.emplace_back(name, 1);
            return;
    }
}
}  // namespace

sdk::Product ToTavoProduct(const std::vector<GameItem>& list) {
    sdk::Product product;
    for (auto& item : list) AddToProduct(product, item);
    return product;
}

sdk::Product ToTavoProduct(const GameItem& item) {
    sdk::Product product;
    AddToProduct(product, item);
    return product;
}

}  // namespace game::GameItemExtension
