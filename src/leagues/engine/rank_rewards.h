#pragma once
// What a rank earns: a list of rewards, possibly shown as one closed box.
#include <memory>
#include <string>
#include <vector>

#include "sdk/tavo_game_interfaces.h"

namespace game::leagues {

/// A reward of the leaderboard package: an item name and an amount, with its icon.
struct LeaderboardReward : sdk::Reward {
    std::string sprite;
    LeaderboardReward() = default;
    LeaderboardReward(std::string rewardId, int rewardAmount, std::string icon = {})
        : sdk::Reward{std::move(rewardId), rewardAmount}, sprite(std::move(icon)) {}
};

using RewardList = std::vector<std::shared_ptr<LeaderboardReward>>;

/// The rewards of one rank, in display and granting order.
class RankRewards {
public:
    bool isBoxed = false;
    std::string boxSprite, openedBoxSprite;

    RankRewards() : _rewards(std::make_shared<RewardList>()) {}
    RewardList& Rewards() { return *_rewards; }
    const RewardList& Rewards() const { return *_rewards; }
    /// A copy sharing the very same reward list.
    RankRewards Clone() const { return *this; }
    /// A copy with its own list holding the same reward entries: adding to or
    /// removing from it leaves this record's list as it is.
    RankRewards Copy() const;

private:
    std::shared_ptr<RewardList> _rewards;
};

}  // namespace game::leagues
