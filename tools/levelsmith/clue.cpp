/*
 * Evaluates clues and converts them to and from their note text. Cells resolves an area into a
 * mask of cards, and Holds counts criminals or innocents in that mask and compares the count as
 * the relation says. WriteNote and ReadNote mirror each other through the shared name table, so a
 * change to the spelling of an area, operator or prefix has to reach both. Reading is strict: an
 * unknown word, an unknown card or a leftover token gives no clue.
 */
#include "levelsmith/clue.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

namespace levelsmith {

// Reads only the fields that belong to the kind, so those must be set beforehand; a, b and index
// start at -1. The cast matters just for the job and gender kinds.
Mask Area::Cells(const Board& board, const Cast& cast) const {
    switch (kind) {
        case Cell:
            // Masking with the present cards drops a cell where the grid has a gap.
            return Bit(a) & board.present;
        case Pair:
            return (Bit(a) | Bit(b)) & board.present;
        case Row:
            return board.RowMask(index);
        case Col:
            return board.ColMask(index);
        case Neighbours:
            return board.Neighbours(a);
        case Corners:
            return board.Corners();
        case Edge:
            return board.Edge();
        case Above:
            return board.Above(a);
        case Below:
            return board.Below(a);
        case Left:
            return board.LeftOf(a);
        case Right:
            return board.RightOf(a);
        case Between:
            return board.Between(a, b);
        case Jobs:
            return cast.JobMask(board, job);
        case Sex:
            return cast.GenderMask(board, gender);
    }
    return 0;
}

namespace {

// Criminals outside the set are ignored. For a set of 5 cards with 2 criminals the value is 2, or
// 3 when innocents are counted.
int Value(Mask set, Mask criminals, bool innocents) {
    int c = Count(set & criminals);
    return innocents ? Count(set) - c : c;
}

// Indexed by Area::Kind, so the order must follow the enum. A new kind needs its name at the same
// position, and the loop bound in ReadArea must grow with the table.
const char* kKinds[] = {"cell",  "pair",  "row",  "col",   "neighbours", "corners", "edge",
                        "above", "below", "left", "right", "between",    "job",     "gender"};

std::string WriteArea(const Board& board, const Area& area) {
    std::string name = kKinds[area.kind];
    switch (area.kind) {
        case Area::Cell:
        case Area::Neighbours:
        case Area::Above:
        case Area::Below:
        case Area::Left:
        case Area::Right:
            return fmt::format("{}({})", name, board.Id(area.a));
        case Area::Pair:
        case Area::Between:
            // There must be no space after the comma: ReadNote splits the note on whitespace and
            // expects the whole area in one word.
            return fmt::format("{}({},{})", name, board.Id(area.a), board.Id(area.b));
        case Area::Row:
        case Area::Col:
            return fmt::format("{}({})", name, area.index);
        case Area::Corners:
        case Area::Edge:
            return name;
        case Area::Jobs:
            return fmt::format("{}({})", name, JobName(area.job));
        case Area::Sex:
            return fmt::format("{}({})", name, area.gender == Gender::Male ? "Male" : "Female");
    }
    return name;
}

std::optional<Area> ReadArea(const Board& board, const std::string& text) {
    Area area;
    // Without a parenthesis find returns npos and the whole text is the name, which is how the
    // bare "corners" and "edge" are read.
    std::string name = text.substr(0, text.find('('));
    int kind = -1;
    for (int i = 0; i < 14; ++i)
        if (name == kKinds[i]) kind = i;
    if (kind < 0) return std::nullopt;
    area.kind = static_cast<Area::Kind>(kind);
    std::string args;
    if (auto open = text.find('('); open != std::string::npos) {
        if (text.back() != ')') return std::nullopt;
        // Takes what lies between the parentheses: "row(1)" has size 6 with "(" at 3, so one
        // character from position 4, "1".
        args = text.substr(open + 1, text.size() - open - 2);
    }
    std::vector<std::string> parts;
    std::stringstream in(args);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    // A missing part gives -1 just like an unknown id, so the cases below can ask for a cell
    // before checking how many parts there are.
    auto cell = [&](size_t i) { return i < parts.size() ? board.FromId(parts[i]) : -1; };
    switch (area.kind) {
        case Area::Cell:
        case Area::Neighbours:
        case Area::Above:
        case Area::Below:
        case Area::Left:
        case Area::Right:
            area.a = cell(0);
            if (area.a < 0 || parts.size() != 1) return std::nullopt;
            break;
        case Area::Pair:
        case Area::Between:
            area.a = cell(0);
            area.b = cell(1);
            if (area.a < 0 || area.b < 0 || parts.size() != 2) return std::nullopt;
            break;
        case Area::Row:
        case Area::Col:
            // Allowing digits only rules out a minus sign, so the index needs no lower bound check
            // afterwards.
            if (parts.size() != 1 || parts[0].empty() || parts[0].find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            area.index = std::stoi(parts[0]);
            // Indices count from 0: a board of 3 rows accepts row(2) and refuses row(3).
            if (area.index >= (area.kind == Area::Row ? board.rows : board.cols)) return std::nullopt;
            break;
        case Area::Corners:
        case Area::Edge:
            if (!args.empty()) return std::nullopt;
            break;
        case Area::Jobs:
            // Job::None stands for both a wrong number of parts and an unrecognised name, and a
            // clue can never be about it.
            area.job = parts.size() == 1 ? JobFromName(parts[0]) : Job::None;
            if (area.job == Job::None) return std::nullopt;
            break;
        case Area::Sex:
            if (parts.size() != 1 || (parts[0] != "Male" && parts[0] != "Female")) return std::nullopt;
            area.gender = parts[0] == "Male" ? Gender::Male : Gender::Female;
            break;
    }
    return area;
}

}  // namespace

// The criminals are passed apart from the cast, so a clue can be tested against any supposed set;
// the cast only resolves the areas.
bool Clue::Holds(const Board& board, const Cast& cast, Mask criminals) const {
    int v = Value(first.Cells(board, cast), criminals, innocents);
    switch (rel) {
        case Rel::Eq:
            return v == k;
        case Rel::AtLeast:
            return v >= k;
        case Rel::AtMost:
            return v <= k;
        case Rel::Odd:
            return v % 2 == 1;
        case Rel::Even:
            // Zero is even, so an even clue holds for an area without criminals, and for an empty
            // one.
            return v % 2 == 0;
        case Rel::More:
            // A comparison without a second area is false instead of reading an empty optional.
            // Both sides count the same role.
            return second && v > Value(second->Cells(board, cast), criminals, innocents);
        case Rel::Same:
            return second && v == Value(second->Cells(board, cast), criminals, innocents);
    }
    return false;
}

Mask Clue::About(const Board& board, const Cast& cast) const {
    // A card lying in both areas appears once, since the masks are joined.
    return first.Cells(board, cast) | (second ? second->Cells(board, cast) : 0);
}

std::string WriteNote(const Board& board, const Clue& clue, bool liar) {
    const char* who = clue.innocents ? "innocents" : "criminals";
    std::string out = fmt::format("{}{} in {}", liar ? "false: " : "", who, WriteArea(board, clue.first));
    switch (clue.rel) {
        case Rel::Eq:
            return out + fmt::format(" = {}", clue.k);
        case Rel::AtLeast:
            return out + fmt::format(" >= {}", clue.k);
        case Rel::AtMost:
            return out + fmt::format(" <= {}", clue.k);
        case Rel::Odd:
            return out + " odd";
        case Rel::Even:
            return out + " even";
        case Rel::More:
            // The second area must be set for More and Same, as it is dereferenced here. The
            // counted role is written again because ReadNote uses it to recognise this form.
            return out + fmt::format(" > {} in {}", who, WriteArea(board, *clue.second));
        case Rel::Same:
            return out + fmt::format(" = {} in {}", who, WriteArea(board, *clue.second));
    }
    return out;
}

std::optional<Clue> ReadNote(const Board& board, const std::string& note, bool* liar) {
    std::vector<std::string> words;
    std::stringstream in(note);
    for (std::string w; in >> w;) words.push_back(w);
    size_t i = 0;
    bool isLiar = !words.empty() && words[0] == "false:";
    if (isLiar) ++i;
    // Set before the rest is parsed, so the caller gets the prefix's meaning even if the note is
    // then rejected. A null pointer is allowed.
    if (liar) *liar = isLiar;
    // Positions are counted after the optional prefix. Past the end the word is empty, so a note
    // that is too short fails a comparison instead of reading out of range.
    auto word = [&](size_t j) { return i + j < words.size() ? words[i + j] : std::string(); };
    Clue clue;
    if (word(0) != "criminals" && word(0) != "innocents") return std::nullopt;
    clue.innocents = word(0) == "innocents";
    if (word(1) != "in") return std::nullopt;
    auto first = ReadArea(board, word(2));
    if (!first) return std::nullopt;
    clue.first = *first;
    std::string op = word(3);
    // Words the form takes up without the prefix: 4 with parity, 5 with a number, 7 with a second
    // area.
    size_t used = 4;
    auto number = [&](const std::string& s) -> std::optional<int> {
        // At most two digits, so values run from 0 to 99 and stoi cannot overflow.
        if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(s);
    };
    if (op == "odd" || op == "even") {
        clue.rel = op == "odd" ? Rel::Odd : Rel::Even;
    } else if ((op == ">" || op == "=") && word(4) == word(0) && word(5) == "in") {
        // "=" starts two forms, told apart by whether the counted role and "in" follow. This
        // branch must come before the numeric one, which would refuse the role as a number.
        // Comparing criminals with innocents matches neither.
        auto second = ReadArea(board, word(6));
        if (!second) return std::nullopt;
        clue.second = second;
        clue.rel = op == ">" ? Rel::More : Rel::Same;
        used = 7;
    } else if (op == "=" || op == ">=" || op == "<=") {
        auto k = number(word(4));
        if (!k) return std::nullopt;
        clue.k = *k;
        clue.rel = op == "=" ? Rel::Eq : op == ">=" ? Rel::AtLeast : Rel::AtMost;
        used = 5;
    } else {
        return std::nullopt;
    }
    // Refuses trailing words. "false: criminals in row(1) = 2" has 6 words: 1 for the prefix and 5
    // used.
    if (i + used != words.size()) return std::nullopt;
    return clue;
}

}  // namespace levelsmith
