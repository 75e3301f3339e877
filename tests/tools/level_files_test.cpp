// Every shipped level read by the game's own level reader and set up as the
// game sets it up: the cards, roles, liars, open cards, answer cards and
// portraits it ends with are the ones the level tools checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/level_template.h"
#include "board/slot_card.h"
#include "engine/log.h"
#include "levelsmith/check.h"

namespace {

namespace fs = std::filesystem;
using namespace levelsmith;

// Gives an empty string when the file cannot be opened, which Names relies on to fall back to
// made-up names. Binary mode keeps the bytes as they are on disk.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// The shipped portraits when they are there; otherwise one plain
/// configuration for every name the levels use, read from the name
/// ("chef_f": a woman chef, "man_07": a man without a job).
board::PortraitRepo Portraits(const fs::path& content, const std::vector<std::string>& used) {
    fs::path shipped = content / "portraits" / "portraits.json";
    if (fs::exists(shipped)) return board::PortraitRepo::FromJSON(engine::Json::Parse(Slurp(shipped)));
    std::vector<board::PortraitConfig> configs;
    for (const std::string& name : used) {
        // rfind with position 0 matches only at the start of the name, so it serves as a prefix
        // test.
        bool female = name.rfind("woman_", 0) == 0 || name.ends_with("_f");
        auto occupation = board::Occupation::None;
        // Names with a job end in two characters for the gender. "chef_f" loses "_f", and "chef"
        // is compared with each occupation name in snake case; without a match the job stays None.
        if (name.rfind("man_", 0) != 0 && name.rfind("woman_", 0) != 0)
            for (board::Occupation o : board::AllOccupations())
                if (SnakeCase(std::string(board::OccupationName(o))) == name.substr(0, name.size() - 2)) occupation = o;
        board::PortraitPartConfig body;
        body.PartType = board::PortraitPartType::FullBody;
        body.PartName = "FullBody";
        body.Sprites.push_back({"emoji:🙂", 1});
        configs.emplace_back(name, female ? board::Gender::Female : board::Gender::Male, occupation,
                             std::vector<board::PortraitPartConfig>{body});
    }
    return board::PortraitRepo(configs);
}

/// The shipped names, or twenty made-up ones when there are none yet.
std::vector<std::string> Names(const fs::path& content, const char* file, const std::string& stem) {
    std::vector<std::string> out;
    std::stringstream in(Slurp(content / "names" / file));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    // Also tops up a short list: a file with three names gets the stem with 0 to 16 added, which
    // makes twenty. A list of twenty or more is left alone.
    for (int i = 0; out.size() < 20; ++i) out.push_back(stem + std::to_string(i));
    return out;
}

TEST(ShippedLevelFiles, SetUpInTheGameAsTheToolsChecked) {
    fs::path content(CASEBOOK_TEST_CONTENT);
    std::vector<fs::path> files;
    std::vector<std::string> used;
    for (const auto& entry : fs::directory_iterator(content / "levels"))
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
            // Collects the portrait names from the cards before any level is built, since the
            // fallback portraits are made from them.
            for (const ReadCard& card : ParseLevel(Slurp(entry.path())).cards) used.push_back(card.portrait);
        }
    // An exact count, so a level file that is lost or added by accident stops the test. Adding
    // levels on purpose means changing this number.
    ASSERT_EQ(files.size(), 277u + 8u);  // and the escape room's eight
    // The three repositories are made once, outside the loop, and must outlive each level, which
    // is given pointers to them.
    board::PortraitRepo portraits = Portraits(content, used);
    board::PersonNameRepo names(Names(content, "male.txt", "Al"), Names(content, "female.txt", "Ada"));
    board::LevelTemplateTextRepo templates =
        board::LevelTemplateTextRepo::FromJSON(engine::Json::Parse(Slurp(content / "templates" / "clues.json")));

    for (const fs::path& file : files) {
        std::string name = file.stem().string();
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        // Set before the level is read, so errors from reading, creating and initialising it are
        // all gathered. It holds a reference to this round's `errors` and is cleared before they
        // are reported.
        engine::log::SetHook([&](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
        std::string text = Slurp(file);
        auto t = board::LevelTemplate::FromJSON(engine::Json::Parse(text), name);
        ASSERT_TRUE(t);
        auto level = board::CreateLevelFromTemplate(*t, {&portraits, &names, &templates});
        level->Initialize();
        engine::log::SetHook({});
        for (const auto& e : errors) ADD_FAILURE() << e;

        std::vector<std::string> problems;
        // The same text now goes through the level tools' own reader, and its result is what the
        // game's level is held against below.
        auto puzzle = ReadPuzzle(ParseLevel(text), problems);
        ASSERT_TRUE(puzzle);
        const Board& b = puzzle->board;
        // The loop below visits only the cells the tools know, so this count is what reveals an
        // extra card on the game's side.
        EXPECT_EQ(level->GetNonEmptySlots().size(), static_cast<size_t>(b.Size()));
        for (int cell : b.Cells(b.present)) {
            board::Slot* slot = level->GetSlot(b.Id(cell));
            ASSERT_NE(slot, nullptr) << b.Id(cell);
            EXPECT_EQ(slot->IsCriminal(), Has(puzzle->cast.criminals, cell)) << b.Id(cell);
            EXPECT_EQ(slot->IsLiar(), Has(puzzle->cast.liars, cell)) << b.Id(cell);
            EXPECT_EQ(slot->IsOpened(), Has(puzzle->startOpen, cell)) << b.Id(cell);
            Mask answers = 0;
            for (board::Slot* s : slot->AnswerSlots()) answers |= Bit(b.FromId(s->SlotId()));
            // A card without a clue gives an empty mask, so the game may not name any other card
            // as its answer.
            Mask about = puzzle->clues[cell] ? puzzle->clues[cell]->About(b, puzzle->cast) : 0;
            // The card's own bit is removed from both sides, so it does not matter whether a clue
            // counts its speaker. For cell 4, answers {4, 5} and about {5} both come down to {5}.
            EXPECT_EQ(answers & ~Bit(cell), about & ~Bit(cell)) << b.Id(cell) << " answers";
            auto* person = dynamic_cast<board::SlotCard*>(slot);
            ASSERT_NE(person, nullptr);
            // The game and the tools each have their own Gender type, so both are reduced to "is
            // female" before they are compared.
            EXPECT_EQ(person->PersonGender() == board::Gender::Female,
                      puzzle->cast.gender[cell] == levelsmith::Gender::Female)
                << b.Id(cell);
            // An empty name means the tools give this card no job to compare, so the check is
            // skipped.
            std::string job = JobName(puzzle->cast.job[cell]);
            if (!job.empty()) {
                EXPECT_EQ(board::OccupationName(person->PersonOccupation()), job) << b.Id(cell);
            }
        }
    }
}

}  // namespace
