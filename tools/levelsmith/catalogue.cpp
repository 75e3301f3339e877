#include "levelsmith/catalogue.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "levelsmith/stock_texts.h"

namespace levelsmith {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Catalogue MakeCatalogue(uint64_t seed, int mainCount, bool log) {
    Catalogue c;
    for (int n = 1; n <= mainCount; ++n) {
        c.main.push_back(MainLevel(n, seed));
        if (log && n % 20 == 0) fmt::print("main {}\n", n);
    }
    for (int n = 1; n <= 62; ++n) c.daily.push_back(DailyLevel(n, seed));
    if (log) fmt::print("daily done\n");
    for (int n = 1; n <= 12; ++n) c.story.push_back(StoryLevel(n, seed, false));
    for (int n = 1; n <= 3; ++n) c.xmas.push_back(StoryLevel(n, seed, true));
    return c;
}

int DurationFor(const LevelDoc& doc) {
    int cards = doc.puzzle.board.Size();
    int seconds = 40 + 12 * cards;
    if (doc.difficulty == "Hard") seconds = seconds * 3 / 2;
    return (seconds + 9) / 10 * 10;
}

namespace {

void Save(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("could not write " + path.string());
}

std::string Names(const std::vector<LevelDoc>& levels, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < levels.size(); ++i) out += levels[i].name + "\n";
    return out;
}

std::string Durations(const std::vector<LevelDoc>& levels) {
    std::string out;
    for (const LevelDoc& l : levels) out += fmt::format("{} {}\n", l.name, DurationFor(l));
    return out;
}

Json L10N(const Text& t) { return Json{{"key", t.key}, {"text", t.en}}; }

}  // namespace

void WriteCatalogue(const Catalogue& c, const std::string& contentDir) {
    fs::path root(contentDir);
    fs::path levels = root / "levels";
    // The escape rooms are written by hand: they, and their texts, stay.
    auto handWritten = [](const std::string& name) { return name.rfind("Escape", 0) == 0; };
    if (fs::exists(levels))
        for (const auto& entry : fs::directory_iterator(levels))
            if (entry.path().extension() == ".json" && !handWritten(entry.path().filename().string()))
                fs::remove(entry.path());
    std::map<std::string, std::pair<std::string, std::string>> texts;
    auto addText = [&](const Text& t) {
        auto [it, fresh] = texts.emplace(t.key, std::make_pair(t.en, t.es));
        if (!fresh && it->second != std::make_pair(t.en, t.es)) throw std::runtime_error("two texts for " + t.key);
    };
    for (const auto* set : {&c.main, &c.daily, &c.story, &c.xmas})
        for (const LevelDoc& doc : *set) {
            Save(levels / (doc.name + ".json"), WriteLevel(doc));
            for (const Text& t : LevelTexts(doc)) addText(t);
        }
    fs::path orders = root / "orders";
    Save(orders / "main_first.txt", Names(c.main));
    // After the first run through, the sequence cycles through the levels
    // past the teaching ramp.
    Save(orders / "main_cycle.txt", Names(c.main, std::min<size_t>(30, c.main.size() - 1)));
    Save(orders / "daily_first.txt", "");
    Save(orders / "daily_cycle.txt", Names(c.daily));
    Save(orders / "story.txt", Names(c.story));
    Save(orders / "xmas.txt", Names(c.xmas));
    Save(orders / "main_durations.txt", Durations(c.main));
    Save(orders / "daily_durations.txt", Durations(c.daily));

    Json templates;
    for (const TemplateList& list : TemplateLists()) {
        Json lines = Json::array();
        for (const Text& t : list.lines) lines.push_back(L10N(t)), addText(t);
        templates[list.field] = lines;
    }
    Save(root / "templates" / "clues.json", templates.dump(2) + "\n");
    Json rows = Json::array();
    for (const QuestRow& row : QuestRows()) {
        Json lines = Json::array();
        for (const Text& t : row.lines) lines.push_back(L10N(t)), addText(t);
        rows.push_back(Json{{"name", row.name},
                            {"questType", row.questType},
                            {"targetRange", {{"min", row.min}, {"max", row.max}, {"step", 1}}},
                            {"durationPerTarget", 20},
                            {"rewardPerTarget", 5},
                            {"textTemplates", lines}});
    }
    Save(root / "quests" / "level_quests.json", Json{{"genDataList", rows}}.dump(2) + "\n");
    for (const Text& t : InterfaceTexts()) addText(t);

    // The texts files hold the interface's lines too: keep every key this
    // tool does not make.
    Json en = Json::object(), es = Json::object();
    auto keepOthers = [&](const fs::path& path, Json& into) {
        std::ifstream in(path);
        if (!in) return;
        Json old = Json::parse(in, nullptr, false);
        if (!old.is_object()) return;
        for (auto& [key, value] : old.items())
            if (!texts.count(key) && (key.rfind("Levels/", 0) != 0 || key.rfind("Levels/escape", 0) == 0) &&
                key.rfind("Templates/", 0) != 0 && key.rfind("Quests/", 0) != 0)
                into[key] = value;
    };
    keepOthers(root / "texts" / "en.json", en);
    keepOthers(root / "texts" / "es.json", es);
    for (const auto& [key, words] : texts) {
        en[key] = words.first;
        es[key] = words.second;
    }
    Save(root / "texts" / "en.json", en.dump(2) + "\n");
    Save(root / "texts" / "es.json", es.dump(2) + "\n");
}

}  // namespace levelsmith
