#pragma once
// Checks a whole content folder: every level file, the orders and
// durations that name them, and the texts in both languages.
#include <string>
#include <vector>

#include "levelsmith/check.h"

namespace levelsmith {

struct ContentReport {
    std::vector<std::string> problems;
    int levels = 0;
    std::vector<int> hardestCounts = std::vector<int>(4, 0);  ///< levels whose hardest step combines 1, 2, 3 clues
    std::vector<int> kinds = std::vector<int>(kKindCount, 0);
    int clues = 0, cards = 0;
    std::vector<int> stepCounts = std::vector<int>(5, 0);  ///< steps combining 1, 2, 3, more clues
};

/// Reads a flat JSON object of texts; empty when the file is missing.
Texts ReadTexts(const std::string& path);

ContentReport CheckContent(const std::string& contentDir);

}  // namespace levelsmith
