// The shipped levels, checked as the player meets them: every clue true (a
// liar's false), its words made from its logical form in both languages, and
// every level solvable by deduction alone at its difficulty.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "levelsmith/catalogue.h"
#include "levelsmith/check_content.h"
#include "levelsmith/clue_text.h"
#include "levelsmith/keep_together.h"

namespace levelsmith {
namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

TEST(ShippedLevels, AreTrueFairAndOfTheirDifficulty) {
    ContentReport report = CheckContent(CASEBOOK_TEST_CONTENT);
    for (const auto& p : report.problems) ADD_FAILURE() << p;
    EXPECT_EQ(report.levels, 200 + 62 + 12 + 3);
    EXPECT_GT(report.hardestCounts[3], 0);
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A kind of clue turns up first on the level that explains it, and that level
// is one whose intro is shown (a Hard one shows its own bar instead).
TEST(ShippedLevels, ExplainEachKindOfClueWhereItFirstAppears) {
    std::vector<int> first(kKindCount, 0);
    for (int n = 1; n <= 30; ++n) {
        std::string json = Slurp(std::string(CASEBOOK_TEST_CONTENT) + "/levels/Level" + std::to_string(n) + ".json");
        ReadLevel level = ParseLevel(json);
        CheckResult c = CheckLevel(json);
        ASSERT_TRUE(c.puzzle) << n;
        for (const auto& clue : c.puzzle->clues) {
            if (!clue) continue;
            for (Kind k : {KindOf(*clue), AreaKind(clue->first)}) {
                int& at = first[static_cast<int>(k)];
                if (at) continue;
                at = n;
                if (FirstLevel(k) <= kTutorialLevels) continue;  // the tutorial levels teach by their steps
                EXPECT_EQ(n, FirstLevel(k)) << KindName(k) << " first on level " << n;
                EXPECT_TRUE(level.intro && !level.intro->en.empty()) << KindName(k) << " first on level " << n;
                EXPECT_NE(level.difficulty, "Hard") << KindName(k) << " first on level " << n;
            }
        }
    }
}

/// A small level made by hand: cells in row-major order, the first open.
LevelDoc Tiny(int rows, int cols, Mask criminals, std::vector<std::optional<Clue>> clues, bool showCount) {
    LevelDoc doc;
    doc.name = "Tiny";
    doc.difficulty = "Easy";
    Puzzle& p = doc.puzzle;
    p.board = Board{rows, cols, (Mask{1} << (rows * cols)) - 1};
    p.cast.criminals = criminals;
    p.cast.gender.assign(rows * cols, Gender::Female);
    p.cast.job.assign(rows * cols, Job::None);
    p.clues = clues;
    p.startOpen = 1;
    p.showCount = showCount;
    ChoosePortraits(doc, 1);
    return doc;
}

Clue Named(int cell, int k) { return Clue{Area{Area::Cell, cell}, std::nullopt, Rel::Eq, k}; }
Clue OneOf(int a, int b) { return Clue{Area{Area::Pair, a, b}, std::nullopt, Rel::Eq, 1}; }

TEST(LevelCheck, AcceptsAChainOfSingleClues) {
    // A1 clears B1, B1 names A2 as the criminal, A2 clears B2.
    LevelDoc doc = Tiny(2, 2, Bit(2), {Named(1, 0), Named(2, 1), Named(3, 0), std::nullopt}, false);
    CheckResult r = CheckLevel(WriteLevel(doc));
    EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(r.play.hardest, 1);
}

TEST(LevelCheck, RejectsAFalseClue) {
    LevelDoc doc = Tiny(2, 2, Bit(2), {Named(1, 1), Named(2, 1), Named(3, 0), std::nullopt}, false);
    EXPECT_TRUE(Mentions(CheckLevel(WriteLevel(doc)).problems, "is false"));
}

TEST(LevelCheck, RejectsATrueClueOfALiar) {
    LevelDoc doc = Tiny(2, 2, Bit(2), {Named(1, 0), Named(2, 1), Named(3, 0), std::nullopt}, false);
    doc.puzzle.cast.liars = Bit(1);
    EXPECT_TRUE(Mentions(CheckLevel(WriteLevel(doc)).problems, "true (a liar's)"));
    // The same liar saying the opposite is fine, and the player reads it
    // backwards: "A2 is innocent" from a liar makes A2 a criminal.
    doc.puzzle.clues[1] = Named(2, 0);
    CheckResult r = CheckLevel(WriteLevel(doc));
    EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems[0]);
}

TEST(LevelCheck, RejectsALevelThatNeedsAGuess) {
    // "One of B1 and A2 is a criminal" and nothing else: a coin toss.
    LevelDoc doc = Tiny(2, 2, Bit(2), {OneOf(1, 2), std::nullopt, std::nullopt, std::nullopt}, false);
    EXPECT_TRUE(Mentions(CheckLevel(WriteLevel(doc)).problems, "needs a guess"));
}

TEST(LevelCheck, CountsTheCluesAStepCombines) {
    // With the criminal count shown (one criminal), "one of B1 and A2"
    // clears B2: two clues at once. B2 then clears B1, and A2 follows.
    LevelDoc doc = Tiny(2, 2, Bit(2), {OneOf(1, 2), std::nullopt, std::nullopt, Named(1, 0)}, true);
    CheckResult r = CheckLevel(WriteLevel(doc));
    EXPECT_TRUE(Mentions(r.problems, "Easy level, but its hardest step combines 2 clues"));
    doc.difficulty = "Normal";
    r = CheckLevel(WriteLevel(doc));
    EXPECT_TRUE(r.ok()) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_EQ(r.play.hardest, 2);
}

TEST(LevelCheck, RejectsTextsThatSaySomethingElse) {
    LevelDoc doc = Tiny(2, 2, Bit(2), {Named(1, 0), Named(2, 1), Named(3, 0), std::nullopt}, false);
    Texts en, es;
    for (const Text& t : LevelTexts(doc)) en[t.key] = t.en, es[t.key] = t.es;
    EXPECT_TRUE(CheckLevel(WriteLevel(doc), &en, &es).ok());
    es[doc.ClueKey(0)] = "{S0-1} es criminal";
    en.erase(doc.ClueKey(1));
    auto problems = CheckLevel(WriteLevel(doc), &en, &es).problems;
    EXPECT_TRUE(Mentions(problems, "Spanish text '{S0-1} es criminal'"));
    EXPECT_TRUE(Mentions(problems, "English text '<missing>'"));
}

TEST(LevelCheck, SaysWhichCharacterOfADifferingTextIsOff) {
    LevelDoc doc = Tiny(2, 2, Bit(2), {Named(1, 0), Named(2, 1), Named(3, 0), std::nullopt}, false);
    Texts en, es;
    for (const Text& t : LevelTexts(doc)) en[t.key] = t.en, es[t.key] = t.es;
    // A no-break space prints as a plain one: only its name and code tell them apart.
    std::string& text = en[doc.ClueKey(2)];
    const size_t space = text.find(' ');
    ASSERT_NE(space, std::string::npos) << text;
    const size_t place = 1 + std::count_if(text.begin(), text.begin() + static_cast<long>(space),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    text.replace(space, 1, "\u00A0");
    auto problems = CheckLevel(WriteLevel(doc), &en, &es).problems;
    EXPECT_TRUE(Mentions(problems, fmt::format("character {} is a no-break space (U+00A0) where a plain space (U+0020) "
                                               "belongs",
                                               place)))
        << (problems.empty() ? "" : problems[0]);
    // A text cut short ends where the rest belongs.
    text = text.substr(0, space);
    problems = CheckLevel(WriteLevel(doc), &en, &es).problems;
    EXPECT_TRUE(Mentions(problems, fmt::format("character {} is the end of the text where a plain space", place)))
        << (problems.empty() ? "" : problems[0]);
}

TEST(LevelCheck, HoldsTutorialStepsToWhatThePlayerKnows) {
    LevelDoc doc = TutorialLevel(3);
    EXPECT_TRUE(CheckLevel(WriteLevel(doc)).ok());
    auto steps = [&](const char* list) {
        doc.addonsJson = std::string(R"([{"type": "TutorialCardLevelAddon", "steps": [)") + list + "]}]";
        return CheckLevel(WriteLevel(doc)).problems;
    };
    // The open card clears the top row; A1 then clears A2, so column A's one
    // criminal is A3, and C1 names C2. Two criminal steps in a row lose the
    // second one's pointer.
    EXPECT_TRUE(Mentions(steps(R"({"stepName": "a", "targetSlotIds": ["S0-0", "S0-1", "S0-2"]},
                                  {"stepName": "b", "targetSlotIds": ["S1-2"]},
                                  {"stepName": "c", "targetSlotIds": ["S2-0"]})"),
                         "two criminal steps in a row"));
    EXPECT_TRUE(Mentions(steps(R"({"stepName": "a", "targetSlotIds": ["S1-0"]})"), "cannot deduce yet"));
    EXPECT_TRUE(steps(R"({"stepName": "a", "targetSlotIds": ["S0-0", "S0-1", "S0-2"]},
                         {"stepName": "b", "targetSlotIds": ["S1-2"]},
                         {"stepName": "c", "targetSlotIds": ["S1-0"]},
                         {"stepName": "d", "targetSlotIds": ["S2-0"]})")
                    .empty());
}

TEST(ClueWords, ReadPlainlyWithTheRightNumber) {
    Board b{3, 3, 0x1FF};
    Cast cast;
    cast.gender = {Gender::Female, Gender::Female, Gender::Male, Gender::Male, Gender::Female,
                   Gender::Male,   Gender::Male,   Gender::Male, Gender::Male};
    cast.job.assign(9, Job::None);
    cast.job[0] = cast.job[1] = Job::Chef;
    struct Case {
        Clue clue;
        const char* en;
        const char* es;
    };
    Area row{Area::Row, -1, -1, 1}, nb{Area::Neighbours, 4}, chefs{Area::Jobs};
    chefs.job = Job::Chef;
    Area women{Area::Sex}, men{Area::Sex};
    women.gender = Gender::Female;
    const Case cases[] = {
        {{row, std::nullopt, Rel::Eq, 1}, "Exactly 1 criminal is in_row_2", "Hay justo 1 criminal en_la_fila_2"},
        {{row, std::nullopt, Rel::Eq, 2}, "Exactly 2 criminals are in_row_2", "Hay justo 2 criminales en_la_fila_2"},
        {{row, std::nullopt, Rel::Eq, 3, true},
         "Everyone in_row_2 is innocent",
         "Todos los_que están en_la_fila_2 son inocentes"},
        {{nb, std::nullopt, Rel::Eq, 1},
         "{S1-1} has exactly 1 criminal neighbour",
         "{S1-1} tiene justo 1 vecino criminal"},
        {{nb, std::nullopt, Rel::Eq, 0}, "{S1-1} has no criminal neighbours", "{S1-1} no tiene vecinos criminales"},
        {{chefs, std::nullopt, Rel::Eq, 2}, "Both chefs are criminals", "Las_dos cocineras son criminales"},
        {{chefs, std::nullopt, Rel::Eq, 1, true}, "Exactly 1 chef is innocent", "Justo 1 cocinera es inocente"},
        {{women, men, Rel::More}, "More women than men are criminals", "Son criminales más mujeres que hombres"},
        {{Area{Area::Col, -1, -1, 0}, std::nullopt, Rel::Odd},
         "The_number of_criminals in_column_A is_odd",
         "Hay un_número impar de_criminales en_la_columna_A"},
        {{Area{Area::Above, 4}, Area{Area::Below, 4}, Rel::Same},
         "As many criminals above {S1-1} as below",
         "Tantos criminales encima de_{S1-1} como debajo"},
    };
    // "_" stands for a no-break space.
    auto shown = [](std::optional<std::string> text) {
        std::string s = text.value_or("?");
        for (size_t i; (i = s.find("\xC2\xA0")) != std::string::npos;) s.replace(i, 2, "_");
        return s;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(Render(b, cast, c.clue, Lang::En)), c.en);
        EXPECT_EQ(shown(Render(b, cast, c.clue, Lang::Es)), c.es);
        bool liar = true;
        auto back = ReadNote(b, WriteNote(b, c.clue, false), &liar);
        ASSERT_TRUE(back) << WriteNote(b, c.clue, false);
        EXPECT_EQ(*back, c.clue);
        EXPECT_FALSE(liar);
    }
    // Forms without plain words: "at least 0", comparing a row with a column.
    EXPECT_FALSE(Render(b, cast, Clue{row, std::nullopt, Rel::AtLeast, 0}, Lang::En));
    EXPECT_FALSE(Render(b, cast, Clue{row, Area{Area::Col, -1, -1, 0}, Rel::More}, Lang::En));
}

TEST(KeepTogether, JoinsWhatReadsBadlyAcrossALineEnd) {
    struct Case {
        const char* text;
        Lang lang;
        const char* kept;  // "_" for a no-break space
    };
    const Case cases[] = {
        {"{S0-1} has at least 2 criminal neighbours", Lang::En, "{S0-1} has at_least 2 criminal neighbours"},
        {"Ray tiene como mucho 1 vecino", Lang::Es, "Ray tiene como_mucho 1 vecino"},
        {"Al menos uno de Rob y Pete", Lang::Es, "Al_menos uno de_Rob y_Pete"},
        {"Catch {TARGET} criminals within {DURATION} s!", Lang::En, "Catch {TARGET} criminals within {DURATION}_s!"},
        // A column's letter is not the article, except where a sentence starts.
        {"More in column A than in D", Lang::En, "More in_column_A than in_D"},
        {"Phew. A close call", Lang::En, "Phew. A_close call"},
        // Nor does a short last word stand alone.
        {"A new clue. Follow it!", Lang::En, "A_new clue. Follow_it!"},
        {"Tap me again to try a code.", Lang::En, "Tap me again to_try a_code."},
        {"", Lang::En, ""},
    };
    for (const Case& c : cases) {
        std::string kept = KeepTogether(c.text, c.lang);
        for (size_t i; (i = kept.find("\xC2\xA0")) != std::string::npos;) kept.replace(i, 2, "_");
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
}  // namespace levelsmith

namespace levelsmith {
namespace {

TEST(LevelCatalogue, MakingAgainKeepsTheHandWrittenEscapeRooms) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("levelsmith-" + std::to_string(::getpid()));
    fs::create_directories(root / "levels");
    fs::create_directories(root / "texts");
    auto write = [](const fs::path& path, const std::string& text) { std::ofstream(path) << text; };
    write(root / "levels" / "Escape1_1.json", "{}");
    write(root / "levels" / "Level9.json", "{}");
    for (const char* lang : {"en.json", "es.json"})
        write(root / "texts" / lang,
              R"({"Levels/escape1_1.title": "The study", "Levels/level9.s0_0": "Old", "UI/x": "Y"})");
    WriteCatalogue({}, root.string());
    EXPECT_TRUE(fs::exists(root / "levels" / "Escape1_1.json"));
    EXPECT_FALSE(fs::exists(root / "levels" / "Level9.json")) << "a made level that is made no more goes";
    std::ifstream in(root / "texts" / "en.json");
    const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(texts.find("The study"), std::string::npos);
    EXPECT_NE(texts.find("\"UI/x\""), std::string::npos);
    EXPECT_EQ(texts.find("level9"), std::string::npos);
    fs::remove_all(root);
}

}  // namespace
}  // namespace levelsmith

namespace levelsmith {
namespace {

// Making the levels again from the shipped seed gives the shipped files byte
// for byte: a hand fix to a made level would be lost on the next run, so
// every fix belongs in the generator's inputs.
TEST(LevelCatalogue, MakingAgainGivesTheShippedFiles) {
    namespace fs = std::filesystem;
    const fs::path shipped(CASEBOOK_TEST_CONTENT);
    const fs::path root = fs::temp_directory_path() / ("levelsmith-again-" + std::to_string(::getpid()));
    const char* folders[] = {"levels", "orders", "templates", "quests", "texts"};
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* folder : folders) fs::copy(shipped / folder, root / folder, fs::copy_options::recursive);
    WriteCatalogue(MakeCatalogue(2026), root.string());
    for (const char* folder : folders) {
        std::vector<std::string> names, again;
        for (const auto& entry : fs::directory_iterator(shipped / folder)) names.push_back(entry.path().filename());
        for (const auto& entry : fs::directory_iterator(root / folder)) again.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        std::sort(again.begin(), again.end());
        EXPECT_EQ(names, again) << folder;
        for (const std::string& name : names) {
            if (!fs::exists(root / folder / name)) continue;
            EXPECT_TRUE(Slurp((shipped / folder / name).string()) == Slurp((root / folder / name).string()))
                << folder << "/" << name << " differs when made again";
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace levelsmith
