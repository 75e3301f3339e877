#pragma once
// Reward icons by name (an item kind's name such as "Coin", or any reward
// name of the publisher's packages). The icon sets are content:
// content/icons/reward_icons.json holds a "main" object of name -> picture
// and an "additions" array of such objects, looked at in order.
#include <string>

#include "engine/assets.h"

namespace sdk::RewardIconsManager {

/// The main set's icon, else the first addition set's that has one, else one
/// registered at run time; an empty sprite when none has it. Sets load on first use.
engine::Sprite GetRewardIcon(const std::string& rewardName);
/// Registers an icon made at run time (looked at after the sets).
void RegisterIcon(const std::string& rewardName, engine::Sprite icon);
/// Forgets the sets and the registered icons (tests).
void Reset();

}  // namespace sdk::RewardIconsManager
