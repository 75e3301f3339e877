/*
 * Turns a puzzle into the JSON text of a level and reads such text back into a flat form.
 * WriteLevel packs a card's facts and English clue into one multi-line "data" string, while
 * LevelTexts collects the same clues in both languages. Both take them from ClueText, so keys and
 * wording agree. ParseLevel goes the other way and leaves the card strings to ParseCardData, which
 * relies on the "key: value" lines that CardData writes. The JSON holds no Spanish, so a level
 * read back has none.
 */
#include "levelsmith/level_doc.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "levelsmith/clue_text.h"
#include "levelsmith/random.h"

namespace levelsmith {

using Json = nlohmann::ordered_json;

// An underscore goes before a capital only when a lower-case letter precedes it: "MainLevel" gives
// "main_level", but "ABTest" gives "abtest". Names that differ only in case, or in a space against
// a hyphen, end up with the same key.
std::string SnakeCase(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char ch = name[i];
        if (ch == '-' || ch == ' ') {
            // The casts matter because std::isupper and its kin are undefined for negative values,
            // which a plain char can hold for non-ASCII bytes.
            out += '_';
        } else if (std::isupper(static_cast<unsigned char>(ch))) {
            if (i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) out += '_';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        } else {
            out += ch;
        }
    }
    return out;
}

std::string LevelDoc::ClueKey(int cell) const {
    return fmt::format("Levels/{}.{}", SnakeCase(name), SnakeCase(puzzle.board.Id(cell)));
}

// Unlike the cell id in ClueKey, `what` goes in unchanged, so callers pass it already in key form.
std::string LevelDoc::Key(const std::string& what) const { return fmt::format("Levels/{}.{}", SnakeCase(name), what); }

std::optional<Text> ClueText(const LevelDoc& doc, int cell) {
    const auto& clue = doc.puzzle.clues[cell];
    if (!clue) return std::nullopt;
    auto en = Render(doc.puzzle.board, doc.puzzle.cast, *clue, Lang::En);
    auto es = Render(doc.puzzle.board, doc.puzzle.cast, *clue, Lang::Es);
    // A clue needs words in both languages; if either rendering fails, the card counts as having
    // no clue text at all.
    if (!en || !es) return std::nullopt;
    return Text{doc.ClueKey(cell), *en, *es};
}

// The same seed and puzzle give the same portraits. Holes keep an empty string, so the list can
// still be indexed by cell.
void ChoosePortraits(LevelDoc& doc, uint64_t seed) {
    Rng rng(seed);
    const Board& b = doc.puzzle.board;
    const Cast& cast = doc.puzzle.cast;
    doc.portraits.assign(b.rows * b.cols, "");
    // Plain portraits 10 and 20 of men wear a cap, 9 and 19 of women a
    // crown: at card size either could pass for a job, so they stay out.
    std::vector<int> men, women;
    // Leaves 18 numbers in either list.
    for (int i = 1; i <= 20; ++i) {
        if (i != 10 && i != 20) men.push_back(i);
        if (i != 9 && i != 19) women.push_back(i);
    }
    rng.Shuffle(men);
    rng.Shuffle(women);
    // The counters move only when a plain portrait is dealt; cards with a job use none up. A face
    // therefore repeats only from the 19th plain card of one gender, where the modulo wraps round.
    size_t m = 0, w = 0;
    for (int cell : b.Cells(b.present)) {
        bool female = cast.gender[cell] == Gender::Female;
        if (cast.job[cell] != Job::None)
            doc.portraits[cell] = fmt::format("{}_{}", SnakeCase(JobName(cast.job[cell])), female ? "f" : "m");
        else if (female)
            doc.portraits[cell] = fmt::format("woman_{:02}", women[w++ % women.size()]);
        else
            doc.portraits[cell] = fmt::format("man_{:02}", men[m++ % men.size()]);
    }
}

namespace {

Json L10N(const Text& t) { return Json{{"key", t.key}, {"text", t.en}}; }

// Flags are written only when true, so a missing line means false. A value must stay on one line,
// since ParseCardData splits at line breaks.
std::string CardData(const LevelDoc& doc, int cell) {
    const Puzzle& p = doc.puzzle;
    const Board& b = p.board;
    std::string out = fmt::format("id: {}", b.Id(cell));
    if (Has(p.startOpen, cell)) out += "\nisOpened: true";
    if (Has(p.cast.criminals, cell)) out += "\nisCriminal: true";
    if (Has(p.cast.liars, cell)) out += "\nisLiar: true";
    if (Has(doc.quests, cell)) out += "\nisQuest: true";
    if (auto text = ClueText(doc, cell)) {
        const Clue& clue = *p.clues[cell];
        out += fmt::format("\ntext: {}", text->en);
        std::string answer;
        // Lists the ids of the cells the clue speaks about, joined by ", ".
        for (int c : b.Cells(clue.About(b, p.cast))) answer += (answer.empty() ? "" : ", ") + b.Id(c);
        out += fmt::format("\nanswer: {}", answer);
        out += fmt::format("\nnote: {}", WriteNote(b, clue, Has(p.cast.liars, cell)));
    }
    // An empty list means no rewards; otherwise it needs an entry for every cell, holes included.
    // The doubled braces are fmt's escape, so 5 coins give: reward: {"type": "Coin", "int": 5}.
    if (!doc.rewardCoins.empty() && doc.rewardCoins[cell] > 0)
        out += fmt::format("\nreward: {{\"type\": \"Coin\", \"int\": {}}}", doc.rewardCoins[cell]);
    return out;
}

}  // namespace

// Json is the ordered variant, so keys appear in the file in the order they are set here.
std::string WriteLevel(const LevelDoc& doc) {
    Json j;
    j["name"] = doc.name;
    j["levelDifficulty"] = doc.difficulty;
    if (doc.title) j["levelTitleL10N"] = L10N(*doc.title);
    if (!doc.icon.empty()) j["levelIcon"] = doc.icon;
    if (doc.intro) j["introL10NString"] = L10N(*doc.intro);
    // Left out when true, which is also what ParseLevel assumes for a missing key.
    if (!doc.puzzle.showCount) j["isShowCriminalCount"] = false;
    // This parse throws on malformed text, so addonsJson must hold valid JSON, "[]" at the least.
    j["levelAddons"] = Json::parse(doc.addonsJson);
    Json cards = Json::array();
    const Board& b = doc.puzzle.board;
    for (int cell : b.Cells(b.present)) {
        cards.push_back(Json{{"id", b.Id(cell)},
                             {"data", CardData(doc, cell)},
                             {"fixedClosedName", ""},
                             {"fixedOpenedName", ""},
                             {"closedPortraitModel", doc.portraits.empty() ? "" : doc.portraits[cell]},
                             {"openedPortraitModel", ""}});
    }
    j["cards"] = cards;
    return j.dump(2) + "\n";
}

// extraTexts brings in the Spanish of the add-on texts, because addonsJson is an opaque string
// here.
std::vector<Text> LevelTexts(const LevelDoc& doc) {
    std::vector<Text> out;
    if (doc.title) out.push_back(*doc.title);
    if (doc.intro) out.push_back(*doc.intro);
    for (const Text& t : doc.extraTexts) out.push_back(t);
    const Board& b = doc.puzzle.board;
    for (int cell : b.Cells(b.present))
        if (auto t = ClueText(doc, cell)) out.push_back(*t);
    return out;
}

std::map<std::string, std::string> ParseCardData(const std::string& text) {
    std::map<std::string, std::string> out;
    std::stringstream in(text);
    // Trimming "\r" as well lets texts with Windows line ends parse alike. A blank string has no
    // first match and comes back empty.
    auto trim = [](std::string s) {
        size_t a = s.find_first_not_of(" \t\r"), z = s.find_last_not_of(" \t\r");
        return a == std::string::npos ? std::string() : s.substr(a, z - a + 1);
    };
    for (std::string line; std::getline(in, line);) {
        // Only the first colon separates, so "text: Row 1: two" keeps "Row 1: two" as its value,
        // and the JSON of a reward survives whole.
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = trim(line.substr(0, colon));
        // The first line with a given key wins, and a key that starts with '~' is skipped.
        if (key.empty() || key[0] == '~' || out.count(key)) continue;
        out[key] = trim(line.substr(colon + 1));
    }
    return out;
}

ReadLevel ParseLevel(const std::string& text) {
    ReadLevel out;
    // With exceptions turned off, bad syntax yields a discarded value, which is no object and so
    // ends in the error below.
    Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return out.error = "not a JSON object", out;
    out.name = j.value("name", "");
    out.difficulty = j.value("levelDifficulty", "Normal");
    out.showCount = j.value("isShowCriminalCount", true);
    auto l10n = [&](const char* key) -> std::optional<Text> {
        if (!j.contains(key) || !j[key].is_object()) return std::nullopt;
        // The last field is the Spanish, which the level JSON does not carry.
        return Text{j[key].value("key", ""), j[key].value("text", ""), ""};
    };
    out.title = l10n("levelTitleL10N");
    out.intro = l10n("introL10NString");
    if (j.contains("levelAddons") && j["levelAddons"].is_array())
        for (const Json& addon : j["levelAddons"]) {
            std::string type = addon.value("type", "");
            out.addonTypes.push_back(type);
            if (type == "TutorialCardLevelAddon" && addon.contains("steps") && addon["steps"].is_array())
                for (const Json& step : addon["steps"]) {
                    ReadStep rs{step.value("stepName", ""), {}};
                    if (step.contains("targetSlotIds") && step["targetSlotIds"].is_array())
                        for (const Json& id : step["targetSlotIds"])
                            if (id.is_string()) rs.targets.push_back(id.get<std::string>());
                    out.steps.push_back(rs);
                }
            if (type == "TutorialCardToggleIrisAddon") out.toggleSteps.push_back(addon.value("stepName", ""));
            for (const char* mask : {"defIrisMask", "tallIrisMask"})
                if (addon.contains(mask) && addon[mask].is_object())
                    out.spotTargets.push_back(addon[mask].value("target", ""));
            // Every localised text inside an add-on, wherever it sits.
            std::vector<const Json*> stack{&addon};
            // Walks the add-on with its own stack instead of recursion. The pointers stay valid
            // because `j` is not changed meanwhile. The last child is popped first, so keys do not
            // come out in file order.
            while (!stack.empty()) {
                const Json* node = stack.back();
                stack.pop_back();
                if (node->is_object() && node->contains("key") && node->contains("text"))
                    out.addonTextKeys.push_back(node->value("key", ""));
                // Only objects and arrays have children to visit; a matching node is searched
                // further too.
                if (node->is_structured())
                    for (const Json& child : *node) stack.push_back(&child);
            }
        }
    // Fields read before this point stay filled in, so callers must look at `error` rather than at
    // an empty name.
    if (!j.contains("cards") || !j["cards"].is_array()) return out.error = "no cards", out;
    for (const Json& card : j["cards"]) {
        ReadCard rc;
        rc.id = card.value("id", "");
        rc.data = ParseCardData(card.value("data", ""));
        rc.portrait = card.value("closedPortraitModel", "");
        out.cards.push_back(rc);
    }
    return out;
}

}  // namespace levelsmith
