#pragma once
// Plain English and Spanish for a clue's logical form. Cards are written as
// the game's clue variables ({S1-2} shows that card's person name), so the
// texts hold whatever names the level draws.
#include <optional>
#include <string>

#include "levelsmith/clue.h"

namespace levelsmith {

enum class Lang { En, Es };

/// The clue's text, or nothing for a form that has no plain wording.
std::optional<std::string> Render(const Board& board, const Cast& cast, const Clue& clue, Lang lang);

/// The length the text takes on a card once each name variable shows a
/// name of `nameLength` letters.
int ShownLength(const std::string& text, int nameLength = 5);

}  // namespace levelsmith
