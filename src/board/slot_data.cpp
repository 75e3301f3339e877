/*
 * Turns authored card text into a key-to-value map and reads single values out of such text. A
 * level-wide text is cut into blocks by SplitSlotsDataString, and ParseSlotDataMap takes a block
 * through trimming, line splitting and key checks. TrimChars and SplitLines hand out views into
 * the caller's text, so that text must outlive them; the map and the blocks own copies. A bad line
 * is logged and skipped, while the value parsers report bad input by returning nothing and log
 * nothing.
 */
#include "board/slot_data.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/enum_names.h"
#include "engine/log.h"
#include "hub/foundation/string_extension.h"

namespace board {

namespace {

void LogDataError(std::string_view message, std::string_view context) {
    if (context.empty())
        engine::log::Error(message);
    else
        engine::log::Error(fmt::format("{} [{}]", message, context));
}

// Both the name lookup and the parser read this table, so a new mechanism type needs a row here to
// work in either direction.
constexpr engine::EnumName<MechanismType> kMechanismTypes[] = {
    {MechanismType::None, "None"},
    {MechanismType::DoorLockSystem, "DoorLockSystem"},
    {MechanismType::PowerGridSystem, "PowerGridSystem"},
    {MechanismType::BombDisposalSystem, "BombDisposalSystem"},
    {MechanismType::PuzzleSystem, "PuzzleSystem"},
    {MechanismType::FurnaceSystem, "FurnaceSystem"},
    {MechanismType::FiveDigitLockSystem, "FiveDigitLockSystem"},
    {MechanismType::ClockSystem, "ClockSystem"}};

}  // namespace

std::string_view TrimChars(std::string_view text, std::string_view chars) {
    const size_t first = text.find_first_not_of(chars);
    // Text made up wholly of trimmed characters ends here; past this point a kept character
    // exists, so the search from the end must find one too.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The index runs one step past the last character so that a final line without a line break is
    // still stored. In "a\r\nb" the "\n" finds start equal to i, so the pair yields no empty line
    // between "a" and "b".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            if (i > start) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

std::string_view MechanismTypeName(MechanismType type) { return engine::NameOf(kMechanismTypes, type); }

std::optional<MechanismType> ParseMechanismType(std::string_view name) {
    return engine::ParseName(kMechanismTypes, name);
}

const std::vector<std::string_view>& LevelSlotUtil::AcceptedKeys() {
    // Built on the first call and kept for the program's life; the views point at string literals,
    // so they stay valid. The last three keys have no named constant and are listed so that they
    // raise no unknown-field error.
    static const std::vector<std::string_view> keys = {DataKeyId,
                                                       DataKeyIsOpened,
                                                       DataKeyIsCriminal,
                                                       DataKeyIsLiar,
                                                       DataKeyIsQuest,
                                                       DataKeyText,
                                                       DataKeyAnswer,
                                                       DataKeyReward,
                                                       DataKeyScoutNumber,
                                                       DataKeyIsScoutWinCard,
                                                       DataKeyMechanismType,
                                                       DataKeyMechanismPassword,
                                                       DataKeyMechanismRightText,
                                                       DataKeyMechanismWrongText,
                                                       "note",
                                                       "isScoutCard",
                                                       "isMechanismCard"};
    return keys;
}

SlotDataMap LevelSlotUtil::ParseSlotDataMap(std::string_view text, std::string_view context) {
    SlotDataMap map;
    const auto& accepted = AcceptedKeys();
    // Quotes and spaces around the whole text go first, so a quoted block does not leave a quote
    // on its first key.
    for (std::string_view line : SplitLines(TrimChars(text, " \""))) {
        if (TrimChars(line).empty()) continue;  // a line of blanks is a blank line
        // The first colon divides the line, so a value may hold more of them: "text: a: b" gives
        // the key "text" and the value "a: b".
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            LogDataError(fmt::format("Line split error found: {}", line), context);
            continue;
        }
        const std::string_view key = TrimChars(line.substr(0, colon));
        const std::string_view value = TrimChars(line.substr(colon + 1));
        // A key starting with "~" is dropped without a log entry. This comes before the duplicate
        // and unknown-key checks, which would otherwise report it.
        if (!key.empty() && key.front() == '~') continue;
        // The first value of a repeated key wins. Unknown keys never enter the map, so repeating
        // one logs it as unknown each time, not as a duplicate.
        if (map.find(key) != map.end()) {
            LogDataError(fmt::format("Duplicate key found: {}", key), context);
            continue;
        }
        if (std::find(accepted.begin(), accepted.end(), key) == accepted.end()) {
            LogDataError(fmt::format("Unknown field found: {}", key), context);
            continue;
        }
        map.emplace(std::string(key), std::string(value));
    }
    if (map.empty()) LogDataError("No data found!", context);
    return map;
}

std::vector<std::string> LevelSlotUtil::SplitSlotsDataString(std::string_view text) {
    constexpr std::string_view marker = "id: S";
    std::vector<std::string> blocks;
    size_t start = 0;
    while (start <= text.size()) {
        size_t next = text.find(marker, start);
        const size_t end = next == std::string_view::npos ? text.size() : next;
        const std::string_view piece = TrimChars(text.substr(start, end - start), " \"\r\n\t");
        // The search consumes the marker, so it is put back in front of the piece. "id:
        // S1-1\ntext: a\nid: S1-2" yields "id: S1-1\ntext: a" and "id: S1-2"; the empty piece
        // before the first marker is skipped.
        if (!piece.empty()) blocks.push_back(std::string(marker) + std::string(piece));
        if (next == std::string_view::npos) break;
        start = next + marker.size();
    }
    return blocks;
}

std::optional<bool> LevelSlotUtil::ParseBool(std::string_view value) {
    const std::string_view v = TrimChars(value);
    // Just the input is lowered, so the word passed in must be lower case. The cast to unsigned
    // char is needed because tolower is undefined for negative char values.
    auto equalsNoCase = [v](std::string_view word) {
        if (v.size() != word.size()) return false;
        for (size_t i = 0; i < v.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(v[i])) != word[i]) return false;
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    return std::nullopt;
}

std::optional<int> LevelSlotUtil::ParseInt(std::string_view value) {
    std::string_view v = TrimChars(value);
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    int out = 0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The end pointer check refuses trailing characters, as in "12a", and the error code covers
    // text without a number and values that do not fit an int.
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return out;
}

std::optional<Cell> LevelSlotUtil::ParseSlotId(std::string_view id) {
    const size_t hyphen = id.find('-');
    if (hyphen == std::string_view::npos) return std::nullopt;
    const int row = game::StringExtension::ExtractNumber(id.substr(0, hyphen));
    const int column = game::StringExtension::ExtractNumber(id.substr(hyphen + 1));
    // A negative number stands for a side without digits. "S1-2" gives row 1 and column 2, while
    // "S100-1" is refused because 100 is above 99.
    if (row < 0 || column < 0 || row > MaxGridIndex || column > MaxGridIndex) return std::nullopt;
    return Cell{row, column};
}

std::string LevelSlotUtil::MakeSlotId(Cell cell) { return fmt::format("S{}-{}", cell.row, cell.column); }

}  // namespace board
