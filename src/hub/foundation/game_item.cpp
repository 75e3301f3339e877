/*
 * Moves reward items between memory, JSON and text, and draws concrete items from generators. One
 * name table serves listing, printing and parsing of types, and a type without a name travels as
 * its number. Serialize and Deserialize are thin wrappers over ToJSON and FromJSON, so the stored
 * layout is decided in those two.
 */
#include "hub/foundation/game_item.h"

#include <charconv>

#include "engine/enum_names.h"
#include "engine/random.h"
#include "hub/foundation/saturating.h"
#include "hub/foundation/string_extension.h"

namespace game {

namespace {
// These names are written into JSON by ToJSON, so respelling one stops items stored under the old
// name from being recognised. A new type needs a row here to be listed by AllGameItemTypes.
constexpr engine::EnumName<GameItemType> kTypes[] = {
    {GameItemType::None, "None"},
    {GameItemType::Coin, "Coin"},
    {GameItemType::Hammer, "Hammer"},
    {GameItemType::Hint, "Hint"},
    {GameItemType::Reveal, "Reveal"},
    {GameItemType::TimeFreeze, "TimeFreeze"},
    {GameItemType::AskWitness, "AskWitness"},
    {GameItemType::Shield, "Shield"},
    {GameItemType::DailyChallengePassPack, "DailyChallengePassPack"},
    {GameItemType::DailyChallengePassSingle, "DailyChallengePassSingle"},
    {GameItemType::PiggyBankCoin, "PiggyBankCoin"},
    {GameItemType::Trophy, "Trophy"},
    {GameItemType::Ingot, "Ingot"},
    {GameItemType::BrokenIngot, "BrokenIngot"},
    {GameItemType::NoAds, "NoAds"},
    {GameItemType::Ads, "Ads"},
};
}  // namespace

const std::vector<GameItemType>& AllGameItemTypes() {
    // Built once, on the first call, in table order and with None included; callers share this one
    // vector by reference.
    static const std::vector<GameItemType> all = [] {
        std::vector<GameItemType> v;
        for (auto& e : kTypes) v.push_back(e.value);
        return v;
    }();
    return all;
}

std::string_view GameItemTypeName(GameItemType type) { return engine::NameOf(kTypes, type); }

std::string GameItemTypeToString(GameItemType type) {
    auto name = GameItemTypeName(type);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<int32_t>(type));
}

// Undoes GameItemTypeToString: a name is tried first, then a number, so a type unknown to the
// table survives saving and loading.
std::optional<GameItemType> ParseGameItemType(std::string_view text) {
    if (auto named = engine::ParseName(kTypes, text)) return named;
    if (text.empty()) return std::nullopt;
    // Digits only (an optional minus sign): the number itself, member or not.
    size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Catches numbers too large for 32 bits, which pass the digit check above.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<GameItemType>(value);
}

GameItem& GameItem::Multiply(int64_t n) {
    // Plain signed multiplication could overflow, which is undefined in C++. Returning the item
    // allows chaining: 10 with Multiply(2).AddIntValue(5) ends at 25.
    IntValue = SaturatingMul32(IntValue, n);
    return *this;
}

GameItem& GameItem::AddIntValue(int64_t n) {
    IntValue = SaturatingAdd32(IntValue, n);
    return *this;
}

// A key that is absent leaves its field as it was, so load into a fresh item when no earlier value
// may remain.
void GameItem::FromJSON(const engine::Json& json) {
    if (json.Has(KeyType)) {
        auto typeNode = json[KeyType];
        // A number written as a JSON number is taken like its digits.
        std::string text = typeNode.IsNumber() ? std::to_string(typeNode.AsInt64()) : typeNode.AsString();
        // Unreadable type text becomes None and does not stop the other fields from loading.
        ItemType = ParseGameItemType(text).value_or(GameItemType::None);
    }
    if (json.Has(KeyIntValue)) {
        auto v = json[KeyIntValue];
        // AsInt truncates fractions toward zero and saturates out-of-range values.
        IntValue = v.IsNumber() ? v.AsInt(0) : 0;
    }
    if (json.Has(KeyStrValue)) StringValue = json[KeyStrValue].AsString();
}

engine::Json GameItem::ToJSON() const {
    auto json = engine::Json::Object();
    json.Set(KeyType, GameItemTypeToString(ItemType));
    json.Set(KeyIntValue, IntValue);
    // An empty string is left out, which a fresh item reads back as empty.
    if (!StringValue.empty()) json.Set(KeyStrValue, StringValue);
    return json;
}

std::string GameItem::Serialize() const { return ToJSON().Dump(); }

void GameItem::Deserialize(std::string_view text) { FromJSON(StringExtension::ToJSONObject(text)); }

// Passes the amount as both of the first two arguments and wraps the text in a one-element list,
// leaving no choice of text to the draw.
GameItemGen::GameItemGen(const GameItem& item) : ItemType(item.ItemType), IntValueGen(item.IntValue, item.IntValue, 1) {
    if (!item.StringValue.empty()) StringValueGen = std::vector<std::string>{item.StringValue};
}

GameItem GameItemGen::ToGameItem() const {
    GameItem item(ItemType, IntValueGen.Get());
    if (StringValueGen && !StringValueGen->empty()) {
        const int n = static_cast<int>(StringValueGen->size());
        // The index must stay below n, so this relies on the integer Range excluding its upper
        // bound.
        item.StringValue = (*StringValueGen)[static_cast<size_t>(engine::random::Get().Range(0, n))];
    }
    return item;
}

}  // namespace game
