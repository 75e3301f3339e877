#pragma once
// The texts that no single level owns: the stock clue lines of the template
// lists, the quest sentences, job and gender names and a few interface lines.
#include <string>
#include <vector>

#include "levelsmith/level_doc.h"

namespace levelsmith {

struct TemplateList {
    std::string field;  ///< the list's name in content/templates/clues.json
    std::vector<Text> lines;
};

std::vector<TemplateList> TemplateLists();

struct QuestRow {
    std::string name;
    std::string questType;
    int min, max;
    std::vector<Text> lines;
};
std::vector<QuestRow> QuestRows();

/// Job and gender names and interface lines the board and tutorials show.
std::vector<Text> InterfaceTexts();

}  // namespace levelsmith
