#pragma once
// The add-on that hands a fresh level a card quest: once enough cards have been
// played since the last one, one suitable closed card becomes a quest giver.
#include "play/addons/gameplay_addons.h"

namespace play {

/// Runs the quest-giver generator (board/slot_quest.h) when a level starts
/// fresh; a restored level keeps the givers its record names and gets no other.
class GenerateLevelQuestSlotAddon : public BaseGameplayAddon {
public:
    GenerateLevelQuestSlotAddon() : BaseGameplayAddon("GenerateLevelQuestSlotAddon") {}
    void OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) override;
};

}  // namespace play
