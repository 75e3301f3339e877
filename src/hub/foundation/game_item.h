#pragma once
// Items: the unit of every reward, price, inventory change and analytics
// payload. An item is a kind, a 32-bit quantity and an optional text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "hub/foundation/random_range.h"

namespace game {

/// Item kinds. The numbers are fixed: saved files and remote data use them.
enum class GameItemType : int32_t {
    None = 0,
    Coin = 1001,
    Hammer = 1002,
    Hint = 1003,
    Reveal = 1004,
    TimeFreeze = 1005,
    AskWitness = 1006,
    Shield = 1101,
    DailyChallengePassPack = 1201,
    DailyChallengePassSingle = 1202,
    PiggyBankCoin = 1301,
    Trophy = 1401,
    Ingot = 1501,
    BrokenIngot = 1502,
    NoAds = 2001,
    Ads = 2002,
};

/// Every member, in declaration order.
const std::vector<GameItemType>& AllGameItemTypes();
/// The member name ("TimeFreeze"); empty for a number that is no member.
std::string_view GameItemTypeName(GameItemType type);
/// The JSON text of a type: its member name, or its decimal digits when it is no member.
std::string GameItemTypeToString(GameItemType type);
/// Reads a member name (case-sensitive) or a text of decimal digits; nothing otherwise.
std::optional<GameItemType> ParseGameItemType(std::string_view text);

/// One item. A plain mutable value. Quantities saturate at the 32-bit limits
/// instead of wrapping, whether multiplied, added, merged or read from JSON.
///
/// JSON form, members in this order: "type" (member name), "int" (quantity),
/// "str" (only when not empty).
class GameItem {
public:
    static constexpr const char* KeyType = "type";
    static constexpr const char* KeyIntValue = "int";
    static constexpr const char* KeyStrValue = "str";

    GameItemType ItemType = GameItemType::None;
    int32_t IntValue = 0;
    std::string StringValue;

    GameItem() = default;
    GameItem(GameItemType type, int32_t quantity) : ItemType(type), IntValue(quantity) {}
    GameItem(GameItemType type, std::string text) : ItemType(type), StringValue(std::move(text)) {}
    GameItem(GameItemType type, int32_t quantity, std::string text)
        : ItemType(type), IntValue(quantity), StringValue(std::move(text)) {}
    explicit GameItem(const engine::Json& json) { FromJSON(json); }

    /// Multiplies the quantity in place (saturating) and returns this item.
    GameItem& Multiply(int64_t n);
    GameItem& AddIntValue(int64_t n);
    GameItem& SetIntValue(int32_t n) {
        IntValue = n;
        return *this;
    }
    GameItem& SetStringValue(std::string text) {
        StringValue = std::move(text);
        return *this;
    }

    /// Reads each member that is present; a missing member leaves its field.
    /// An unknown type name reads as None; a quantity that is not a number reads 0.
    void FromJSON(const engine::Json& json);
    engine::Json ToJSON() const;
    std::string Serialize() const;
    /// Parses the text as an object first (anything else reads as an empty object).
    void Deserialize(std::string_view text);

    bool operator==(const GameItem&) const = default;
};

/// Generates one item from a type, a quantity range and candidate texts. Content data.
class GameItemGen {
public:
    GameItemType ItemType = GameItemType::None;
    RandomRangeInt IntValueGen;
    /// Candidate texts; absent and empty both give an empty text.
    std::optional<std::vector<std::string>> StringValueGen;

    GameItemGen() = default;
    GameItemGen(GameItemType type, RandomRangeInt range, std::optional<std::vector<std::string>> texts = {})
        : ItemType(type), IntValueGen(range), StringValueGen(std::move(texts)) {}
    /// A fixed generator of exactly that item.
    explicit GameItemGen(const GameItem& item);

    /// A new item with a quantity drawn from the range and a text picked at random.
    GameItem ToGameItem() const;
};

/// A named list of generators. Content data; nothing reads it yet.
struct IntGameItemGens {
    std::string DataName;
    int IntValue = 0;
    std::vector<GameItemGen> ItemGens;
    IntGameItemGens() = default;
    IntGameItemGens(std::string name, int value, std::vector<GameItemGen> gens)
        : DataName(std::move(name)), IntValue(value), ItemGens(std::move(gens)) {}
};

}  // namespace game
