#include "play/addons/generate_level_quest_slot_addon.h"

#include "board/level_card.h"
#include "board/slot_quest.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "play/gameplay_manager.h"

namespace play {

void GenerateLevelQuestSlotAddon::OnLevelStarted(GameplayManager& gm, bool isProgressLoaded) {
    board::Level* level = gm.CurrentLevel();
    if (isProgressLoaded || !level) return;
    // Without a hub no giver is made, but the cards played still count.
    game::GameManager* hub = game::GameManager::Instance();
    board::GenerateLevelQuestGiver(*level, hub ? &hub->LevelQuestManager() : nullptr,
                                   hub ? hub->MainLevelManager().LevelNumber() : 0);
}

}  // namespace play
