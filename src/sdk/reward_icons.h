#pragma once
// Reward icons by name, for the publisher packages' reward effects.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace sdk::RewardIconsManager {

/// The main set's icon for a reward name (an item kind such as "Coin"), else
/// the first additional set that has one, else one registered at run time;
/// an empty sprite when none does.
engine::Sprite GetRewardIcon(std::string_view rewardName);
/// A further set, searched after the main one in the order added.
void AddIconSet(std::vector<std::pair<std::string, engine::Sprite>> icons);
void RegisterIcon(std::string rewardName, engine::Sprite icon);
void Reset();

}  // namespace sdk::RewardIconsManager
