#pragma once
// Every level the game ships, made from one seed: the main sequence, the
// daily challenge, the town stories and the Christmas stories.
#include <cstdint>
#include <string>
#include <vector>

#include "levelsmith/candidates.h"
#include "levelsmith/level_doc.h"

namespace levelsmith {

struct Catalogue {
    std::vector<LevelDoc> main;   ///< Level1 .. Level200, in play order
    std::vector<LevelDoc> daily;  ///< Daily1 .. Daily62
    std::vector<LevelDoc> story;  ///< Story1 .. Story12
    std::vector<LevelDoc> xmas;   ///< XmasStory1 .. XmasStory3
};

/// Makes the whole catalogue; `count` limits how many main levels are made
/// (for quick runs), and `log` reports progress.
Catalogue MakeCatalogue(uint64_t seed, int mainCount = 200, bool log = false);

/// The hand-made first levels, which teach the game step by step.
LevelDoc TutorialLevel(int number);
inline constexpr int kTutorialLevels = 3;
/// The tutorial level that teaches the innocent/criminal toggle.
inline constexpr int kToggleLevel = 2;
/// What an intro tells of the toggle to a player who has not played that level.
Text ToggleExplanation();

/// Main level `number` (4 and up) made from `seed`.
LevelDoc MainLevel(int number, uint64_t seed);
/// The plan main level `number` is made from.
struct Plan;
Plan MainPlan(int number, uint64_t seed);
/// The main level on which a kind of clue first appears, and whose intro
/// explains it (1 to 3: the tutorial shows it, and its words say it all).
int FirstLevel(Kind kind);
/// The first main level whose board has gaps; its intro says that a gap
/// makes no edge or corner.
inline constexpr int kHoleLevel = 9;
/// The main level whose intro and ring explain liars.
inline constexpr int kLiarLevel = 16;
/// The earliest main level at which a player can play a Christmas story: the
/// home screen, and with it the calendar, shows once the first level is won,
/// and the calendar's days can all be claimed at once there (missed ones for
/// an advert, every one with a purchase).
inline constexpr int kXmasReach = 2;
/// The earliest main level at which a player can play town story `number`:
/// its stars bought with the hammers of main wins alone, at the best looks
/// on offer. A story uses only what the main levels before it explain.
int StoryReach(int number);
LevelDoc DailyLevel(int number, uint64_t seed);
LevelDoc StoryLevel(int number, uint64_t seed, bool xmas);

/// Seconds a level's timer gives.
int DurationFor(const LevelDoc& doc);

/// Writes levels, orders, durations and texts into a content folder.
void WriteCatalogue(const Catalogue& catalogue, const std::string& contentDir);

}  // namespace levelsmith
