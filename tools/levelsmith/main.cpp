// levelsmith: makes the game's levels from a seed and checks level files.
//   levelsmith make [--content DIR] [--seed N] [--main N]
//   levelsmith check [--content DIR]        every level, order and text
//   levelsmith check FILE...                single level files
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levelsmith/catalogue.h"
#include "levelsmith/check_content.h"
#include "levelsmith/clue_text.h"
#include "levelsmith/generator.h"

using namespace levelsmith;

namespace {

// The time printed covers both making the levels and writing them out.
int Make(const std::string& dir, uint64_t seed, int mainCount) {
    auto start = std::chrono::steady_clock::now();
    Catalogue c = MakeCatalogue(seed, mainCount, true);
    WriteCatalogue(c, dir);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("made {} levels in {:.1f} s\n", c.main.size() + c.daily.size() + c.story.size() + c.xmas.size(), s);
    return 0;
}

// Returns 0 only when there are no problems, so a script can rely on the exit code.
int CheckDir(const std::string& dir) {
    auto start = std::chrono::steady_clock::now();
    ContentReport r = CheckContent(dir);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& p : r.problems) fmt::print("{}\n", p);
    // The count arrays are indexed by the number of clues combined, which is why index 0 is not
    // printed. In stepCounts, index 4 is shown as "more".
    fmt::print("{} levels, {} cards, {} clues; hardest step of 1/2/3 clues: {}/{}/{}; {:.1f} s\n", r.levels, r.cards,
               r.clues, r.hardestCounts[1], r.hardestCounts[2], r.hardestCounts[3], s);
    fmt::print("steps combining 1/2/3/more clues: {}/{}/{}/{}\n", r.stepCounts[1], r.stepCounts[2], r.stepCounts[3],
               r.stepCounts[4]);
    for (int k = 0; k < kKindCount; ++k) fmt::print("  {:<11} {}\n", KindName(static_cast<Kind>(k)), r.kinds[k]);
    fmt::print("{}\n", r.problems.empty() ? "all good" : fmt::format("{} problems", r.problems.size()));
    return r.problems.empty() ? 0 : 1;
}

// Goes on after a bad file, so one run reports on the whole list; a single failure is enough for
// exit code 1.
int CheckFiles(const std::vector<std::string>& files) {
    int bad = 0;
    for (const auto& f : files) {
        // Binary mode hands the bytes over unchanged. A file that cannot be opened reads as empty
        // text and goes to CheckLevel like the others.
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        CheckResult c = CheckLevel(ss.str());
        for (const auto& p : c.problems) fmt::print("{}: {}\n", f, p);
        if (c.ok()) fmt::print("{}: fair, hardest step combines {} clues\n", f, c.play.hardest);
        bad += !c.ok();
    }
    return bad ? 1 : 0;
}

/// Makes one level from a plan and prints it: a designer's quick look.
int Try(const std::vector<std::string>& a) {
    Plan plan;
    // Index 0 is the word "try", so real arguments start at 1. A missing one takes the fallback,
    // and one that is not a number becomes 0.
    auto arg = [&](size_t i, int fallback) { return i < a.size() ? std::atoi(a[i].c_str()) : fallback; };
    plan.seed = arg(1, 1), plan.rows = arg(2, 3), plan.cols = arg(3, 3), plan.target = arg(4, 1);
    plan.liars = arg(5, 0), plan.jobs = arg(6, 0), plan.holes = arg(7, 0);
    // A nonzero LEVEL replaces the whole plan and keeps only the seed, so sizes and counts typed
    // before it have no effect. MainLevel derives another generator seed from the same number, so
    // the board shown here is not the one "make" writes for that level.
    if (int level = arg(8, 0)) plan = MainPlan(level, plan.seed);
    auto made = Generate(plan);
    if (!made) return fmt::print("failed\n"), 1;
    const Puzzle& p = made->puzzle;
    for (int cell : p.board.Cells(p.board.present)) {
        std::string text = p.clues[cell] ? *Render(p.board, p.cast, *p.clues[cell], Lang::En) : "-";
        // C is a criminal and i an innocent, L marks a liar, * a card open from the start, and m
        // or f the gender.
        fmt::print("{} {}{}{}{} {}\n", p.board.Label(cell), Has(p.cast.criminals, cell) ? "C" : "i",
                   Has(p.cast.liars, cell) ? "L" : " ", Has(p.startOpen, cell) ? "*" : " ",
                   p.cast.gender[cell] == Gender::Male ? "m" : "f", text);
    }
    fmt::print("hardest {} steps", made->play.hardest);
    // Prints clues:cards for a step, so "2:3" is a step that combines two clues and covers three
    // cards.
    for (auto& s : made->play.steps) fmt::print(" {}:{}", s.clues, Count(s.Cards()));
    fmt::print("\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dir = "content";
    uint64_t seed = 2026;
    int mainCount = 200;
    std::vector<std::string> files;
    // Starts after the command word. An option takes the next word as its value; without one it
    // falls through to the file names, as do unknown words.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--content" && i + 1 < args.size())
            dir = args[++i];
        else if (args[i] == "--seed" && i + 1 < args.size())
            seed = std::strtoull(args[++i].c_str(), nullptr, 10);
        else if (args[i] == "--main" && i + 1 < args.size())
            mainCount = std::atoi(args[++i].c_str());
        else
            files.push_back(args[i]);
    }
    // Try gets the raw list because its arguments go by position, not by option name.
    if (!args.empty() && args[0] == "try") return Try(args);
    if (!args.empty() && args[0] == "make") return Make(dir, seed, mainCount);
    // Any file name switches to checking single files, and then --content plays no part.
    if (!args.empty() && args[0] == "check") return files.empty() ? CheckDir(dir) : CheckFiles(files);
    fmt::print(stderr,
               "usage: levelsmith make|check [--content DIR] [--seed N] [--main N] [FILE...]\n"
               "       levelsmith try SEED ROWS COLS CLUES [LIARS JOBS HOLES [LEVEL]]\n");
    // Exit code 2 means the command was not understood, apart from the 1 that stands for problems
    // found.
    return 2;
}
