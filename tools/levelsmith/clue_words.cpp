/*
 * Holds the job names and the small lookups behind the sentence builders: a card as a name
 * variable, and whether an area holds only women.
 */
#include "levelsmith/clue_words.h"

#include <fmt/format.h>

namespace levelsmith {

const JobWords& WordsFor(Job job) {
    // The Job value is the row index, so rows must keep the enum's order. Row 0 is blank, and
    // MakeCast draws job numbers from 1.
    static const JobWords kWords[kJobCount] = {
        {"", "", "", "", "", ""},
        {"police officer", "police officers", "policía", "policías", "policía", "policías"},
        {"firefighter", "firefighters", "bombero", "bomberos", "bombera", "bomberas"},
        {"chef", "chefs", "cocinero", "cocineros", "cocinera", "cocineras"},
        {"farmer", "farmers", "granjero", "granjeros", "granjera", "granjeras"},
        {"pilot", "pilots", "piloto", "pilotos", "piloto", "pilotos"},
        {"astronaut", "astronauts", "astronauta", "astronautas", "astronauta", "astronautas"},
        {"judge", "judges", "juez", "jueces", "jueza", "juezas"},
        {"scientist", "scientists", "científico", "científicos", "científica", "científicas"},
        {"artist", "artists", "artista", "artistas", "artista", "artistas"},
        {"singer", "singers", "cantante", "cantantes", "cantante", "cantantes"},
        {"student", "students", "estudiante", "estudiantes", "estudiante", "estudiantes"},
        {"mechanic", "mechanics", "mecánico", "mecánicos", "mecánica", "mecánicas"},
        {"detective", "detectives", "detective", "detectives", "detective", "detectives"},
    };
    return kWords[static_cast<int>(job)];
}

// Doubled braces print as literal ones, so the id S1-2 becomes {S1-2}.
std::string Words::Name(int cell) const { return fmt::format("{{{}}}", board.Id(cell)); }

// An empty area gives false, so the wording falls back to the masculine.
bool Words::AllFemale(const Area& area) const {
    Mask m = area.Cells(board, cast);
    return m && (m & cast.GenderMask(board, Gender::Female)) == m;
}

}  // namespace levelsmith
