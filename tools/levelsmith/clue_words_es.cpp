// Spanish wording. "criminal" and "inocente" do not change with gender;
// job names and "todos/ninguno" agree with the people counted (feminine
// only when all of them are women).
#include <fmt/format.h>

#include "levelsmith/clue_words.h"

namespace levelsmith {

namespace {

// Both words change with number, unlike the English adjectives. As with Noun in English, callers
// pass 2 where the plural is wanted but no count is shown.
std::string Adj(bool innocents, int k) {
    if (innocents) return k == 1 ? "inocente" : "inocentes";
    return k == 1 ? "criminal" : "criminales";
}
// Needed where people are the subject, as in EsGroup. The "Hay" sentences in EsPlace keep one verb
// form for any count.
const char* Ser(int k) { return k == 1 ? "es" : "son"; }

std::string Where(const Words& w, const Area& a) {
    switch (a.kind) {
        case Area::Row:
            return fmt::format("en la fila {}", a.index + 1);
        case Area::Col:
            // The cast makes fmt print a letter; 'A' + index alone is an int and would come out as
            // a number.
            return fmt::format("en la columna {}", static_cast<char>('A' + a.index));
        case Area::Corners:
            return "en las esquinas";
        case Area::Edge:
            return "en el borde";
        case Area::Above:
            return fmt::format("encima de {}", w.Name(a.a));
        case Area::Below:
            return fmt::format("debajo de {}", w.Name(a.a));
        case Area::Left:
            return fmt::format("a la izquierda de {}", w.Name(a.a));
        case Area::Right:
            return fmt::format("a la derecha de {}", w.Name(a.a));
        case Area::Between:
            return fmt::format("entre {} y {}", w.Name(a.a), w.Name(a.b));
        // Sentence sends EsPlace only kinds with a phrase above, and EsCompare asks only for rows,
        // so the empty string stays out of the text.
        default:
            return "";
    }
}

// Capital is for a quantity that opens the sentence, as in EsGroup; after "tiene" or "Hay" it is
// lower case. "At most 2" becomes "Como mucho 2" or "como mucho 2".
std::string Quantity(const Clue& c, bool capital) {
    switch (c.rel) {
        case Rel::AtLeast:
            return fmt::format("{} menos {}", capital ? "Al" : "al", c.k);
        case Rel::AtMost:
            return fmt::format("{} mucho {}", capital ? "Como" : "como", c.k);
        default:  // "justo" says "exactly" in half the space
            return fmt::format("{} {}", capital ? "Justo" : "justo", c.k);
    }
}

}  // namespace

// As in EnCell, k is the number of criminals on this one card, 1 or 0.
std::string Words::EsCell() const {
    return fmt::format("{}{}", Name(clue.first.a), clue.k == 1 ? " es criminal" : " es inocente");
}

std::string Words::EsPair() const {
    std::string x = Name(clue.first.a), y = Name(clue.first.b);
    if (clue.rel == Rel::Even) return fmt::format("{} y {} son los dos criminales o los dos inocentes", x, y);
    // "Una" needs both cards to be women; a man and a woman together give "uno".
    const char* one = AllFemale(clue.first) ? "una" : "uno";
    // Has to precede the tests on k: this clue carries k == 1 and would otherwise be worded as
    // "Exactamente".
    if (clue.rel == Rel::AtLeast) return fmt::format("Al menos {} de {} y {} es criminal", one, x, y);
    // "Tanto ... como" joins the two names without a word that changes with gender, so no check of
    // the cast is needed.
    if (clue.k == 0) return fmt::format("Tanto {} como {} son inocentes", x, y);
    if (clue.k == 2) return fmt::format("Tanto {} como {} son criminales", x, y);
    return fmt::format("Exactamente {} de {} y {} es criminal", one, x, y);
}

std::string Words::EsNeighbours() const {
    std::string x = Name(clue.first.a);
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("{} tiene un número {} de vecinos {}", x, clue.rel == Rel::Odd ? "impar" : "par",
                               Adj(clue.innocents, 2));
        case Rel::Eq:
            if (k == 0) return fmt::format("{} no tiene vecinos {}", x, Adj(clue.innocents, 2));
            if (k == n && n >= 2) return fmt::format("Todos los vecinos de {} son {}", x, Adj(clue.innocents, 2));
            [[fallthrough]];
        default:
            // Noun and adjective must get the same k: "al menos 1 vecino inocente", but "al menos
            // 2 vecinos inocentes".
            return fmt::format("{} tiene {} {} {}", x, Quantity(clue, false), k == 1 ? "vecino" : "vecinos",
                               Adj(clue.innocents, k));
    }
}

// One flag, fem, picks the noun and the words agreeing with it, so they cannot drift apart. For a
// job it depends on who holds it on this board; for men or women it follows from the area itself.
std::string Words::EsGroup() const {
    const Area& f = clue.first;
    bool fem;
    std::string one, many;
    if (f.kind == Area::Jobs) {
        // One man among the holders is enough for the masculine: two women and a man who are
        // judges are "jueces", three women are "juezas".
        fem = AllFemale(f);
        const JobWords& jw = WordsFor(f.job);
        one = fem ? jw.esFem : jw.es;
        many = fem ? jw.esFemPlural : jw.esPlural;
    } else {
        fem = f.gender == Gender::Female;
        one = fem ? "mujer" : "hombre";
        many = fem ? "mujeres" : "hombres";
    }
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("Hay un número {} de {} {}", clue.rel == Rel::Odd ? "impar" : "par", many,
                               Adj(clue.innocents, 2));
        case Rel::Eq:
            // "Ninguna" and "Ningún" take the singular, so noun, verb and adjective are all
            // singular here: "Ninguna jueza es criminal".
            if (k == 0) return fmt::format("{} {} es {}", fem ? "Ninguna" : "Ningún", one, Adj(clue.innocents, 1));
            // Tested before the general k == n, which is also true for two people and would give
            // "Todas las" instead of "Las dos".
            if (k == n && n == 2)
                return fmt::format("{} {} son {}", fem ? "Las dos" : "Los dos", many, Adj(clue.innocents, 2));
            if (k == n)
                return fmt::format("{} {} son {}", fem ? "Todas las" : "Todos los", many, Adj(clue.innocents, 2));
            [[fallthrough]];
        default:
            // For example "Al menos 2 jueces son inocentes", or "Justo 1 mujer es criminal" when k
            // is 1.
            return fmt::format("{} {} {} {}", Quantity(clue, true), k == 1 ? one : many, Ser(k),
                               Adj(clue.innocents, k));
    }
}

// No noun for the people appears here. The adjective stands in for it, as in "Hay un número par de
// criminales en la fila 1".
std::string Words::EsPlace() const {
    std::string where = Where(*this, clue.first);
    int k = clue.k;
    switch (clue.rel) {
        case Rel::Odd:
        case Rel::Even:
            return fmt::format("Hay un número {} de {} {}", clue.rel == Rel::Odd ? "impar" : "par",
                               Adj(clue.innocents, 2), where);
        case Rel::Eq:
            if (k == 0) return fmt::format("No hay {} {}", Adj(clue.innocents, 2), where);
            // AllFemale looks at everyone in the area, not just those counted. That fits only
            // because k == n makes the two the same people.
            if (k == n && n == 2)
                return fmt::format("{} que están {} son {}", AllFemale(clue.first) ? "Las dos" : "Los dos", where,
                                   Adj(clue.innocents, 2));
            // The n > 2 test leaves a place with one card to the last case: "Hay justo 1 criminal
            // en la fila 2".
            if (k == n && n > 2)
                return fmt::format("{} que están {} son {}", AllFemale(clue.first) ? "Todas las" : "Todos los", where,
                                   Adj(clue.innocents, 2));
            [[fallthrough]];
        default:
            return fmt::format("Hay {} {} {}", Quantity(clue, false), Adj(clue.innocents, k), where);
    }
}

// Each case pairs "más" with "que" and "tantos" with "como"; both halves hang on the same flag and
// must change together.
std::string Words::EsCompare() const {
    const Area& f = clue.first;
    const Area& s = *clue.second;
    bool more = clue.rel == Rel::More;
    std::string adj = Adj(clue.innocents, 2);
    switch (f.kind) {
        case Area::Neighbours:
            return fmt::format("{} tiene {} vecinos {} {} {}", Name(f.a), more ? "más" : "tantos", adj,
                               more ? "que" : "como", Name(s.a));
        case Area::Sex: {
            bool fem = f.gender == Gender::Female;
            const char* x = fem ? "mujeres" : "hombres";
            // The second group is taken to be the other gender without reading s. This holds
            // because Comparable refuses an area compared with itself.
            const char* y = fem ? "hombres" : "mujeres";
            // The two relations need different word orders: "Son criminales más hombres que
            // mujeres", but "Hay tantos hombres como mujeres criminales".
            if (more) return fmt::format("Son {} más {} que {}", adj, x, y);
            // "Tantas" agrees with the first group named, so it follows fem.
            return fmt::format("Hay {} {} como {} {}", fem ? "tantas" : "tantos", x, y, adj);
        }
        // The card is named once, since Comparable only accepts the two sides of one card: "Más
        // criminales encima de {S1-2} que debajo".
        case Area::Above:
            return fmt::format("{} {} encima de {} {} debajo", more ? "Más" : "Tantos", adj, Name(f.a),
                               more ? "que" : "como");
        case Area::Left:
            return fmt::format("{} {} a la izquierda de {} {} a la derecha", more ? "Más" : "Tantos", adj, Name(f.a),
                               more ? "que" : "como");
        // "En la" still refers to "columna", so the second column needs only its letter: "que en
        // la C".
        case Area::Col:
            return fmt::format("{} {} en la columna {} {} en la {}", more ? "Más" : "Tantos", adj,
                               static_cast<char>('A' + f.index), more ? "que" : "como",
                               static_cast<char>('A' + s.index));
        // Handles rows, with the full phrase on both sides: "Tantos inocentes en la fila 1 como en
        // la fila 3".
        default:
            return fmt::format("{} {} {} {} {}", more ? "Más" : "Tantos", adj, Where(*this, f), more ? "que" : "como",
                               Where(*this, s));
    }
}

}  // namespace levelsmith
