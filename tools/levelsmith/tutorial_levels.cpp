// The first three levels, written by hand: each teaches one thing with
// tutorial steps, and each step is a deduction the player can make.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "levelsmith/catalogue.h"
#include "levelsmith/keep_together.h"

namespace levelsmith {

namespace {

using Json = nlohmann::ordered_json;

// One hand-placed card of a tutorial level. The tables below list the cards in an order the player
// can open them, but Build works out the cell from row and col, so the list order does not change
// the puzzle.
struct Card {
    int row, col;
    bool criminal;
    Gender gender;
    std::optional<Clue> clue;
};

// A clue states how many criminals an area holds, so naming one card is a count over a single
// cell: 1 makes it a criminal, 0 makes it innocent.
Clue Named(int cell, bool criminal) { return Clue{Area{Area::Cell, cell}, std::nullopt, Rel::Eq, criminal ? 1 : 0}; }
Clue BothInnocent(int a, int b) { return Clue{Area{Area::Pair, a, b}, std::nullopt, Rel::Eq, 0}; }
// The two -1 values fill the cell slots that Named and BothInnocent use, so the index lands in the
// fourth slot. ColCount puts its column in the same slot, and only the area kind tells the two
// apart.
Clue RowCount(int row, int k) { return Clue{Area{Area::Row, -1, -1, row}, std::nullopt, Rel::Eq, k}; }
Clue ColCount(int col, int k) { return Clue{Area{Area::Col, -1, -1, col}, std::nullopt, Rel::Eq, k}; }

// Sizes the per-cell lists for the full grid, then lets each entry fill its own cell, so a cell
// without an entry stays absent from the board. `open` is a cell number, not a row or a column.
LevelDoc Build(int number, int rows, int cols, int open, const std::vector<Card>& cards, bool showCount) {
    LevelDoc doc;
    doc.name = fmt::format("Level{}", number);
    doc.difficulty = "Easy";
    Puzzle& p = doc.puzzle;
    p.board = Board{rows, cols, 0};
    p.cast.gender.assign(rows * cols, Gender::Male);
    p.cast.job.assign(rows * cols, Job::None);
    p.clues.assign(rows * cols, std::nullopt);
    p.showCount = showCount;
    for (const Card& c : cards) {
        int cell = p.board.Cell(c.row, c.col);
        // Bits are only added here: if two entries named the same cell, the later one would
        // replace gender and clue, but a criminal bit from the earlier one would stay.
        p.board.present |= Bit(cell);
        if (c.criminal) p.cast.criminals |= Bit(cell);
        p.cast.gender[cell] = c.gender;
        p.clues[cell] = c.clue;
    }
    p.startOpen = Bit(open);
    ChoosePortraits(doc, 1000 + number);
    doc.rewardCoins.assign(rows * cols, 0);
    return doc;
}

/// A tutorial step; its text goes into the level's texts.
Json TutorialStep(LevelDoc& doc, const std::string& name, const std::vector<int>& targets, const std::string& en,
                  const std::string& es, const char* place = "bottom") {
    // Passed through KeepTogether once, so the stored text and the copy in the step's JSON match.
    // The step name also makes the text key, so it must differ from the level's other steps and
    // from "intro".
    Text text = KeepTogether(Text{doc.Key(name), en, es});
    doc.extraTexts.push_back(text);
    Json ids = Json::array();
    for (int t : targets) ids.push_back(doc.puzzle.board.Id(t));
    // Without targets the slot list is empty and the finger is off, as in step1 of level 1, which
    // only explains.
    return Json{{"stepName", name},
                {"focus", {{"textL10N", {{"key", text.key}, {"text", text.en}}}, {"place", place}}},
                {"targetSlotIds", ids},
                {"isUseFinger", !targets.empty()}};
}

Json Tutorial(const Json& steps) { return Json{{"type", "TutorialCardLevelAddon"}, {"steps", steps}}; }

}  // namespace

// StoryLevel appends both languages to a story's intro after a space, so each must read as a whole
// sentence. The no-break space holds the emoji and its word on one line.
Text ToggleExplanation() {
    return Text{"", "Tap 😈\u00A0Bad to open a criminal.", "Toca 😈\u00A0Malo para abrir a un criminal."};
}

// Any number other than 1 and kToggleLevel builds the third level. In each branch the local board
// only turns rows and columns into cell numbers, so its size must match the one given to Build.
LevelDoc TutorialLevel(int number) {
    const Gender M = Gender::Male, F = Gender::Female;
    if (number == 1) {
        // Two by two, nobody guilty: the player learns to read a clue and open.
        Board b{2, 2, 0b1111};
        // The clues form one chain: (0,0) clears (0,1), which clears (1,1), which clears (1,0).
        // The steps below point at the cards in that order, so a change to the chain needs a
        // change to their targets.
        LevelDoc doc = Build(1, 2, 2, b.Cell(0, 0),
                             {{0, 0, false, F, Named(b.Cell(0, 1), false)},
                              {0, 1, false, M, Named(b.Cell(1, 1), false)},
                              {1, 1, false, F, Named(b.Cell(1, 0), false)},
                              {1, 0, false, M, std::nullopt}},
                             false);
        doc.intro = KeepTogether(Text{doc.Key("intro"), "Welcome, detective! Let's get to know the neighbours.",
                                      "¡Te damos la bienvenida, detective! Vamos a conocer a los vecinos."});
        Json steps = Json::array();
        steps.push_back(TutorialStep(doc, "step1", {}, "Every card hides a person. Each one is innocent or a criminal.",
                                     "Cada carta esconde a una persona. Cada una es inocente o criminal."));
        steps.push_back(TutorialStep(doc, "step2", {b.Cell(0, 1)},
                                     "The open card says who is innocent. Tap that card to open it.",
                                     "La carta abierta dice quién es inocente. Toca esa carta para abrirla."));
        steps.push_back(TutorialStep(doc, "step3", {b.Cell(1, 1)}, "Every card you open shows a new clue. Follow it!",
                                     "Cada carta que abres muestra una pista nueva. ¡Síguela!"));
        steps.push_back(TutorialStep(doc, "step4", {b.Cell(1, 0)}, "One left. Trust the clues.",
                                     "Queda una. Confía en las pistas."));
        Json addons = Json::array({Json{{"type", "HideChancesLevelAddon"}}, Json{{"type", "HideCoinLevelAddon"}},
                                   Json{{"type", "HideMenuLevelAddon"}}, Tutorial(steps)});
        doc.addonsJson = addons.dump();
        return doc;
    }
    if (number == kToggleLevel) {
        // Two rows of three with one criminal: the toggle.
        Board b{2, 3, 0b111111};
        // (0,0) clears (0,1), which names (0,2) as the criminal. That card clears (1,1) and (1,2),
        // and (1,2) clears (1,0), so (1,1) can go without a clue. The literal 2 names the level
        // and must agree with kToggleLevel.
        LevelDoc doc = Build(2, 2, 3, b.Cell(0, 0),
                             {{0, 0, false, M, Named(b.Cell(0, 1), false)},
                              {0, 1, false, F, Named(b.Cell(0, 2), true)},
                              {0, 2, true, M, BothInnocent(b.Cell(1, 1), b.Cell(1, 2))},
                              {1, 2, false, F, Named(b.Cell(1, 0), false)},
                              {1, 1, false, M, std::nullopt},
                              {1, 0, false, F, std::nullopt}},
                             false);
        doc.intro = KeepTogether(Text{doc.Key("intro"), "Not everyone in town is as nice as they look.",
                                      "No todo el mundo en el pueblo es tan amable como parece."});
        Json steps = Json::array();
        steps.push_back(TutorialStep(doc, "step1", {b.Cell(0, 1)}, "Open the card that the clue says is innocent.",
                                     "Abre la carta que según la pista es inocente."));
        steps.push_back(TutorialStep(doc, "toggle", {b.Cell(0, 2)},
                                     "This clue names a criminal! Now tap the card to catch them.",
                                     "¡Esta pista señala a un criminal! Ahora toca la carta para atraparlo."));
        steps.push_back(
            TutorialStep(doc, "step3", {b.Cell(1, 1), b.Cell(1, 2)},
                         "Even criminals tell the truth here: open both cards with 😇\u00A0Good.",
                         "Aquí hasta los criminales dicen la verdad: abre las dos cartas con 😇\u00A0Bueno."));
        // The last addon refers to the step called "toggle" by name, so the two must be renamed
        // together.
        Json addons =
            Json::array({Json{{"type", "HideCoinLevelAddon"}}, Json{{"type", "HideMenuLevelAddon"}}, Tutorial(steps),
                         Json{{"type", "TutorialCardToggleIrisAddon"}, {"stepName", "toggle"}}});
        doc.addonsJson = addons.dump();
        return doc;
    }
    // Three by three with two criminals: lives and the criminal count.
    Board b{3, 3, 0b111111111};
    // Row 0 holds no criminal, which clears (0,0), (0,1) and (0,2). (0,0) clears (1,0), so the one
    // criminal that (0,1) counts in column 0 must be (2,0). (0,2) names (1,2), and (1,0) clears
    // (2,1) and (2,2).
    LevelDoc doc = Build(3, 3, 3, b.Cell(1, 1),
                         {{1, 1, false, F, RowCount(0, 0)},
                          {0, 0, false, M, Named(b.Cell(1, 0), false)},
                          {0, 1, false, F, ColCount(0, 1)},
                          {0, 2, false, M, Named(b.Cell(1, 2), true)},
                          {1, 0, false, F, BothInnocent(b.Cell(2, 1), b.Cell(2, 2))},
                          {1, 2, true, M, Named(b.Cell(0, 1), false)},
                          {2, 1, false, M, std::nullopt},
                          {2, 2, false, F, std::nullopt},
                          {2, 0, true, M, std::nullopt}},
                         true);
    doc.intro = KeepTogether(Text{
        doc.Key("intro"),
        "Count the criminals still hiding. When only criminals are left closed, you know who they are.",
        "Cuenta los criminales que quedan escondidos. Si solo quedan criminales por abrir, ya sabes quiénes son."});
    Json addons = Json::array({Json{{"type", "TutorialCountLifeLevelAddon"}, {"showDuration", 0.3}}});
    doc.addonsJson = addons.dump();
    return doc;
}

}  // namespace levelsmith
