#pragma once
// Pieces the level sets share: a made puzzle turned into a level file's
// contents, and the extras some levels carry.
#include <string>

#include "levelsmith/generator.h"
#include "levelsmith/level_doc.h"
#include "levelsmith/random.h"

namespace levelsmith {

/// A level document for a made puzzle, with portraits and no rewards yet.
LevelDoc FromMade(const std::string& name, const std::string& difficulty, const Made& made, uint64_t seed);
/// Marks one card without a clue of its own, closed at start and not the
/// last to open, as a quest giver; false when there is none.
bool AddQuest(LevelDoc& doc, Rng& rng, const Made& made);
/// Puts a few coins on one card that is closed at start.
void AddReward(LevelDoc& doc, Rng& rng);

}  // namespace levelsmith
