#pragma once
// The sentence builders behind Render, one set per language. Render has
// already checked that the form makes sense (counts in range, comparable
// areas); these only choose words.
#include <string>

#include "levelsmith/clue.h"

namespace levelsmith {

struct Words {
    const Board& board;
    const Cast& cast;
    const Clue& clue;
    int n;  ///< cards in the first area

    std::string Name(int cell) const;
    /// Whether everyone in the area is a woman (Spanish agrees with that).
    bool AllFemale(const Area& area) const;

    std::string EnCell() const;
    std::string EnPair() const;
    std::string EnNeighbours() const;
    std::string EnGroup() const;
    std::string EnPlace() const;
    std::string EnCompare() const;

    std::string EsCell() const;
    std::string EsPair() const;
    std::string EsNeighbours() const;
    std::string EsGroup() const;
    std::string EsPlace() const;
    std::string EsCompare() const;
};

/// Job names: English singular and plural, Spanish masculine and feminine.
struct JobWords {
    const char* en;
    const char* enPlural;
    const char* es;
    const char* esPlural;
    const char* esFem;
    const char* esFemPlural;
};
const JobWords& WordsFor(Job job);

}  // namespace levelsmith
