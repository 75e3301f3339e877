#pragma once
// Card data: the "key: value" text that describes one card of a level, the
// level-wide text that holds every card's block, and the card data record a
// card level builds its cards from.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_types.h"

namespace board {

/// A parsed card data text: key to value, keys compared exactly.
using SlotDataMap = std::map<std::string, std::string, std::less<>>;

/// Parsing and reading card data. Nothing here throws or caches; every
/// problem is logged to the error log with the context given (level and
/// card) and parsing goes on.
struct LevelSlotUtil {
    static constexpr const char* DataKeyId = "id";
    static constexpr const char* DataKeyIsOpened = "isOpened";
    static constexpr const char* DataKeyIsCriminal = "isCriminal";
    static constexpr const char* DataKeyIsLiar = "isLiar";
    static constexpr const char* DataKeyIsQuest = "isQuest";
    static constexpr const char* DataKeyText = "text";
    static constexpr const char* DataKeyAnswer = "answer";
    static constexpr const char* DataKeyReward = "reward";
    static constexpr const char* DataKeyScoutNumber = "scoutNumber";
    static constexpr const char* DataKeyIsScoutWinCard = "isScoutWinCard";
    static constexpr const char* DataKeyMechanismType = "mechanismType";
    static constexpr const char* DataKeyMechanismPassword = "mechanismPassword";
    static constexpr const char* DataKeyMechanismRightText = "mechanismRightText";
    static constexpr const char* DataKeyMechanismWrongText = "mechanismWrongText";
    /// Rows and columns above this are refused as content errors.
    static constexpr int MaxGridIndex = 99;

    /// The seventeen accepted keys, in the parser's order.
    static const std::vector<std::string_view>& AcceptedKeys();
    /// Never fails: unreadable lines, duplicates and unknown keys are logged
    /// ("Line split error found: ", "Duplicate key found: ", "Unknown field
    /// found: ", "No data found!") followed by `context` in brackets when given.
    static SlotDataMap ParseSlotDataMap(std::string_view text, std::string_view context = {});
    /// Cuts a level-wide text into per-card blocks at every "id: S".
    static std::vector<std::string> SplitSlotsDataString(std::string_view text);

    /// "true" or "false" in any letter case, surrounding white space allowed.
    static std::optional<bool> ParseBool(std::string_view value);
    /// A decimal integer with an optional sign that fits 32 bits.
    static std::optional<int> ParseInt(std::string_view value);
    /// The cell of a card id ("S1-2" is row 1, column 2): the first run of
    /// digits on each side of the hyphen. Nothing without a hyphen or digits,
    /// or with an index above `MaxGridIndex`.
    static std::optional<Cell> ParseSlotId(std::string_view id);
    /// "S{row}-{column}".
    static std::string MakeSlotId(Cell cell);
};

/// One card of a card level as authored, fields in the record's order.
struct SlotCardData {
    std::string Id;
    std::string DataString;
    std::string FixedClosedName;
    std::string FixedOpenedName;
    std::string ClosedPortraitModel;
    std::string OpenedPortraitModel;

    SlotCardData() = default;
    SlotCardData(std::string id, std::string data, std::string fixedClosedName, std::string fixedOpenedName,
                 std::string closedPortraitModel, std::string openedPortraitModel)
        : Id(std::move(id)),
          DataString(std::move(data)),
          FixedClosedName(std::move(fixedClosedName)),
          FixedOpenedName(std::move(fixedOpenedName)),
          ClosedPortraitModel(std::move(closedPortraitModel)),
          OpenedPortraitModel(std::move(openedPortraitModel)) {}
    bool operator==(const SlotCardData&) const = default;
};

/// Trims the given characters at both ends.
std::string_view TrimChars(std::string_view text, std::string_view chars = " \t\r\n");
/// The lines of a text (split at "\n" and "\r"), without the empty ones; they
/// point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace board
