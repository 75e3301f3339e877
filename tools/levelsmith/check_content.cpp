/*
 * Gathers one report over a content folder. Both text files are loaded first because each level is
 * checked against them. The pass over the levels then collects names, addon types and tallies, and
 * the later checks of orders, durations, addon use and clue variety rely on those being complete.
 * Problems found inside a level carry its file name as a prefix.
 */
#include "levelsmith/check_content.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "levelsmith/stock_texts.h"

namespace levelsmith {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which callers see as unparsable JSON or an
// empty list. Binary mode keeps line endings as they are on disk.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits on any whitespace, so entries may be separated by spaces or line breaks alike.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace

Texts ReadTexts(const std::string& path) {
    Texts out;
    // With exceptions turned off, bad JSON comes back as a discarded value that is no object.
    // Missing, malformed and non-object files therefore all give an empty map; values that are not
    // strings are skipped.
    auto j = nlohmann::json::parse(Slurp(path), nullptr, false);
    if (!j.is_object()) return out;
    for (auto& [key, value] : j.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return out;
}

ContentReport CheckContent(const std::string& contentDir) {
    ContentReport r;
    fs::path root(contentDir);
    Texts en = ReadTexts((root / "texts" / "en.json").string());
    Texts es = ReadTexts((root / "texts" / "es.json").string());
    if (en.empty() || es.empty()) r.problems.push_back("texts/en.json or texts/es.json is missing");
    for (const auto& [key, text] : en)
        if (!es.count(key)) r.problems.push_back(fmt::format("no Spanish for {}", key));
    for (const auto& [key, text] : es)
        if (!en.count(key)) r.problems.push_back(fmt::format("no English for {}", key));

    std::set<std::string> names, addons;
    std::map<std::string, int> clueless;
    // The iterator throws if the levels folder does not exist.
    for (const auto& entry : fs::directory_iterator(root / "levels")) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        // Recorded before the skip below, so orders and durations may name the skipped levels too.
        names.insert(name);
        // Escape-room levels are not deduction puzzles: their numbered cards
        // open through mechanisms, and their scenarios play them instead.
        if (Slurp(entry.path()).find("scoutNumber:") != std::string::npos) continue;
        CheckResult c = CheckLevel(Slurp(entry.path()), &en, &es);
        ++r.levels;
        for (const auto& p : c.problems) r.problems.push_back(fmt::format("{}: {}", name, p));
        // Parsed a second time because CheckResult does not carry the inner name, addon types,
        // difficulty or intro.
        ReadLevel level = ParseLevel(Slurp(entry.path()));
        if (level.name != name) r.problems.push_back(fmt::format("{}: named '{}' inside", name, level.name));
        for (const auto& a : level.addonTypes) addons.insert(a);
        // Slot 0 stays unused. Levels that need a guess, or more than three clues at once, are
        // counted in no slot.
        if (c.play.fair && c.play.hardest >= 1 && c.play.hardest <= 3) ++r.hardestCounts[c.play.hardest];
        for (int k = 0; k < kKindCount; ++k) r.kinds[k] += c.kinds[k];
        // The last slot gathers everything above three: a step combining 7 clues is counted in
        // slot 4.
        for (const Step& step : c.play.steps) ++r.stepCounts[std::min(step.clues, 4)];
        r.clues += c.clues;
        if (c.puzzle) r.cards += c.puzzle->board.Size();
        int number = 0;
        // Only the start has to match: "Level12" gives 12, while "Story3" fails at its first
        // letter and is not a main level.
        bool main = std::sscanf(name.c_str(), "Level%d", &number) == 1;
        // Tests for more than one fifth without division: 3 of 14 is reported (15 > 14), 3 of 15
        // is not. Levels 1 to 10 are exempt.
        if (main && number > 10 && c.namedInnocent * 5 > c.clues)
            r.problems.push_back(
                fmt::format("{}: {} of {} clues say someone is innocent", name, c.namedInnocent, c.clues));
        // A Hard main level opens with its own bar, so an intro there is never read.
        if (main && level.difficulty == "Hard" && level.intro && !level.intro->en.empty())
            r.problems.push_back(fmt::format("{}: a Hard level's intro is never shown", name));
    }
    struct Order {
        const char* file;
        size_t count;
    };
    // A count of 0 means the list may have any length above zero. A missing file with a fixed
    // count gives two problems, wrong length and empty.
    for (Order o : {Order{"main_first.txt", 200}, Order{"main_cycle.txt", 0}, Order{"daily_cycle.txt", 62},
                    Order{"story.txt", 12}, Order{"xmas.txt", 3}}) {
        auto list = Words(Slurp(root / "orders" / o.file));
        if (o.count && list.size() != o.count)
            r.problems.push_back(fmt::format("orders/{} names {} levels, not {}", o.file, list.size(), o.count));
        if (list.empty()) r.problems.push_back(fmt::format("orders/{} is empty", o.file));
        for (const auto& n : list)
            if (!names.count(n)) r.problems.push_back(fmt::format("orders/{} names {}, which is no level", o.file, n));
    }
    for (const char* file : {"main_durations.txt", "daily_durations.txt"}) {
        auto list = Words(Slurp(root / "orders" / file));
        if (list.size() % 2) r.problems.push_back(fmt::format("orders/{} has an odd number of pieces", file));
        // The lists alternate level name and time; the bound leaves out an unpaired last piece,
        // already reported above.
        for (size_t i = 0; i + 1 < list.size(); i += 2) {
            if (!names.count(list[i])) r.problems.push_back(fmt::format("orders/{} names {}", file, list[i]));
            char* end = nullptr;
            double s = std::strtod(list[i + 1].c_str(), &end);
            // strtod leaves end at the first character it could not use, so "12s" is refused at
            // the "s". Text with no number at all leaves end at its start.
            if (*end || s <= 0) r.problems.push_back(fmt::format("orders/{}: {} has no time", file, list[i]));
        }
    }
    for (const char* type : {"HideChancesLevelAddon", "HideCoinLevelAddon", "HideMenuLevelAddon",
                             "TutorialCountLifeLevelAddon", "TutorialFixedIrisLevelAddon",
                             "TutorialQuestIrisLevelAddon", "TutorialCardToggleIrisAddon", "TutorialCardLevelAddon"})
        if (!addons.count(type)) r.problems.push_back(fmt::format("no level uses {}", type));
    int kinds = 0;
    // Each comparison adds 0 or 1, so this counts the kinds used at least once, not the clues.
    for (int k : r.kinds) kinds += k > 0;
    if (kinds < 12) r.problems.push_back(fmt::format("only {} kinds of clue", kinds));
    for (const TemplateList& list : TemplateLists()) {
        if (list.lines.size() < 6) r.problems.push_back(fmt::format("{} has fewer than six lines", list.field));
        // A key absent from one language or from both gives a single problem.
        for (const Text& t : list.lines)
            if (!en.count(t.key) || !es.count(t.key))
                r.problems.push_back(fmt::format("{} is not in the texts", t.key));
    }
    return r;
}

}  // namespace levelsmith
