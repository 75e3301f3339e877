// What a player has been told before a board asks it of them: the main
// levels explain each kind of clue, liars and gaps in the board, and a daily
// challenge or town story, reached at its earliest, uses none of them before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "levelsmith/catalogue.h"
#include "levelsmith/check.h"

namespace levelsmith {
namespace {

namespace fs = std::filesystem;
const fs::path kContent(CASEBOOK_TEST_CONTENT);

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// One shipped level as the player meets it: its kinds of clue, whether a
/// card lies and whether the board has gaps.
struct Met {
    ReadLevel level;
    std::vector<bool> kinds = std::vector<bool>(kKindCount, false);
    bool liars = false;
    bool gaps = false;
};

Met Read(const std::string& name) {
    const std::string json = Slurp(kContent / "levels" / (name + ".json"));
    Met met{ParseLevel(json)};
    CheckResult c = CheckLevel(json);
    EXPECT_TRUE(c.puzzle) << name;
    if (!c.puzzle) return met;
    const Puzzle& p = *c.puzzle;
    for (const auto& clue : p.clues) {
        if (!clue) continue;
        met.kinds[static_cast<int>(KindOf(*clue))] = true;
        met.kinds[static_cast<int>(AreaKind(clue->first))] = true;
        if (clue->second) met.kinds[static_cast<int>(AreaKind(*clue->second))] = true;
    }
    met.liars = p.cast.liars != 0;
    met.gaps = p.board.Size() < p.board.rows * p.board.cols;
    return met;
}

/// The main level (1 to 200) on which each thing is first met.
struct Taught {
    std::vector<int> kinds = std::vector<int>(kKindCount, 1000);
    int liars = 1000;
    int gaps = 1000;
};

const Taught& MainPath() {
    static const Taught taught = [] {
        Taught t;
        for (int n = 200; n >= 1; --n) {
            Met met = Read("Level" + std::to_string(n));
            for (int k = 0; k < kKindCount; ++k)
                if (met.kinds[k]) t.kinds[k] = n;
            if (met.liars) t.liars = n;
            if (met.gaps) t.gaps = n;
        }
        return t;
    }();
    return taught;
}

int DailyUnlockLevel() {
    std::smatch m;
    const std::string meta = Slurp(kContent / "meta" / "daily_challenge.json");
    EXPECT_TRUE(std::regex_search(meta, m, std::regex("\"unlock_level\":\\s*(\\d+)")));
    return m.empty() ? 0 : std::stoi(m[1]);
}

/// A text with its no-break spaces read as spaces.
std::string Plain(std::string text) {
    for (size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

std::string Spanish(const std::string& key) {
    std::smatch m;
    const std::string texts = Slurp(kContent / "texts" / "es.json");
    const std::regex line("\"" + key + "\": \"([^\"]*)\"");
    return std::regex_search(texts, m, line) ? std::string(m[1]) : std::string();
}

// The first board with gaps says, in both languages, that a gap makes no
// edge or corner, and it is a level whose intro shows (not a Hard one).
TEST(LevelTeaching, TheFirstBoardWithGapsExplainsThem) {
    const int first = MainPath().gaps;
    ASSERT_EQ(first, kHoleLevel);
    Met met = Read("Level" + std::to_string(first));
    EXPECT_NE(met.level.difficulty, "Hard");
    ASSERT_TRUE(met.level.intro);
    EXPECT_NE(Plain(met.level.intro->en).find("A gap in the board makes no edge or corner"), std::string::npos)
        << met.level.intro->en;
    EXPECT_NE(Plain(Spanish(met.level.intro->key)).find("Un hueco en el tablero no hace borde ni esquina"),
              std::string::npos);
    // Escape rooms open before it and explain nothing of the kind.
    for (const auto& entry : fs::directory_iterator(kContent / "levels")) {
        const std::string name = entry.path().stem();
        if (name.rfind("Escape", 0) != 0) continue;
        ReadLevel room = ParseLevel(Slurp(entry.path()));
        int rows = 0, cols = 0;
        for (const ReadCard& card : room.cards) {
            int r = 0, c = 0;
            ASSERT_EQ(std::sscanf(card.id.c_str(), "S%d-%d", &r, &c), 2) << name;
            rows = std::max(rows, r + 1), cols = std::max(cols, c + 1);
        }
        EXPECT_EQ(static_cast<int>(room.cards.size()), rows * cols) << name << " has a gap";
    }
}

// Every daily challenge can be met on the day the feature opens, and a town
// story as soon as its stars can be had: neither uses a kind of clue, a liar
// or a gap that the main levels before have not shown and explained.
TEST(LevelTeaching, DailyAndStoryLevelsUseOnlyWhatTheMainLevelsTaught) {
    const Taught& taught = MainPath();
    auto expectTaught = [&](const std::string& name, int reach) {
        Met met = Read(name);
        for (int k = 0; k < kKindCount; ++k) {
            if (!met.kinds[k]) continue;
            EXPECT_LT(taught.kinds[k], reach) << name << " uses " << KindName(static_cast<Kind>(k))
                                              << ", first explained on level " << taught.kinds[k];
        }
        if (met.liars) {
            EXPECT_LT(taught.liars, reach) << name << " has a liar";
        }
        if (met.gaps) {
            EXPECT_LT(taught.gaps, reach) << name << " has a gap";
        }
    };
    const int daily = DailyUnlockLevel();
    EXPECT_GT(daily, 1);
    for (int n = 1; n <= 62; ++n) expectTaught("Daily" + std::to_string(n), daily);
    for (int n = 1; n <= 12; ++n) expectTaught("Story" + std::to_string(n), StoryReach(n));
}

}  // namespace
}  // namespace levelsmith
