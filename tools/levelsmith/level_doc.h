#pragma once
// A level as the game reads it: one JSON file in content/levels/ whose cards
// carry card data texts, with each clue's logical form in its "note".
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levelsmith/solver.h"

namespace levelsmith {

/// A localised text: its key and the English and Spanish words.
struct Text {
    std::string key;
    std::string en;
    std::string es;
};

struct LevelDoc {
    std::string name;
    std::string difficulty = "Normal";  ///< a LevelDifficulty member name
    Puzzle puzzle;
    std::optional<Text> title;
    std::optional<Text> intro;
    std::string icon;
    std::vector<std::string> portraits;  ///< portrait configuration by cell
    std::vector<int> rewardCoins;        ///< by cell; 0 for none
    Mask quests = 0;                     ///< quest givers
    std::string addonsJson = "[]";       ///< the "levelAddons" array
    std::vector<Text> extraTexts;        ///< texts the add-ons show
    bool keepCountDefault = true;        ///< leave "isShowCriminalCount" out when it is true

    /// "Levels/level12.s1_2"
    std::string ClueKey(int cell) const;
    std::string Key(const std::string& what) const;  ///< "Levels/level12.<what>"
};

/// The snake case the game uses in keys: "Level12" gives "level12", "S1-2" "s1_2".
std::string SnakeCase(const std::string& name);

/// The English and Spanish clue of a card, or nothing for a card without one.
std::optional<Text> ClueText(const LevelDoc& doc, int cell);

/// Gives each card a portrait that shows its gender and job.
void ChoosePortraits(LevelDoc& doc, uint64_t seed);

std::string WriteLevel(const LevelDoc& doc);

/// Every text a level shows: clues, title, intro and add-on texts.
std::vector<Text> LevelTexts(const LevelDoc& doc);

/// A level file read back, as far as the checks need it.
struct ReadCard {
    std::string id;
    std::map<std::string, std::string> data;
    std::string portrait;
};
struct ReadStep {
    std::string name;
    std::vector<std::string> targets;
};
struct ReadLevel {
    std::string name;
    std::string difficulty;
    bool showCount = true;
    std::vector<ReadCard> cards;
    std::optional<Text> title, intro;  ///< keys and English texts only
    std::vector<std::string> addonTypes;
    std::vector<std::string> addonTextKeys;
    std::vector<ReadStep> steps;           ///< of the tutorial add-on
    std::vector<std::string> toggleSteps;  ///< steps the toggle spotlight waits for
    std::vector<std::string> spotTargets;  ///< what spotlights point at
    std::string error;                     ///< set when the file could not be read at all
};
ReadLevel ParseLevel(const std::string& json);

/// Parses one card data text as the game does: "key: value" lines.
std::map<std::string, std::string> ParseCardData(const std::string& text);

}  // namespace levelsmith
