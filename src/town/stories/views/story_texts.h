#pragma once
// A story's title and icon, read from its level.
#include <string>

#include "town/stories/story_data.h"

namespace game::story_texts {

/// The level's localised title; the story id when the level cannot be read.
std::string Title(const StoryData& story);
/// The level's icon (a content picture name); a book when it has none.
std::string Icon(const StoryData& story);

}  // namespace game::story_texts
