// The main sequence after the tutorial: boards grow to 4 x 5 over the first
// thirty levels, each kind of clue arrives on a level that explains it, and
// every fifth level from the tenth on is Hard.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "levelsmith/catalogue.h"
#include "levelsmith/generator.h"
#include "levelsmith/keep_together.h"
#include "levelsmith/level_parts.h"
#include "levelsmith/random.h"

namespace levelsmith {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

int FirstLevel(Kind kind) {
    switch (kind) {
        case Kind::Named:
        case Kind::Pair:
        case Kind::Row:
        case Kind::Column:
            return 1;
        case Kind::Neighbours:
            return 4;
        case Kind::Side:
            return 5;
        case Kind::Bound:
            return 6;
        case Kind::Job:
            return 7;
        case Kind::Corners:
        case Kind::Edge:
            return 8;
        case Kind::Gender:
            return 9;
        // Not 10: Hard main levels show their own bar instead of an intro.
        case Kind::Compare:
            return 11;
        case Kind::Between:
            return 12;
        case Kind::Parity:
            return 13;
    }
    return 1;
}

namespace {

constexpr int kQuestLevel = 19;

struct Intro {
    const char* en;
    const char* es;
};

/// What a level says when it brings something new.
std::optional<Intro> NewIdea(int n) {
    switch (n) {
        case 4:
            return Intro{"Neighbours are the cards all around one, diagonals too: up to eight.",
                         "Los vecinos son las cartas que rodean a una, también en diagonal: hasta ocho."};
        case 5:
            return Intro{"Above and below mean in the same column; left and right, in the same row.",
                         "Encima y debajo, en la misma columna; izquierda y derecha, en la misma fila."};
        case 6:
            return Intro{"\"At least 2\" means 2 or more. \"At most 2\" means 2 or fewer.",
                         "\"Al menos 2\" es 2 o más. \"Como mucho 2\" es 2 o menos."};
        case 7:
            return Intro{"Some people wear their job. Hold a card to see it up close, job and all.",
                         "Algunos visten su oficio. Mantén pulsada una carta para verla de cerca, oficio incluido."};
        case 8:
            return Intro{"The edge is every card on the outside of the board. Corners count as edge too.",
                         "El borde son todas las cartas de fuera del tablero. Las esquinas también cuentan."};
        case 9:
            // The first board with a gap: the edge stays the outer rows and columns.
            static_assert(kHoleLevel == 9);
            return Intro{
                "Men and women: the portraits tell you who is who. A gap in the board makes no edge or corner.",
                "Hombres y mujeres: los retratos te dicen quién es quién. Un hueco en el tablero no hace "
                "borde ni esquina."};
        case 11:
            return Intro{"More, or as many: compare two groups before you count.",
                         "Más, o tantos como: compara dos grupos antes de contar."};
        case 12:
            return Intro{"Between means strictly between two cards of one row or column.",
                         "Entre significa justo entre dos cartas de una misma fila o columna."};
        case 13:
            return Intro{"Odd or even? Remember that zero is an even number.",
                         "¿Par o impar? Recuerda que el cero es un número par."};
        case kLiarLevel:
            return Intro{"Watch out for liars! A liar's card looks different, and its clue is always false.",
                         "¡Cuidado con los mentirosos! Su carta se ve distinta y su pista siempre es falsa."};
        case kQuestLevel:
            return Intro{
                "A card with a quest mark gives you a task instead of a clue. Finish it in time for coins!",
                "Una carta con misión te da una tarea en vez de una pista. ¡Cúmplela a tiempo y gana monedas!"};
        default:
            return std::nullopt;
    }
}

std::string Difficulty(int n) {
    if (n >= 10 && n % 5 == 0) return "Hard";
    if (n <= 8 || n % 5 == 1) return "Easy";
    if (n % 5 == 3 && n > 12) return "SemiHard";
    return "Normal";
}

void Shape(int n, Rng& rng, Plan& plan) {
    struct Size {
        int rows, cols, holes;
    };
    // Levels 4 to 30; the Hard ones get room for a three-clue step.
    static const Size kRamp[] = {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}, {4, 3, 0}, {4, 3, 0}, {4, 3, 1}, {4, 4, 1},
                                 {4, 4, 2}, {4, 4, 1}, {4, 4, 1}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0}, {4, 4, 0},
                                 {5, 3, 0}, {5, 4, 3}, {5, 4, 2}, {5, 4, 2}, {5, 4, 1}, {5, 4, 2}, {5, 4, 1},
                                 {5, 4, 1}, {5, 4, 0}, {5, 4, 1}, {5, 4, 0}, {5, 4, 0}, {5, 4, 0}};
    if (n <= 30) {
        const Size& s = kRamp[n - 4];
        plan.rows = s.rows, plan.cols = s.cols, plan.holes = s.holes;
        return;
    }
    static const Size kLater[] = {{4, 3, 0}, {4, 4, 0}, {4, 4, 2}, {5, 3, 0}, {5, 4, 0},
                                  {5, 4, 1}, {5, 4, 2}, {5, 4, 3}, {4, 4, 1}, {5, 3, 1}};
    const Size& s = kLater[rng.Below(10)];
    plan.rows = s.rows, plan.cols = s.cols, plan.holes = s.holes;
    if (plan.target == 3 && plan.rows * plan.cols < 16) plan.rows = 5, plan.cols = 4;
}

Json Spotlight(const LevelDoc& doc, const char* type, int cell, const Text& text) {
    Json mask{{"target", doc.puzzle.board.Id(cell)}, {"textL10N", {{"key", text.key}, {"text", text.en}}}};
    return Json{{"type", type}, {"defIrisMask", mask}};
}

}  // namespace

LevelDoc FromMade(const std::string& name, const std::string& difficulty, const Made& made, uint64_t seed) {
    LevelDoc doc;
    doc.name = name;
    doc.difficulty = difficulty;
    doc.puzzle = made.puzzle;
    ChoosePortraits(doc, seed);
    doc.rewardCoins.assign(doc.puzzle.board.rows * doc.puzzle.board.cols, 0);
    return doc;
}

Plan PlanFor(int n, uint64_t seed, Rng& rng) {
    Plan plan;
    plan.seed = seed;
    std::string difficulty = Difficulty(n);
    plan.target = difficulty == "Hard" ? 3 : difficulty == "Easy" ? 1 : 2;
    // The candidates reach one idea ahead and MainLevel drops what uses it:
    // level 12, which the play scenarios know card by card, stays as it was
    // made before odd and even moved on to level 13.
    for (int k = 0; k < kKindCount; ++k) plan.kinds[k] = FirstLevel(static_cast<Kind>(k)) <= n + 1;
    Shape(n, rng, plan);
    plan.jobs = n < FirstLevel(Kind::Job) ? 0 : n == FirstLevel(Kind::Job) ? 2 : rng.Below(3);
    plan.liars = n == kLiarLevel ? 1 : n > kLiarLevel && rng.Chance(0.3) ? 1 + (rng.Chance(0.2) ? 1 : 0) : 0;
    plan.limitNamed = n > 10;
    return plan;
}

Plan MainPlan(int n, uint64_t seed) {
    Rng rng(seed * 31 + n);
    return PlanFor(n, seed, rng);
}

/// Marks one card without a clue of its own, closed at start, as a quest giver.
bool AddQuest(LevelDoc& doc, Rng& rng, const Made& made) {
    const Puzzle& p = doc.puzzle;
    Mask last = made.play.steps.empty() ? 0 : made.play.steps.back().Cards();
    std::vector<int> options = p.board.Cells(made.clueless & ~p.startOpen & ~p.cast.liars & ~last);
    if (options.empty()) return false;
    doc.quests |= Bit(rng.Pick(options));
    return true;
}

/// Whether an edge or corners clue shows before the last card opens: the
/// level that explains gaps has one that a gap would change.
bool ShowsEdgeClue(const Made& made) {
    const Puzzle& p = made.puzzle;
    Mask last = made.play.steps.empty() ? 0 : made.play.steps.back().Cards();
    for (int cell : p.board.Cells(p.board.present & ~last)) {
        const auto& clue = p.clues[cell];
        if (clue && (clue->first.kind == Area::Edge || clue->first.kind == Area::Corners)) return true;
    }
    return false;
}

/// Whether every kind of clue this level explains shows on a card before the
/// last one opens, so the intro has something to explain, and no clue is of a
/// kind that a later level explains.
bool ShowsNewKinds(int n, const Made& made) {
    if (n == kHoleLevel && !ShowsEdgeClue(made)) return false;
    const Puzzle& p = made.puzzle;
    Mask last = made.play.steps.empty() ? 0 : made.play.steps.back().Cards();
    std::vector<bool> shown(kKindCount, false);
    for (int cell : p.board.Cells(p.board.present)) {
        const auto& clue = p.clues[cell];
        if (!clue) continue;
        std::vector<Kind> kinds{KindOf(*clue), AreaKind(clue->first)};
        if (clue->second) kinds.push_back(AreaKind(*clue->second));
        for (Kind kind : kinds) {
            if (FirstLevel(kind) > n) return false;
            if (!Has(last, cell)) shown[static_cast<int>(kind)] = true;
        }
    }
    for (int k = 0; k < kKindCount; ++k)
        if (FirstLevel(static_cast<Kind>(k)) == n && !shown[k]) return false;
    return true;
}

void AddReward(LevelDoc& doc, Rng& rng) {
    std::vector<int> cells = doc.puzzle.board.Cells(doc.puzzle.board.present & ~doc.puzzle.startOpen & ~doc.quests);
    doc.rewardCoins[rng.Pick(cells)] = 5 * rng.Between(1, 3);
}

LevelDoc MainLevel(int n, uint64_t seed) {
    if (n <= kTutorialLevels) return TutorialLevel(n);
    Rng rng(seed * 31 + n);
    for (int tries = 0; tries < 100; ++tries) {
        Plan plan = PlanFor(n, seed * 1000 + n * 7 + tries * 100003, rng);
        auto made = Generate(plan);
        if (!made || !ShowsNewKinds(n, *made)) continue;
        LevelDoc doc = FromMade(fmt::format("Level{}", n), Difficulty(n), *made, seed + n);
        Rng extra(seed + n * 13);
        if (n == kQuestLevel && !AddQuest(doc, extra, *made)) continue;
        if (n > kQuestLevel && n % 7 == 0) AddQuest(doc, extra, *made);
        if (n >= 5 && n % 3 == 2) AddReward(doc, extra);
        Json addons = Json::array();
        if (auto idea = NewIdea(n)) doc.intro = KeepTogether(Text{doc.Key("intro"), idea->en, idea->es});
        const Puzzle& p = doc.puzzle;
        if (n == FirstLevel(Kind::Neighbours)) {
            // A ring on the middle card, whose neighbours are the whole board
            // around it: the count of eight, diagonals included, is seen at once.
            int middle = p.board.Cell(p.board.rows / 2, p.board.cols / 2);
            if (!Has(p.board.present, middle)) continue;
            Text text = KeepTogether(Text{doc.Key("neighbours"),
                                          "The middle card's neighbours are the eight cards around it, diagonals too. "
                                          "A corner card has three.",
                                          "Los vecinos de la carta del centro son las ocho que la rodean, también en "
                                          "diagonal. Una esquina tiene tres."});
            doc.extraTexts.push_back(text);
            addons.push_back(Spotlight(doc, "TutorialFixedIrisLevelAddon", middle, text));
        }
        if (n == FirstLevel(Kind::Job)) {
            // A spotlight on someone whose job shows. The ring is a note put away by
            // a tap, so it tells the player to try the close-up once it is gone.
            std::vector<int> workers;
            for (int cell : p.board.Cells(p.board.present))
                if (p.cast.job[cell] != Job::None) workers.push_back(cell);
            if (workers.empty()) continue;
            Text text = KeepTogether(Text{doc.Key("zoom"),
                                          "This card shows a job. After this note, hold any card to see it up close.",
                                          "Esta carta muestra un oficio. Después de esta nota, mantén pulsada "
                                          "cualquier carta para verla de cerca."});
            doc.extraTexts.push_back(text);
            addons.push_back(Spotlight(doc, "TutorialFixedIrisLevelAddon", workers[0], text));
        }
        if (n == kLiarLevel) {
            int liar = p.board.Cells(p.cast.liars)[0];
            Text text = KeepTogether(Text{doc.Key("liar"), "This one is a liar: whatever it says is false.",
                                          "Esta persona miente: todo lo que dice es falso."});
            doc.extraTexts.push_back(text);
            addons.push_back(Spotlight(doc, "TutorialFixedIrisLevelAddon", liar, text));
        }
        if (n == kQuestLevel) {
            Text text = KeepTogether(
                Text{doc.Key("quest"), "Open this card to get a quest.", "Abre esta carta para recibir una misión."});
            doc.extraTexts.push_back(text);
            addons.push_back(Spotlight(doc, "TutorialQuestIrisLevelAddon", p.board.Cells(doc.quests)[0], text));
        }
        doc.addonsJson = addons.dump();
        return doc;
    }
    throw std::runtime_error(fmt::format("could not make main level {}", n));
}

}  // namespace levelsmith
