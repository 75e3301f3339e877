/*
 * Builds the stock texts as pairs of English and Spanish lines, each under a key made from a group
 * path and a number or name. TemplateLists and QuestRows number their lines by position and pass
 * both languages through KeepTogether, while InterfaceTexts uses its strings as written. The three
 * functions share no state and build new vectors on each call, so they can be called in any order.
 * Placeholders in braces stay in the texts, to be filled in later.
 */
#include "levelsmith/stock_texts.h"

#include <fmt/format.h>

#include "levelsmith/keep_together.h"

namespace levelsmith {

namespace {

// Makes the keys from the prefix and the position, counting from 1: the second line under
// "criminal" becomes Templates/criminal_2. Adding a line at the end therefore leaves the existing
// keys alone, while inserting, removing or reordering lines moves later texts to other keys. Two
// lists must not share a prefix, or their keys would collide. Only the key pattern is a format
// string for fmt; the lines are plain arguments, so a placeholder such as {SLOT} needs no escaping
// here. An empty list gives an empty result.
std::vector<Text> Lines(const std::string& prefix, std::vector<std::pair<const char*, const char*>> lines) {
    std::vector<Text> out;
    for (size_t i = 0; i < lines.size(); ++i)
        out.push_back(Text{fmt::format("Templates/{}_{}", prefix, i + 1), KeepTogether(lines[i].first, Lang::En),
                           KeepTogether(lines[i].second, Lang::Es)});
    return out;
}

}  // namespace

// Each entry pairs a list's field name with its lines. The prefix given to Lines is separate from
// that name and only shapes the keys: midInnocentCorrectTemplateL10Ns holds
// Templates/innocent_correct_1 and onwards. Lists may differ in length, since the numbering
// follows whatever each one holds. In the two witness lists that accuse or clear somebody, every
// line carries {SLOT} in both languages, and a new line there needs it too. Their Spanish wording
// has no adjective or participle that must agree with the gender of whoever fills the slot, as in
// "{SLOT} es la honradez en persona".
std::vector<TemplateList> TemplateLists() {
    // Stock lines show on board cards that have no clue of their own, so
    // none of them says anything about another card.
    return {
        {"criminalTemplateL10Ns",
         Lines("criminal", {{"Fine, it was me. Happy now?", "Vale, fui yo. ¿Ya estás feliz?"},
                            {"I want my lawyer.", "Quiero a mi abogado."},
                            {"You'll never prove... oh.", "Nunca podrás demostrar... vaya."},
                            {"I was only borrowing it. Forever.", "Solo lo tomé prestado. Para siempre."},
                            {"Curses! Caught by a card.", "¡Maldición! Me atrapó una carta."},
                            {"It seemed like a good idea at the time.", "En su momento parecía buena idea."},
                            {"I'd have got away with it, too.", "Y me habría salido con la mía."}})},
        {"lastInnocentTemplateL10Ns",
         Lines("last_innocent", {{"Case closed. Can I go home now?", "Caso cerrado. ¿Puedo irme a casa?"},
                                 {"Last one, and innocent!", "¡La última carta, y es inocente!"},
                                 {"I knew you'd get to me eventually.", "Sabía que al final llegarías a mí."},
                                 {"Innocent, and ready for dinner.", "Inocente, y con ganas de cenar."},
                                 {"Saved the best for last.", "Lo mejor, para el final."},
                                 {"Nothing to see here. Truly.", "Aquí no hay nada que ver. De verdad."}})},
        {"midInnocentCorrectTemplateL10Ns",
         Lines("innocent_correct",
               {{"Told you I was innocent.", "Ya te dije que era inocente."},
                {"Thanks for believing me.", "Gracias por creerme."},
                {"I was home watering my cactus.", "Estaba en casa regando mi cactus."},
                {"My conscience is squeaky clean.", "Tengo la conciencia tranquila."},
                {"I only ever steal glances.", "Yo solo robo miradas."},
                {"Phew. That was close.", "Uf. Por poco."},
                {"My cat is my alibi. She vouches for me.", "Mi gata es mi coartada. Responde por mí."}})},
        {"midInnocentWrongTemplateL10Ns",
         Lines("innocent_wrong", {{"Me? A criminal? How rude.", "¿Yo, criminal? Qué falta de respeto."},
                                  {"I'll be filing a complaint.", "Pienso poner una queja."},
                                  {"Wrong! I was at choir practice.", "¡Error! Estaba en el ensayo del coro."},
                                  {"You owe me an apology.", "Me debes una disculpa."},
                                  {"Jail? I don't even jaywalk.", "¿Cárcel? Si ni cruzo en rojo."},
                                  {"Look again, detective.", "Mira otra vez, detective."}})},
        {"witnessOfferTempateL10Ns",
         Lines("witness_offer", {{"I saw something. Want to hear it?", "Vi algo. ¿Quieres oírlo?"},
                                 {"Psst. I know a thing or two.", "Psst. Yo sé un par de cosas."},
                                 {"For a small fee, I talk.", "Por un módico precio, hablo."},
                                 {"I wasn't snooping. I was observing.", "No estaba cotilleando. Estaba observando."},
                                 {"Ask me. I never forget a face.", "Pregúntame. Nunca olvido una cara."},
                                 {"My memory is sharp, and for sale.", "Tengo buena memoria, y está en venta."}})},
        {"witnessCriminalTemplateL10Ns",
         Lines("witness_criminal", {{"I saw {SLOT} running off with it!", "¡Vi a {SLOT} huir con ello!"},
                                    {"{SLOT} looked very guilty to me.", "{SLOT} me pareció muy culpable."},
                                    {"Keep an eye on {SLOT}.", "No pierdas de vista a {SLOT}."},
                                    {"{SLOT} had sticky fingers today.", "{SLOT} tenía hoy la mano muy larga."},
                                    {"I'd lock up {SLOT}, if I were you.", "Yo encerraría a {SLOT}, si fuera tú."},
                                    {"{SLOT} was up to no good.", "{SLOT} andaba tramando algo."}})},
        {"witnessInnocentTemplateL10Ns",
         Lines("witness_innocent", {{"{SLOT} was with me all night.", "{SLOT} estuvo conmigo toda la noche."},
                                    {"{SLOT} wouldn't hurt a fly.", "{SLOT} no haría daño a una mosca."},
                                    {"I can vouch for {SLOT}.", "Respondo por {SLOT}."},
                                    {"{SLOT} is as honest as they come.", "{SLOT} es la honradez en persona."},
                                    {"{SLOT} was busy baking bread.", "{SLOT} estaba en la panadería, haciendo pan."},
                                    {"Trust {SLOT}. I do.", "Confía en {SLOT}. Yo lo hago."}})},
        {"questSuccessTemplateL10Ns",
         Lines("quest_success", {{"Well done! Here's your reward.", "¡Bien hecho! Aquí tienes tu premio."},
                                 {"Task complete. You're quick!", "Tarea cumplida. ¡Qué rapidez!"},
                                 {"Now that's detective work.", "Eso sí es trabajo de detective."},
                                 {"A deal's a deal. Enjoy!", "Lo prometido es deuda. ¡Disfrútalo!"},
                                 {"Impressive. Most impressive.", "Impresionante. Muy impresionante."},
                                 {"You did it! I owe you one.", "¡Lo lograste! Te debo una."}})},
        {"questFailTemplateL10Ns",
         Lines("quest_fail", {{"Too slow! Maybe next time.", "¡Te faltó tiempo! Otra vez será."},
                              {"Time's up. The deal is off.", "Se acabó el tiempo. No hay trato."},
                              {"Never mind. I'll ask someone else.", "No pasa nada. Se lo pediré a otra persona."},
                              {"Close, but no reward.", "Casi, pero sin premio."},
                              {"The clock wins this round.", "Esta ronda la gana el reloj."},
                              {"Oh well. Back to detecting.", "En fin. A seguir investigando."}})},
        {"scoutCriminalNameL10Ns", Lines("scout_criminal", {{"Shadow", "Sombra"},
                                                            {"Nobody", "Don Nadie"},
                                                            {"The Fox", "El Zorro"},
                                                            {"Madame X", "Madame X"},
                                                            {"Ghost", "Fantasma"},
                                                            {"Sly Sid", "El Pillo"}})},
    };
}

// Each row gives its name, quest type, smallest and largest target, and sentences, in the field
// order of QuestRow. The name is written twice, once for the row and once for the keys, so a
// renamed row needs both changed to stay in step. Every sentence carries {TARGET} and {DURATION}
// in both languages. The nouns are fixed plurals, so a minimum of 1 would give "Catch 1
// criminals"; raising a minimum, as the "cards" row does with 3, does no harm to the grammar.
std::vector<QuestRow> QuestRows() {
    // Works as Lines does but puts the keys under Quests/, so the second sentence of "criminals"
    // is Quests/criminals_2. A row with a single sentence is numbered as well: "men" has just
    // Quests/men_1. Here too the order of the sentences decides their keys, and fmt does not read
    // the placeholders inside them.
    auto lines = [](const std::string& name, std::vector<std::pair<const char*, const char*>> l) {
        std::vector<Text> out;
        for (size_t i = 0; i < l.size(); ++i)
            out.push_back(Text{fmt::format("Quests/{}_{}", name, i + 1), KeepTogether(l[i].first, Lang::En),
                               KeepTogether(l[i].second, Lang::Es)});
        return out;
    };
    // Every target starts at 2, so the plural always reads right.
    return {
        {"criminals", "OpenXCriminal", 2, 3,
         lines("criminals",
               {{"Catch {TARGET} criminals within {DURATION} s!", "¡Atrapa a {TARGET} criminales en {DURATION} s!"},
                {"Quick! Lock up {TARGET} criminals in {DURATION} s.",
                 "¡Rápido! Encierra a {TARGET} criminales en {DURATION} s."}})},
        {"innocents", "OpenXInnocent", 2, 4,
         lines("innocents",
               {{"Clear {TARGET} innocents within {DURATION} s!", "¡Libera a {TARGET} inocentes en {DURATION} s!"},
                {"Find {TARGET} honest people in {DURATION} s.",
                 "Encuentra a {TARGET} personas honradas en {DURATION} s."}})},
        {"men", "OpenXMale", 2, 3,
         lines("men", {{"Open {TARGET} men's cards within {DURATION} s.",
                        "Abre {TARGET} cartas de hombres en {DURATION} s."}})},
        {"women", "OpenXFemale", 2, 3,
         lines("women", {{"Open {TARGET} women's cards within {DURATION} s.",
                          "Abre {TARGET} cartas de mujeres en {DURATION} s."}})},
        {"cards", "OpenXCards", 3, 5,
         lines("cards",
               {{"Open {TARGET} cards right within {DURATION} s!", "¡Acierta {TARGET} cartas en {DURATION} s!"},
                {"Beat the clock: {TARGET} correct cards in {DURATION} s.",
                 "Gánale al reloj: {TARGET} cartas acertadas en {DURATION} s."}})},
    };
}

// Lists the few texts with hand-written keys first, then adds one text per job in table order.
// Nothing here goes through KeepTogether, so the strings keep their spaces exactly as typed.
std::vector<Text> InterfaceTexts() {
    // These keys are complete as written, with no number added. The {0} in the tutorial line is a
    // placeholder that has to stay in both languages.
    std::vector<Text> out = {
        {"UI/tutorial.life_mistake", "Don't make {0} mistakes or you'll fail the level!",
         "¡No cometas {0} errores o no superarás el nivel!"},
        {"UI/general.none", "None", "Ninguno"},
        {"PersonInfo/gender.male", "Male", "Hombre"},
        {"PersonInfo/gender.female", "Female", "Mujer"},
    };
    // The columns are the end of the key, the English name and the Spanish name. The first must be
    // unique, since two rows with the same one would produce the same key. A row needs all three
    // strings: the language fills a missing one with a null pointer, which the loop below would
    // pass on as text. Many Spanish names give the trade instead of the person, such as "Cocina"
    // for the chef or "Enfermería" for the nurse, and so suit a man or a woman; waiter and
    // waitress have a row each.
    const char* jobs[][3] = {
        {"army", "Army", "Ejército"},
        {"astronaut", "Astronaut", "Astronauta"},
        {"chef", "Chef", "Cocina"},
        {"doctor", "Doctor", "Medicina"},
        {"engineer", "Engineer", "Ingeniería"},
        {"firefighter", "Firefighter", "Bomberos"},
        {"nurse", "Nurse", "Enfermería"},
        {"police", "Police", "Policía"},
        {"farmer", "Farmer", "Granja"},
        {"barber", "Barber", "Barbería"},
        {"sailor", "Sailor", "Marinería"},
        {"bartender", "Bartender", "Coctelería"},
        {"magician", "Magician", "Magia"},
        {"maid", "Maid", "Limpieza"},
        {"waitress", "Waitress", "Camarera"},
        {"waiter", "Waiter", "Camarero"},
        {"athlete", "Athlete", "Deporte"},
        {"bellboy", "Bellboy", "Botones"},
        {"clown", "Clown", "Payaso"},
        {"hacker", "Hacker", "Hacker"},
        {"judge", "Judge", "Justicia"},
        {"monk", "Monk", "Monje"},
        {"nun", "Nun", "Monja"},
        {"pilot", "Pilot", "Piloto"},
        {"priest", "Priest", "Sacerdote"},
        {"scientist", "Scientist", "Ciencia"},
        {"flight_attendant", "Flight attendant", "Tripulación de cabina"},
        {"butler", "Butler", "Mayordomo"},
        {"prisoner", "Prisoner", "Preso"},
        {"pirate", "Pirate", "Pirata"},
        {"artist", "Artist", "Arte"},
        {"cust_service", "Customer service", "Atención al cliente"},
        {"detective", "Detective", "Detective"},
        {"driver", "Driver", "Conducción"},
        {"janitor", "Janitor", "Conserjería"},
        {"journalist", "Journalist", "Periodismo"},
        {"mechanic", "Mechanic", "Mecánica"},
        {"postman", "Postman", "Correos"},
        {"singer", "Singer", "Canto"},
        {"student", "Student", "Estudiante"},
    };
    // The first column goes into the key unchanged, underscores included: "flight_attendant"
    // becomes PersonInfo/occupation.flight_attendant. Changing a displayed name leaves its key as
    // it was.
    for (auto& j : jobs) out.push_back(Text{fmt::format("PersonInfo/occupation.{}", j[0]), j[1], j[2]});
    return out;
}

}  // namespace levelsmith
