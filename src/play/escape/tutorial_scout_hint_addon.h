#pragma once
// A level add-on of escape-room tutorials: the hint button is off during
// chosen steps of the level's board tutorial.
#include <string>
#include <vector>

#include "board/level_addon.h"

namespace play {

/// Switches the hint button off while a step named in `DisableHintStepNames`
/// runs, and back on when any step finishes.
class TutorialScout2HintAddon : public board::BaseLevelAddon {
public:
    TutorialScout2HintAddon() : BaseLevelAddon("TutorialScout2HintAddon") {}
    void OnGameplayAndLevelCreated(GameplayManager* controller, board::Level& level) override;
    std::vector<std::string> DisableHintStepNames;
};

}  // namespace play
