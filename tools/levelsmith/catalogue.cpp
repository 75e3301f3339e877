/*
 * Makes all level sets from one seed and writes them out as a content folder. MakeCatalogue sizes
 * the lists, queues one job per level and lets RunAll spread the jobs over threads. WriteCatalogue
 * then replaces the generated level files, writes the orders, durations, templates and quests, and
 * gathers every text on the way. The texts files come last, because the merge needs the complete
 * map: a text added after it would be missing from both languages.
 */
#include "levelsmith/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "levelsmith/stock_texts.h"

namespace levelsmith {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

/// Runs `jobs` on a few threads. Every level is made from its own seed, so
/// the order they are made in changes nothing.
void RunAll(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // Taking the next index is atomic, so each job runs exactly once, whichever thread gets
        // it.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                // Only the first failure is kept. The other jobs still run, and the caller sees
                // the exception after all threads have ended.
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // The hardware count may be 0 when it is unknown; the clamp turns that into 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    // Starts at 1 because the calling thread works too: a count of 4 makes three new threads.
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    // Joining must come before the rethrow: the workers use this function's locals, and destroying
    // a thread that is still joinable ends the program.
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

Catalogue MakeCatalogue(uint64_t seed, int mainCount, bool log) {
    Catalogue c;
    // The lists get their full size before any job runs. Each job writes only its own slot, so no
    // lock is needed, but growing a list meanwhile would move the slots. A negative count is taken
    // as 0.
    c.main.resize(std::max(mainCount, 0));
    c.daily.resize(62);
    c.story.resize(12);
    c.xmas.resize(3);
    std::vector<std::function<void()>> jobs;
    for (int n = 1; n <= mainCount; ++n) jobs.push_back([&c, n, seed] { c.main[n - 1] = MainLevel(n, seed); });
    for (int n = 1; n <= 62; ++n) jobs.push_back([&c, n, seed] { c.daily[n - 1] = DailyLevel(n, seed); });
    for (int n = 1; n <= 12; ++n) jobs.push_back([&c, n, seed] { c.story[n - 1] = StoryLevel(n, seed, false); });
    for (int n = 1; n <= 3; ++n) jobs.push_back([&c, n, seed] { c.xmas[n - 1] = StoryLevel(n, seed, true); });
    RunAll(jobs);
    if (log)
        fmt::print("made {} main, {} daily and {} story levels\n", c.main.size(), c.daily.size(),
                   c.story.size() + c.xmas.size());
    return c;
}

int DurationFor(const LevelDoc& doc) {
    int cards = doc.puzzle.board.Size();
    int seconds = 40 + 12 * cards;
    if (doc.difficulty == "Hard") seconds = seconds * 3 / 2;
    // Rounds up to a full ten: 9 cards give 40 + 108 = 148, so 150 seconds; on Hard 222 becomes
    // 230.
    return (seconds + 9) / 10 * 10;
}

namespace {

void Save(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A file that could not be opened is caught here as well, since writing to it sets the same
    // error state.
    if (!out) throw std::runtime_error("could not write " + path.string());
}

// For the main cycle `from` is the smaller of 30 and the last index: 200 levels start at the 31st,
// while 10 levels leave just the last, so a short run still has a cycle. An empty list gives an
// empty text.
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
    // Removing the old files first keeps levels that are no longer made from lingering beside the
    // new ones.
    if (fs::exists(levels))
        for (const auto& entry : fs::directory_iterator(levels))
            if (entry.path().extension() == ".json" && !handWritten(entry.path().filename().string()))
                fs::remove(entry.path());
    std::map<std::string, std::pair<std::string, std::string>> texts;
    auto addText = [&](const Text& t) {
        // A key may come up again with the same words, but emplace never overwrites, so different
        // words under one key stop the run.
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
        // Each line goes two ways: with its English words into the templates file, and in both
        // languages into the texts.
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

    // The texts files hold the interface's lines too: every key this tool
    // does not make stays. Keys keep their places, so making the same levels
    // again rewrites nothing, and a new key joins at the end.
    auto made = [](const std::string& key) {
        // Decides which old keys vanish once no text is made for them. Keys outside these prefixes
        // stay, as do the escape rooms' keys, which are spelt in lower case here but with a
        // capital in the file names.
        return (key.rfind("Levels/", 0) == 0 && key.rfind("Levels/escape", 0) != 0) ||
               key.rfind("Templates/", 0) == 0 || key.rfind("Quests/", 0) == 0;
    };
    auto merge = [&](const fs::path& path, bool english) {
        Json out = Json::object();
        std::ifstream in(path);
        // A missing file gives null and a malformed one a discarded value instead of an exception.
        // Neither is an object, so the result then holds only the texts made here.
        Json old = in ? Json::parse(in, nullptr, false) : Json();
        if (old.is_object())
            for (auto& [key, value] : old.items()) {
                // Old keys are walked in file order: a made text gets its new words in its old
                // place, and any other key is kept or dropped by the rule above.
                auto it = texts.find(key);
                if (it != texts.end())
                    out[key] = english ? it->second.first : it->second.second;
                else if (!made(key))
                    out[key] = value;
            }
        // The map is sorted, so new keys are appended in alphabetical order.
        for (const auto& [key, words] : texts)
            if (!out.contains(key)) out[key] = english ? words.first : words.second;
        return out;
    };
    Json en = merge(root / "texts" / "en.json", true);
    Json es = merge(root / "texts" / "es.json", false);
    Save(root / "texts" / "en.json", en.dump(2) + "\n");
    Save(root / "texts" / "es.json", es.dump(2) + "\n");
}

}  // namespace levelsmith
