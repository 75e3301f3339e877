/*
 * Turns a level's JSON into a puzzle and a list of problems. CheckLevel parses the text,
 * ReadPuzzle rebuilds board, cast and clues from the cards, and each clue is then held against its
 * truth value, its generated words, the given texts and its answer list. After the cards come the
 * titles, the tutorial steps replayed on a view of the board, and a playthrough that measures
 * difficulty. Findings go into one shared problems vector, so a single run can report many of
 * them; only a level that fails to parse or a card with a bad id ends it early.
 */
#include "levelsmith/check.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "levelsmith/candidates.h"
#include "levelsmith/clue_text.h"

namespace levelsmith {

// Names are matched exactly, case included. The 0 for an unknown name makes CheckLevel report the
// name and also skip its comparison with the playthrough's hardest step.
int ExpectedClues(const std::string& difficulty) {
    if (difficulty == "Easy" || difficulty == "EasyStory") return 1;
    if (difficulty == "Normal" || difficulty == "SemiHard" || difficulty == "DailyChallenge" || difficulty == "Story")
        return 2;
    if (difficulty == "Hard") return 3;
    return 0;
}

namespace {

// An absent key counts as false, and so does every value except "true" in some mix of cases:
// "True" sets the flag, "1" does not.
bool Flag(const std::map<std::string, std::string>& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    std::string v = it->second;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast to unsigned char first.
    for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "true";
}

/// Gender and job as the portrait configuration's name shows them.
bool PortraitPerson(const std::string& name, Gender& gender, Job& job) {
    // Reset on entry so that every return leaves a defined job. The gender is written only when
    // the result is true.
    job = Job::None;
    if (name.rfind("man_", 0) == 0) return gender = Gender::Male, true;
    if (name.rfind("woman_", 0) == 0) return gender = Gender::Female, true;
    // The split is at the last underscore, so a job name may contain underscores itself: "a_b_f"
    // gives head "a_b" and tail "f".
    auto under = name.rfind('_');
    if (under == std::string::npos) return false;
    std::string tail = name.substr(under + 1), head = name.substr(0, under);
    if (tail != "m" && tail != "f") return false;
    gender = tail == "m" ? Gender::Male : Gender::Female;
    for (int j = 1; j < kJobCount; ++j)
        if (SnakeCase(JobName(static_cast<Job>(j))) == head) job = static_cast<Job>(j);
    return true;  // a job outside the clear ones counts as none: clues never name it
}

/// One character of a UTF-8 text: its code point and its bytes. A stray
/// byte stands for itself.
struct Character {
    char32_t code;
    std::string_view bytes;
};

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> out;
    // Each round consumes at least one byte, so the loop ends on malformed input too.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. 0xC3 >> 5 is 6, so two bytes; a
        // continuation byte such as 0xB1 fits no pattern and gets 0.
        const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        // Keeps the payload bits of the lead; the loop below shifts in six more per continuation
        // byte. For C3 B1 that is 0x03, then (0x03 << 6) | 0x31 = 0xF1.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        // The length test comes before the loop reads ahead, so a sequence cut off by the end of
        // the text is never read past it.
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // The loop may already have shifted bits into the code, so it is put back to the lead
        // byte. Only that byte is consumed, and the next one is tried as a lead of its own.
        if (!whole) code = lead;
        const size_t taken = whole ? length : 1;
        // The bytes are a view into the caller's text, which must outlive the returned vector.
        out.push_back({code, text.substr(i, taken)});
        i += taken;
    }
    return out;
}

/// A character by name and code, so that two that print alike read apart.
std::string Describe(const Character& c) {
    if (c.code == U' ') return "a plain space (U+0020)";
    if (c.code == U'\u00A0') return "a no-break space (U+00A0)";
    return fmt::format("'{}' (U+{:04X})", c.bytes, static_cast<uint32_t>(c.code));
}

/// Where `text` first departs from `wanted`: the character's place (counted
/// in characters, from 1) and what stands there in each, by name and code.
std::string FirstDifference(std::string_view text, std::string_view wanted) {
    // Characters are compared by bytes, not by code: a stray byte F1 and the proper pair C3 B1
    // share the code 0xF1 but still count as different.
    const std::vector<Character> a = Characters(text), b = Characters(wanted);
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i].bytes == b[i].bytes) ++i;
    // When one text is a prefix of the other, the shorter one has run out here. Callers come only
    // with unequal texts, so the two sides never both report the end. "cat" against "car" gives
    // character 3, 't' where 'r' belongs.
    const std::string has = i < a.size() ? Describe(a[i]) : "the end of the text";
    const std::string wants = i < b.size() ? Describe(b[i]) : "the end of the text";
    return fmt::format("character {} is {} where {} belongs", i + 1, has, wants);
}

/// "'text' does not say 'wanted'", with where the two part.
std::string DoesNotSay(const std::string& text, const std::string& wanted) {
    return fmt::format("'{}' does not say '{}': {}", text, wanted, FirstDifference(text, wanted));
}

}  // namespace

// Works in passes: the first fixes the board's size, the second marks which cells hold cards, the
// third fills the cast, the last reads the notes. Only a bad id gives up; other faults are
// recorded and the puzzle is still returned.
std::optional<Puzzle> ReadPuzzle(const ReadLevel& level, std::vector<std::string>& problems) {
    Puzzle p;
    int rows = 0, cols = 0;
    std::vector<std::pair<int, int>> cells;
    for (const ReadCard& card : level.cards) {
        int r = -1, c = -1;
        auto id = card.data.count("id") ? card.data.at("id") : "";
        // sscanf tolerates leading zeros and trailing text, so the id is also rebuilt from the
        // numbers and compared: "S01-2" and "S1-2x" both fail. Rows run 0 to 4 and columns 0 to 3.
        if (std::sscanf(id.c_str(), "S%d-%d", &r, &c) != 2 || r < 0 || c < 0 || r > 4 || c > 3 ||
            id != fmt::format("S{}-{}", r, c)) {
            problems.push_back(fmt::format("card '{}': bad id '{}'", card.id, id));
            return std::nullopt;
        }
        // On a mismatch the id in the data wins, since the position was taken from it.
        if (id != card.id) problems.push_back(fmt::format("card {}: its data says {}", card.id, id));
        rows = std::max(rows, r + 1);
        cols = std::max(cols, c + 1);
        cells.push_back({r, c});
    }
    // The size follows from the largest row and column seen. Cards S0-0 and S2-3 alone give a 3 by
    // 4 grid of 12 cells, of which two become present; the vectors below still hold an entry for
    // each gap.
    p.board = Board{rows, cols, 0};
    int size = rows * cols;
    p.cast.gender.assign(size, Gender::Male);
    p.cast.job.assign(size, Job::None);
    p.clues.assign(size, std::nullopt);
    p.showCount = level.showCount;
    for (size_t i = 0; i < level.cards.size(); ++i) {
        int cell = p.board.Cell(cells[i].first, cells[i].second);
        // Must be tested before the bit is set, or every card would look like a duplicate.
        if (Has(p.board.present, cell)) problems.push_back(fmt::format("card {} appears twice", level.cards[i].id));
        p.board.present |= Bit(cell);
    }
    for (size_t i = 0; i < level.cards.size(); ++i) {
        const ReadCard& card = level.cards[i];
        int cell = p.board.Cell(cells[i].first, cells[i].second);
        if (Flag(card.data, "isCriminal")) p.cast.criminals |= Bit(cell);
        if (Flag(card.data, "isLiar")) p.cast.liars |= Bit(cell);
        if (Flag(card.data, "isOpened")) p.startOpen |= Bit(cell);
        // Writes straight into the cast's entries. If the portrait shows no person, the gender
        // keeps the default from assign and the job is none.
        if (!PortraitPerson(card.portrait, p.cast.gender[cell], p.cast.job[cell]))
            problems.push_back(fmt::format("card {}: portrait '{}' shows no person", card.id, card.portrait));
        for (const char* lookalike : {"man_10", "man_20", "woman_09", "woman_19"})
            if (card.portrait == lookalike)
                problems.push_back(fmt::format("card {}: portrait '{}' could pass for a job", card.id, card.portrait));
    }
    // ReadNote looks card ids up on the board, so the notes wait until all cards have been marked
    // present.
    for (size_t i = 0; i < level.cards.size(); ++i) {
        const ReadCard& card = level.cards[i];
        int cell = p.board.Cell(cells[i].first, cells[i].second);
        auto note = card.data.find("note");
        if (note == card.data.end()) continue;
        bool liar = false;
        auto clue = ReadNote(p.board, note->second, &liar);
        // The cell's clue stays empty, so CheckLevel will also report a card with text here as
        // lacking its logical form.
        if (!clue) {
            problems.push_back(fmt::format("card {}: note '{}' is no logical form", card.id, note->second));
            continue;
        }
        // The "false:" prefix and the flag state the same fact twice. The clue is kept on a
        // mismatch, and later checks go by the flag.
        if (liar != Has(p.cast.liars, cell))
            problems.push_back(fmt::format("card {}: note and isLiar disagree", card.id));
        p.clues[cell] = *clue;
    }
    return p;
}

CheckResult CheckLevel(const std::string& json, const Texts* en, const Texts* es) {
    CheckResult out;
    auto& bad = out.problems;
    ReadLevel level = ParseLevel(json);
    // The problems vector is a reference into the result, so the pushed message travels with the
    // returned value.
    if (!level.error.empty()) return bad.push_back(level.error), out;
    int expected = ExpectedClues(level.difficulty);
    if (!expected) bad.push_back(fmt::format("unknown difficulty '{}'", level.difficulty));
    auto puzzle = ReadPuzzle(level, bad);
    if (!puzzle) return out;
    const Puzzle& p = *puzzle;
    const Board& b = p.board;
    LevelDoc doc;
    doc.name = level.name;
    doc.puzzle = p;
    // Nothing means no text map was given, and the comparison is skipped. A given map without the
    // key yields "<missing>", which then shows up as a difference.
    auto lookup = [&](const Texts* texts, const std::string& key) -> std::optional<std::string> {
        if (!texts) return std::nullopt;
        auto it = texts->find(key);
        if (it == texts->end()) return std::string("<missing>");
        return it->second;
    };
    std::vector<std::pair<std::string, std::string>> said;
    for (const ReadCard& card : level.cards) {
        // The id lookup cannot throw: ReadPuzzle has already refused a level with any card whose
        // id is absent or malformed.
        int cell = b.FromId(card.data.at("id"));
        const auto& data = card.data;
        bool hasText = data.count("text") && !data.at("text").empty();
        bool liar = Has(p.cast.liars, cell);
        if (Flag(data, "isQuest") && (hasText || Has(p.startOpen, cell)))
            bad.push_back(fmt::format("card {}: a quest giver must start closed and have no clue", card.id));
        if (liar && !hasText) bad.push_back(fmt::format("card {}: a liar without a clue", card.id));
        if (!hasText) {
            if (p.clues[cell]) bad.push_back(fmt::format("card {}: a note without a clue", card.id));
            continue;
        }
        if (!p.clues[cell]) {
            bad.push_back(fmt::format("card {}: a clue without its logical form", card.id));
            continue;
        }
        const Clue& clue = *p.clues[cell];
        ++out.clues;
        ++out.kinds[static_cast<int>(KindOf(clue))];
        if (clue.first.kind == Area::Cell && clue.k == 0) ++out.namedInnocent;
        // Equality catches both faults: an honest clue that fails (false == false) and a liar's
        // clue that holds (true == true). With three criminals in row 0, an honest "criminals in
        // row(0) = 2" is reported.
        if (clue.Holds(b, p.cast, p.cast.criminals) == liar)
            bad.push_back(
                fmt::format("card {}: '{}' is {}", card.id, data.at("text"), liar ? "true (a liar's)" : "false"));
        auto words = ClueText(doc, cell);
        if (!words) {
            bad.push_back(fmt::format("card {}: no plain words for '{}'", card.id, data.at("note")));
            continue;
        }
        // Compares the generated English, not the card's own text, so a typo cannot hide a repeat.
        // A third identical clue is reported once against each earlier one.
        for (const auto& [other, text] : said)
            if (text == words->en) bad.push_back(fmt::format("cards {} and {} say the same", other, card.id));
        said.emplace_back(card.id, words->en);
        if (words->en != data.at("text"))
            bad.push_back(fmt::format("card {}: text {}", card.id, DoesNotSay(data.at("text"), words->en)));
        if (auto t = lookup(en, words->key); t && *t != words->en)
            bad.push_back(fmt::format("card {}: English text {}", card.id, DoesNotSay(*t, words->en)));
        if (auto t = lookup(es, words->key); t && *t != words->es)
            bad.push_back(fmt::format("card {}: Spanish text {}", card.id, DoesNotSay(*t, words->es)));
        Mask answer = 0;
        if (data.count("answer")) {
            std::string list = data.at("answer");
            size_t start = 0;
            // The <= lets a trailing comma produce one last empty id, which is looked up like the
            // others. substr accepts a start equal to the size.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string id = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                // For a piece made only of spaces the first erase empties it; the second then
                // starts at npos + 1, which is 0, and does nothing.
                id.erase(0, id.find_first_not_of(' '));
                id.erase(id.find_last_not_of(' ') + 1);
                int c = b.FromId(id);
                if (c < 0)
                    bad.push_back(fmt::format("card {}: answer names '{}'", card.id, id));
                else
                    answer |= Bit(c);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        Mask about = clue.About(b, p.cast);
        // The speaker's own bit is added to both sides, so an answer may name or omit the card
        // itself. A clue on S0-0 about S0-0 and S0-1 accepts "S0-1" alone.
        if ((answer | Bit(cell)) != (about | Bit(cell)))
            bad.push_back(fmt::format("card {}: answer does not name exactly the cards its clue is about", card.id));
    }
    for (const auto& t : {level.title, level.intro})
        if (t) {
            if (auto e = lookup(en, t->key); e && *e != t->en)
                bad.push_back(fmt::format("text {}: {}", t->key, DoesNotSay(*e, t->en)));
            // English must match the level's own wording; for Spanish only the presence of the key
            // is tested.
            if (auto s = lookup(es, t->key); s && *s == "<missing>")
                bad.push_back(fmt::format("no Spanish {}", t->key));
        }
    for (const auto& key : level.addonTextKeys) {
        if (auto e = lookup(en, key); e && *e == "<missing>") bad.push_back(fmt::format("no English {}", key));
        if (auto s = lookup(es, key); s && *s == "<missing>") bad.push_back(fmt::format("no Spanish {}", key));
    }
    // Tutorial steps: each step's targets must be deducible when it comes,
    // and a criminal step never follows another (its pointer would not show).
    {
        View view = StartView(p);
        bool lastCriminal = false;
        std::set<std::string> names;
        for (const ReadStep& step : level.steps) {
            names.insert(step.name);
            Mask targets = 0;
            for (const auto& id : step.targets) {
                int c = b.FromId(id);
                if (c < 0)
                    bad.push_back(fmt::format("step {} names '{}'", step.name, id));
                else
                    targets |= Bit(c);
            }
            if (targets & view.open) bad.push_back(fmt::format("step {} asks to open an open card", step.name));
            Step forced = ForcedByAll(b, view);
            // Cards already open were reported above and are dropped here. With targets 0110, open
            // 0010 and forced 0100, nothing is left over and the step passes.
            if ((targets & ~view.open) & ~forced.Cards())
                bad.push_back(fmt::format("step {} asks for a card the player cannot deduce yet", step.name));
            bool criminal = targets & p.cast.criminals;
            if (criminal && lastCriminal) bad.push_back(fmt::format("step {}: two criminal steps in a row", step.name));
            lastCriminal = criminal;
            // Comes after the tests, so each step is judged on the view before its own targets are
            // revealed, while later steps build on them.
            Reveal(p, view, targets);
        }
        for (const auto& name : level.toggleSteps)
            if (!names.count(name))
                bad.push_back(fmt::format("the toggle spotlight waits for a missing step '{}'", name));
        // Only targets beginning with "S" are taken as card ids; other names pass without a
        // lookup.
        for (const auto& target : level.spotTargets)
            if (target.rfind("S", 0) == 0 && b.FromId(target) < 0)
                bad.push_back(fmt::format("a spotlight points at '{}', no card", target));
    }
    if (p.startOpen == 0) bad.push_back("no card is open at start");
    if (p.startOpen & p.cast.criminals) bad.push_back("a criminal is open at start");
    out.play = Play(p);
    // Only the first failing verdict is reported. The difficulty must match exactly: a Normal
    // level expects 2, so a hardest step of 1 is reported just as 3 is.
    if (!out.play.consistent)
        bad.push_back("the clues force a card to the wrong role");
    else if (!out.play.fair)
        bad.push_back(fmt::format("needs a guess: with {} open nothing is forced", Count(out.play.stuckOpen)));
    else if (expected && out.play.hardest != expected)
        bad.push_back(
            fmt::format("{} level, but its hardest step combines {} clues", level.difficulty,
                        out.play.hardest == kAllClues ? "more than three" : std::to_string(out.play.hardest)));
    out.puzzle = puzzle;
    return out;
}

}  // namespace levelsmith
