// What a player has been told before a board asks it of them: the main
// levels explain each kind of clue, liars, gaps in the board and quest cards,
// and a daily challenge, town story or Christmas story, reached at its
// earliest, uses none of them before, unless its own intro explains it.
#include <gtest/gtest.h>

#include <algorithm>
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
/// card lies, whether the board has gaps and whether a card gives a quest.
struct Met {
    ReadLevel level;
    std::vector<bool> kinds = std::vector<bool>(kKindCount, false);
    bool liars = false;
    bool gaps = false;
    bool quests = false;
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
    for (const ReadCard& card : met.level.cards) {
        auto quest = card.data.find("isQuest");
        met.quests = met.quests || (quest != card.data.end() && quest->second == "true");
    }
    return met;
}

/// The main level (1 to 200) on which each thing is first met.
struct Taught {
    std::vector<int> kinds = std::vector<int>(kKindCount, 1000);
    int liars = 1000;
    int gaps = 1000;
    int quests = 1000;
    int toggle = 1000;  ///< the level whose spotlight shows the innocent/criminal toggle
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
            if (met.quests) t.quests = n;
            const auto& addons = met.level.addonTypes;
            if (std::find(addons.begin(), addons.end(), "TutorialCardToggleIrisAddon") != addons.end()) t.toggle = n;
        }
        return t;
    }();
    return taught;
}

/// The first whole number after `pattern` in a content file.
int Number(const fs::path& file, const std::string& pattern) {
    std::smatch m;
    const std::string text = Slurp(kContent / file);
    EXPECT_TRUE(std::regex_search(text, m, std::regex(pattern + "\\s*(\\d+)"))) << file << ": " << pattern;
    return m.empty() ? 0 : std::stoi(m[1]);
}

int DailyUnlockLevel() { return Number(fs::path("meta") / "daily_challenge.json", "\"unlock_level\":"); }

/// The main level from which the home screen shows, and with it the
/// calendars: their days can be claimed at once (missed ones for an advert,
/// all of them with a purchase), so every Christmas story can be played there.
int HomeScreenLevel() { return Number(fs::path("remote") / "config.json", "\"ReturnMenuLevel\":"); }

/// The main level from which any mode's fresh levels may get a quest card of
/// their own, by the shipped tuning.
int GeneratedQuestLevel() {
    return Number(fs::path("remote") / "config.json", "\"Config.LevelQuest\"[^}]*\"MinMainLevelNumber\":");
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

// Every daily challenge can be met on the day the feature opens, a town story
// as soon as its stars can be had, and a Christmas story as soon as the home
// screen shows: none uses a kind of clue, a liar, a gap or a quest card that
// the main levels before have not shown and explained. The tutorial's kinds
// say what they mean in their own words; the toggle, which the tutorial
// also teaches, is named in the intro of a level reached before it.
TEST(LevelTeaching, DailyAndStoryLevelsUseOnlyWhatThePlayerWasTold) {
    const Taught& taught = MainPath();
    auto expectTaught = [&](const std::string& name, int reach) {
        Met met = Read(name);
        for (int k = 0; k < kKindCount; ++k) {
            if (!met.kinds[k] || taught.kinds[k] <= kTutorialLevels) continue;
            EXPECT_LT(taught.kinds[k], reach) << name << " uses " << KindName(static_cast<Kind>(k))
                                              << ", first explained on level " << taught.kinds[k];
        }
        if (reach <= taught.toggle && met.level.intro) {
            EXPECT_NE(met.level.intro->en.find("😈"), std::string::npos) << name << ": " << met.level.intro->en;
            EXPECT_NE(Spanish(met.level.intro->key).find("😈"), std::string::npos) << name;
        } else {
            EXPECT_GT(reach, taught.toggle) << name << " has no intro to name the toggle in";
        }
        if (met.liars) {
            EXPECT_LT(taught.liars, reach) << name << " has a liar";
        }
        if (met.gaps) {
            EXPECT_LT(taught.gaps, reach) << name << " has a gap";
        }
        if (met.quests) {
            EXPECT_LT(taught.quests, reach) << name << " has a quest card";
        }
    };
    const int daily = DailyUnlockLevel();
    EXPECT_GT(daily, 1);
    for (int n = 1; n <= 62; ++n) expectTaught("Daily" + std::to_string(n), daily);
    for (int n = 1; n <= 12; ++n) expectTaught("Story" + std::to_string(n), StoryReach(n));
    const int home = HomeScreenLevel();
    EXPECT_GT(home, 1);
    for (int n = 1; n <= 3; ++n) expectTaught("XmasStory" + std::to_string(n), home);
}

// The first quest card is on a level that explains it, with a spotlight on
// the card; the quest cards that level play adds by itself, in every mode,
// wait until that level is won.
TEST(LevelTeaching, QuestCardsComeAfterTheirLesson) {
    const int first = MainPath().quests;
    ASSERT_LT(first, 1000);
    Met met = Read("Level" + std::to_string(first));
    EXPECT_NE(met.level.difficulty, "Hard");
    ASSERT_TRUE(met.level.intro);
    EXPECT_NE(met.level.intro->en.find("quest"), std::string::npos) << met.level.intro->en;
    EXPECT_NE(std::find(met.level.addonTypes.begin(), met.level.addonTypes.end(), "TutorialQuestIrisLevelAddon"),
              met.level.addonTypes.end());
    EXPECT_GT(GeneratedQuestLevel(), first) << "a player on main level " << GeneratedQuestLevel()
                                            << " may meet a quest card before level " << first << " explains it";
}

}  // namespace
}  // namespace levelsmith
