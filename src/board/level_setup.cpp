// Turning card data into the board: cells, positions, states, roles, rewards,
// clue keys, hole fillers and answer cards; also the answer-card syntax.
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "board/level.h"
#include "engine/log.h"
#include "hub/foundation/string_extension.h"
#include "sdk/string_util.h"

namespace board {

namespace {

/// Reads the typed values of one card; false (logged) when one does not read.
bool ApplySlotData(Slot& slot, const SlotDataMap& data, const std::string& levelName, const std::string& context) {
    // Returns false so that callers can log and give up in one statement.
    auto fail = [&](std::string_view key, std::string_view value) {
        engine::log::Error(fmt::format("Card left out: unreadable {} '{}' [{}]", key, value, context));
        return false;
    };
    // A missing key counts as success and leaves `out` at its default; only a value that is
    // present but does not parse fails the card.
    auto readBool = [&](const char* key, bool& out) {
        auto it = data.find(key);
        if (it == data.end()) return true;
        auto v = LevelSlotUtil::ParseBool(it->second);
        if (!v) return fail(key, it->second);
        out = *v;
        return true;
    };
    bool isOpened = false, isCriminal = false, isLiar = false, isQuest = false, isWin = false;
    if (!readBool(LevelSlotUtil::DataKeyIsOpened, isOpened) ||
        !readBool(LevelSlotUtil::DataKeyIsCriminal, isCriminal) || !readBool(LevelSlotUtil::DataKeyIsLiar, isLiar) ||
        !readBool(LevelSlotUtil::DataKeyIsQuest, isQuest) || !readBool(LevelSlotUtil::DataKeyIsScoutWinCard, isWin))
        return false;
    // -1 stands for no scout number; SetupSlots gives the same value to its fillers.
    int scoutNumber = -1;
    if (auto it = data.find(LevelSlotUtil::DataKeyScoutNumber); it != data.end()) {
        auto v = LevelSlotUtil::ParseInt(it->second);
        if (!v) return fail(it->first, it->second);
        scoutNumber = *v;
    }
    MechanismType mechanism = MechanismType::None;
    if (auto it = data.find(LevelSlotUtil::DataKeyMechanismType); it != data.end()) {
        auto v = ParseMechanismType(it->second);
        if (!v) return fail(it->first, it->second);
        mechanism = *v;
    }
    auto text = [&](const char* key) {
        auto it = data.find(key);
        return it == data.end() ? std::string() : it->second;
    };

    // Everything that can fail has been parsed by now, so a card is either set up in full or left
    // without any of these values.
    slot.SetState(isOpened ? SlotState::Opened : SlotState::Closed);
    slot.SetIsCriminal(isCriminal);
    slot.SetIsLiar(isLiar);
    // Only ever switches the quest on: a card whose data says false or nothing keeps the flag it
    // had.
    if (isQuest) slot.SetIsGivingQuest(true);
    // Without a reward in the data the card gets a default GameItem, which replaces any earlier
    // reward.
    game::GameItem reward;
    if (data.count(LevelSlotUtil::DataKeyReward)) reward.Deserialize(text(LevelSlotUtil::DataKeyReward));
    slot.SetOpenReward(reward);
    slot.SetScoutNumber(scoutNumber);
    // Set only when the key is present, so a card without it keeps its own setting.
    if (data.count(LevelSlotUtil::DataKeyIsScoutWinCard)) slot.SetIsScoutWinCard(isWin);
    slot.SetMechanism(mechanism, text(LevelSlotUtil::DataKeyMechanismPassword),
                      text(LevelSlotUtil::DataKeyMechanismRightText), text(LevelSlotUtil::DataKeyMechanismWrongText));
    // The clue key is built from the slot's id, so SetSlotId must have run before this function.
    slot.SetRawL10NString(L10NString(ClueKey(levelName, slot.SlotId()), text(LevelSlotUtil::DataKeyText)));
    return true;
}

}  // namespace

// Works in four steps that build on each other: read each card's data and find the board's size,
// remove the cards that did not read, fill the holes and build the cell index, then resolve the
// answers. The cards must hold their data strings by then, so FillSlotsData belongs before it.
void Level::SetupSlots() {
    const engine::Vec2 step = SlotDistance();
    std::set<std::string, std::less<>> seen;
    std::vector<Slot*> leftOut;
    _maxRow = _maxColumn = 0;
    bool anyCard = false;

    for (Slot* slot : GetSlots()) {
        if (slot->IsEmptySlot()) continue;
        // Used for messages only, until the id in the data has been read.
        const std::string shownId = slot->SlotId().empty() ? std::string("?") : slot->SlotId();
        const auto data = LevelSlotUtil::ParseSlotDataMap(slot->DataString(), GetName() + " " + shownId);
        auto idIt = data.find(LevelSlotUtil::DataKeyId);
        const std::string context = GetName() + " " + (idIt != data.end() ? idIt->second : shownId);
        if (idIt == data.end()) {
            engine::log::Error(fmt::format("Card left out: no id [{}]", context));
            leftOut.push_back(slot);
            continue;
        }
        const auto cell = LevelSlotUtil::ParseSlotId(idIt->second);
        if (!cell) {
            engine::log::Error(fmt::format("Card left out: unreadable id '{}' [{}]", idIt->second, context));
            leftOut.push_back(slot);
            continue;
        }
        // A duplicate is reported but stays in the level. Only the first card of a cell enters the
        // index built below.
        if (seen.count(idIt->second))
            engine::log::Error(fmt::format("{} is duplicated! [{}]", idIt->second, GetName()));
        // Comes before ApplySlotData, which makes the clue key from this id.
        slot->SetSlotId(idIt->second);
        if (!ApplySlotData(*slot, data, GetName(), context)) {
            leftOut.push_back(slot);
            continue;
        }
        // Recorded only after the card was accepted, so a card that was left out does not make a
        // later one with the same id a duplicate. The board's size, too, grows only with accepted
        // cards.
        seen.insert(idIt->second);
        slot->SetSlotIndex(*cell);
        _maxRow = std::max(_maxRow, cell->row);
        _maxColumn = std::max(_maxColumn, cell->column);
        anyCard = true;
        slot->SetAnchorPos(step.x * static_cast<float>(cell->column), step.y * static_cast<float>(cell->row));
        slot->SetName(fmt::format("S{}-{}", cell->row, cell->column));
    }
    // Removal waits until the walk over the cards is over. The reference leaves _slots first, so
    // the list never holds a destroyed slot.
    for (Slot* slot : leftOut) {
        std::erase_if(_slots, [slot](const engine::Ref<Slot>& r) { return r.Get() == slot; });
        slot->DestroySlot();
    }

    // Fill the holes of the rectangle with Empty cards.
    _cellIndex.clear();
    // With no accepted card both maxima are still 0, which would look like a board of one cell;
    // the check keeps a filler from being made for it and leaves the index empty.
    if (anyCard) {
        // The grid is stored row by row. With a highest row of 4 and a highest column of 3 the
        // width is 4, there are 20 entries, and row 2, column 1 sits at 2 * 4 + 1 = 9.
        const size_t width = static_cast<size_t>(_maxColumn) + 1;
        std::vector<Slot*> cards(width * (static_cast<size_t>(_maxRow) + 1), nullptr);
        std::vector<Slot*> empties(cards.size(), nullptr);
        for (Slot* s : GetSlots()) {
            const Cell c = s->SlotIndex();
            // Slots outside the rectangle are passed over, since their index would fall outside
            // the arrays or into another row.
            if (c.row < 0 || c.column < 0 || c.row > _maxRow || c.column > _maxColumn) continue;
            // Cards and Empty slots are kept apart, so that a card takes its cell even when an
            // Empty slot there comes earlier in the list.
            auto& at = (s->IsEmptySlot() ? empties : cards)[static_cast<size_t>(c.row) * width + c.column];
            if (!at) at = s;
        }
        for (int row = 0; row <= _maxRow; ++row)
            for (int column = 0; column <= _maxColumn; ++column) {
                const size_t at = static_cast<size_t>(row) * width + static_cast<size_t>(column);
                if (cards[at]) continue;
                // An Empty slot already at this cell is reused, and a new one is made only when
                // there is none.
                Slot* filler = empties[at];
                if (!filler) {
                    filler = &MakeSlot();
                    filler->SetState(SlotState::Empty);
                }
                filler->SetName(fmt::format("EMPTY-S{}-{}", row, column));
                filler->SetSlotId(LevelSlotUtil::MakeSlotId({row, column}));
                filler->SetSlotIndex({row, column});
                filler->SetAnchorPos(step.x * static_cast<float>(column), step.y * static_cast<float>(row));
                filler->SetScoutNumber(-1);
                cards[at] = filler;
            }
        // Every entry now points to a card or a filler, with no null left inside the rectangle.
        _cellIndex.assign(cards.begin(), cards.end());
    }

    // Answers: what each clue is about, always including the card itself.
    for (Slot* slot : GetSlots()) {
        if (slot->IsEmptySlot()) continue;
        const auto data = slot->DataMap();
        std::vector<Slot*> answers;
        if (auto it = data.find(LevelSlotUtil::DataKeyAnswer); it != data.end())
            answers = GetAnswerSlots(it->second, _maxRow, _maxColumn, GetName() + " " + slot->SlotId());
        if (std::find(answers.begin(), answers.end(), slot) == answers.end()) answers.push_back(slot);
        slot->SetAnswerSlots(answers);
    }
}

// ---- answer-card syntax ----------------------------------------------------------

std::optional<std::vector<int>> Level::GetRowColIndexes(std::string_view part, int highestIndex) {
    std::vector<int> out;
    if (part.find('*') != std::string_view::npos) {
        for (int i = 0; i <= highestIndex; ++i) out.push_back(i);
        return out;
    }
    if (const size_t dots = part.find(".."); dots != std::string_view::npos) {
        std::vector<std::string_view> pieces;
        size_t start = 0;
        // Splits at each dot and skips empty pieces, so "1..3" gives "1" and "3". An open range
        // such as "1.." leaves one piece and is refused.
        for (size_t i = 0; i <= part.size(); ++i)
            if (i == part.size() || part[i] == '.') {
                if (i > start) pieces.push_back(part.substr(start, i - start));
                start = i + 1;
            }
        if (pieces.size() < 2) return std::nullopt;
        const int from = game::StringExtension::ExtractNumber(pieces[0]);
        const int to = game::StringExtension::ExtractNumber(pieces[1]);
        if (from < 0 || to < 0) return std::nullopt;
        // Cut to the board: cells past it match nothing anyway.
        for (int i = from; i <= std::min(to, highestIndex); ++i) out.push_back(i);
        return out;
    }
    // A single number is not cut to the board, and a part without digits comes through as -1, so
    // the caller has to check for it.
    out.push_back(game::StringExtension::ExtractNumber(part));
    return out;
}

// The first hyphen parts rows from columns, and anything from a second hyphen on is ignored:
// "1-2-5" reads as row 1, column 2. Without a hyphen, or when either side is refused, there is no
// result.
std::optional<std::pair<std::vector<int>, std::vector<int>>> Level::GetRowColIndexes(const std::string& pattern,
                                                                                     int highestRow,
                                                                                     int highestColumn) {
    const size_t hyphen = pattern.find('-');
    if (hyphen == std::string::npos) return std::nullopt;
    std::string_view view(pattern);
    std::string_view columnPart = view.substr(hyphen + 1);
    if (const size_t second = columnPart.find('-'); second != std::string_view::npos)
        columnPart = columnPart.substr(0, second);
    auto rows = GetRowColIndexes(view.substr(0, hyphen), highestRow);
    auto columns = GetRowColIndexes(columnPart, highestColumn);
    if (!rows || !columns) return std::nullopt;
    return std::make_pair(std::move(*rows), std::move(*columns));
}

// Turns a comma-separated list of patterns into cards, in the order the patterns name them. An
// unreadable pattern is logged and skipped without losing the others.
std::vector<Slot*> Level::GetAnswerSlots(const std::string& answer, int highestRow, int highestColumn,
                                         std::string_view context) const {
    std::vector<Slot*> result;
    auto visit = [&](int row, int column) {
        Slot* s = GetSlot(Cell{row, column});
        // Overlapping patterns are allowed: a card named twice is kept once, at its first place.
        // Fillers are not answers.
        if (!s || s->IsEmptySlot() || std::find(result.begin(), result.end(), s) != result.end()) return;
        result.push_back(s);
    };
    size_t start = 0;
    // Runs one step past the end, so that the end of the text closes the last piece as a comma
    // would.
    for (size_t i = 0; i <= answer.size(); ++i) {
        if (i < answer.size() && answer[i] != ',') continue;
        std::string piece = answer.substr(start, i - start);
        start = i + 1;
        // Upper case lets a small `n` work as the neighbour mark below. The cast to unsigned char
        // is needed because toupper is undefined for other negative values.
        for (char& c : piece) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        piece = std::string(TrimChars(piece));
        if (piece.empty()) continue;
        const auto indexes = GetRowColIndexes(piece, highestRow, highestColumn);
        // A part without digits (-1) names no cell: a content error like any other unreadable part.
        auto noCell = [](const std::vector<int>& v) {
            return v.empty() || std::find(v.begin(), v.end(), -1) != v.end();
        };
        if (!indexes || noCell(indexes->first) || noCell(indexes->second)) {
            engine::log::Error(fmt::format("Answer pattern left out: '{}' [{}]", piece, context));
            continue;
        }
        const auto& [rows, columns] = *indexes;
        // `N` means the cells around one cell, diagonals included, without the cell itself, cut at
        // the board's edges. Around row 0, column 1 on a board with highest row 4 and column 3,
        // rows 0 to 1 and columns 0 to 2 leave five cells. Of a range, only the first index counts
        // as the centre.
        if (piece.front() == 'N') {
            const int r = rows.front(), c = columns.front();
            for (int row = std::max(r - 1, 0); row <= std::min(r + 1, highestRow); ++row)
                for (int column = std::max(c - 1, 0); column <= std::min(c + 1, highestColumn); ++column)
                    if (row != r || column != c) visit(row, column);
            continue;
        }
        // Every row is combined with every column: "0..1-2" names row 0, column 2 and row 1,
        // column 2.
        for (int row : rows)
            for (int column : columns) visit(row, column);
    }
    return result;
}

// ---- level-wide text and clue export ----------------------------------------------

std::vector<std::string> Level::GetSlotsDataString() const {
    return LevelSlotUtil::SplitSlotsDataString(_slotsDataString);
}

// Hands the blocks of the level-wide text to the non-empty cards by position, so the order of both
// matters. When the counts differ no card is changed, as a partial match could give cards the
// wrong data; the blocks are logged, numbered from 1, to help find the odd one.
void Level::FillSlotsData() {
    if (_slotsDataString.empty()) return;
    const auto blocks = GetSlotsDataString();
    const auto cards = GetNonEmptySlots();
    if (blocks.size() == cards.size()) {
        for (size_t i = 0; i < blocks.size(); ++i) cards[i]->SetDataString(blocks[i]);
        return;
    }
    std::string listing;
    for (size_t k = 0; k < blocks.size(); ++k)
        listing += fmt::format("{}----------------------------\n{}\n", k + 1, blocks[k]);
    engine::log::Error(fmt::format("Mismatch count! data count is {}, slot count is {}, Data:\n{}", blocks.size(),
                                   cards.size(), listing));
}

// Writes one line per card that has clue text: level name, a dot and the slot id, both in snake
// case, then a tab and the text. Cards without text, such as those still waiting for a template
// clue, are left out.
std::string Level::GetLevelRawtexts() const {
    std::string out;
    for (Slot* s : GetSlots()) {
        if (s->RawL10NString().Value.empty()) continue;
        std::string id = sdk::StringUtil::ToSnakeCase(s->SlotId());
        out += fmt::format("{}.{}\t{}\n", sdk::StringUtil::ToSnakeCase(GetName()), id, s->RawL10NString().Value);
    }
    return out;
}

}  // namespace board
