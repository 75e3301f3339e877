#pragma once
// Where a text shown on a card may not break: the generated texts carry
// no-break spaces (U+00A0) there, which the game's wrapper honours.
#include <string>

#include "levelsmith/clue_text.h"
#include "levelsmith/level_doc.h"

namespace levelsmith {

/// `text` with no-break spaces in place of the spaces where a line end
/// reads badly: between a row or column and its number or letter, between
/// a number and its unit, inside a fixed phrase ("at least", "al menos"),
/// and after an article or a short word that cannot end a line ("a", "the",
/// "la", "y"), and before a last word of three letters or fewer. Variables
/// such as {S1-2} count as words.
std::string KeepTogether(const std::string& text, Lang lang);
/// Both languages of a text, kept together.
Text KeepTogether(Text text);

}  // namespace levelsmith
