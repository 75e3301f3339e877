// The daily challenge and the story levels, with titles, icons and intros
// for the stories. The daily challenge opens after every kind of clue has
// been explained; a story keeps to what a player who reaches it at its
// earliest has been told.
#include <fmt/format.h>

#include <stdexcept>

#include "levelsmith/catalogue.h"
#include "levelsmith/generator.h"
#include "levelsmith/keep_together.h"
#include "levelsmith/level_parts.h"
#include "levelsmith/random.h"

namespace levelsmith {

namespace {

struct Story {
    const char* icon;
    const char* titleEn;
    const char* titleEs;
    const char* introEn;
    const char* introEs;
};

const Story kStories[] = {
    {"emoji:🥧", "The Missing Pie", "La tarta perdida",
     "Grandma's prize pie vanished from the window sill. The crumbs lead everywhere.",
     "La tarta premiada de la abuela desapareció de la ventana. Hay migas por todas partes."},
    {"emoji:🏦", "Bank Holiday", "Día de fiesta en el banco",
     "The vault is empty, and everyone swears they were at the beach.",
     "La cámara acorazada está vacía y todos juran que estaban en la playa."},
    {"emoji:🎭", "Stage Fright", "Miedo escénico",
     "Someone swapped the lead actor's script for a shopping list. The show must go on.",
     "Alguien cambió el guion del protagonista por una lista de la compra. La función debe continuar."},
    {"emoji:🧀", "The Great Cheese Caper", "El gran golpe del queso",
     "Forty wheels of cheese rolled away in the night. Somebody gave them a push.",
     "Cuarenta quesos se fueron rodando de noche. Alguien les dio un empujón."},
    {"emoji:🦖", "Night at the Museum", "Noche en el museo",
     "The dinosaur's golden tooth is gone. The dinosaur isn't talking.",
     "Ha desaparecido el diente de oro del dinosaurio. El dinosaurio no suelta prenda."},
    {"emoji:📚", "Overdue", "Fuera de plazo",
     "A rare book is missing from the library, and the late fees look suspicious.",
     "Falta un libro raro en la biblioteca, y las multas por retraso resultan sospechosas."},
    {"emoji:⚓", "Harbour Lights", "Luces del puerto", "The lighthouse went dark, and a yacht came home a lot lighter.",
     "El faro se apagó y un yate volvió a casa mucho más ligero."},
    {"emoji:🌹", "The Rose Show", "La exposición de rosas",
     "The prize roses were cut the night before the show. Thorny business.",
     "Cortaron las rosas premiadas la noche antes de la exposición. Un asunto espinoso."},
    {"emoji:🚂", "The Midnight Train", "El tren de medianoche",
     "The conductor's watch stopped, and so did the diamond's journey.",
     "El reloj del revisor se paró, y también el viaje del diamante."},
    {"emoji:🎪", "The Circus Comes to Town", "Llega el circo",
     "The ringmaster's top hat is gone, and the clowns can't stop laughing.",
     "Ha desaparecido la chistera del director de pista, y los payasos no paran de reír."},
    {"emoji:🏔️", "Snowed In", "Aislados por la nieve",
     "The lodge is snowed in, and the hot chocolate fund is empty.",
     "El refugio está aislado por la nieve y el bote del chocolate caliente está vacío."},
    {"emoji:🕵️", "The Last Page", "La última página",
     "Every lead in town points here. Time to close the casebook.",
     "Todas las pistas del pueblo llevan aquí. Es hora de cerrar el caso."},
};

const Story kXmas[] = {
    {"emoji:🧦", "The Empty Stockings", "Los calcetines vacíos",
     "Every stocking on Holly Lane was emptied before dawn. Even the cat's.",
     "Vaciaron todos los calcetines de la calle del Acebo antes del amanecer. Hasta el del gato."},
    {"emoji:🛷", "Silent Bells", "Campanas en silencio",
     "Someone took the bells off the sleigh. The reindeer are not amused.",
     "Alguien quitó los cascabeles del trineo. A los renos no les hace ninguna gracia."},
    {"emoji:🎁", "The Last Present", "El último regalo",
     "One present is missing from under the town tree. Who couldn't wait?",
     "Falta un regalo bajo el árbol del pueblo. ¿Quién no pudo esperar?"},
};

Plan Open(uint64_t seed, Rng& rng, int target) {
    Plan plan;
    plan.seed = seed;
    plan.target = target;
    static const int kSizes[][3] = {{4, 4, 0}, {5, 4, 0}, {5, 4, 1}, {5, 4, 2}, {4, 4, 1}, {5, 3, 0}};
    const int* s = kSizes[rng.Below(6)];
    plan.rows = s[0], plan.cols = s[1], plan.holes = s[2];
    plan.jobs = rng.Below(3);
    plan.liars = rng.Chance(0.3) ? 1 : 0;
    plan.limitNamed = true;
    return plan;
}

/// Keeps a story's plan to what a player who reaches it at main level
/// `reach` has been told: the kinds of clue, gaps, jobs and liars. The
/// tutorial's kinds (named cards, pairs, rows and columns) say what they
/// mean in their own words, and the cards wear their row and column.
void KeepToWhatIsTaught(Plan& plan, int reach) {
    for (int k = 0; k < kKindCount; ++k) plan.kinds[k] = plan.kinds[k] && FirstLevel(static_cast<Kind>(k)) < reach;
    if (reach <= kHoleLevel) plan.holes = 0;
    if (reach <= FirstLevel(Kind::Job)) plan.jobs = 0;
    if (reach <= kLiarLevel) plan.liars = 0;
}

}  // namespace

int StoryReach(int number) {
    // Stars 2, 5, 9 and 14 need 1, 3, 8 and 11 people in the first town, whose
    // births cost 1, 2, 21 and 36 hammers; main wins give 1, 1, 1, 2, 2, 2 and
    // then 3 each, and the town opens at level 4. Later stories come after
    // level 20, when every kind has been explained.
    static const int kReach[] = {4, 5, 11, 16};
    return number >= 1 && number <= 4 ? kReach[number - 1] : 23;
}

LevelDoc DailyLevel(int number, uint64_t seed) {
    Rng rng(seed * 97 + number);
    for (int tries = 0; tries < 20; ++tries) {
        auto made = Generate(Open(seed * 5000 + number * 11 + tries * 7777, rng, 2));
        if (!made) continue;
        LevelDoc doc = FromMade(fmt::format("Daily{}", number), "DailyChallenge", *made, seed + 500 + number);
        // A liar is pointed out again, as the daily challenge has no lesson of its own.
        if (made->puzzle.cast.liars)
            doc.intro =
                KeepTogether(Text{doc.Key("intro"), "Careful: someone here is a liar. A liar's clue is always false.",
                                  "Cuidado: aquí hay alguien que miente. Su pista siempre es falsa."});
        Rng extra(seed + number * 17);
        if (number % 4 == 0) AddReward(doc, extra);
        return doc;
    }
    throw std::runtime_error(fmt::format("could not make daily level {}", number));
}

LevelDoc StoryLevel(int number, uint64_t seed, bool xmas) {
    const Story& story = xmas ? kXmas[number - 1] : kStories[number - 1];
    Rng rng(seed * 89 + number + (xmas ? 1000 : 0));
    for (int tries = 0; tries < 20; ++tries) {
        Plan plan = Open(seed * 9000 + number * 13 + tries * 5555 + (xmas ? 77 : 0), rng, 2);
        const int reach = xmas ? kXmasReach : StoryReach(number);
        KeepToWhatIsTaught(plan, reach);
        auto made = Generate(plan);
        if (!made) continue;
        std::string name = fmt::format("{}{}", xmas ? "XmasStory" : "Story", number);
        LevelDoc doc = FromMade(name, "Story", *made, seed + (xmas ? 900 : 800) + number);
        doc.icon = story.icon;
        doc.title = Text{doc.Key("title"), story.titleEn, story.titleEs};
        Text intro{doc.Key("intro"), story.introEn, story.introEs};
        // A player who has only played the first level has not met the toggle.
        if (reach <= kToggleLevel && made->puzzle.cast.criminals) {
            const Text toggle = ToggleExplanation();
            intro.en += " " + toggle.en;
            intro.es += " " + toggle.es;
        }
        doc.intro = KeepTogether(intro);
        if (made->puzzle.cast.liars) {
            doc.intro->en += " Beware: one of them always lies.";
            doc.intro->es += " Cuidado: alguien siempre miente.";
        }
        Rng extra(seed + number * 19);
        AddReward(doc, extra);
        return doc;
    }
    throw std::runtime_error(fmt::format("could not make story level {}", number));
}

}  // namespace levelsmith
