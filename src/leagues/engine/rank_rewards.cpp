/*
 * Copies the list of pointers, not the rewards, so edits to a shared entry show in both records.
 */
#include "leagues/engine/rank_rewards.h"

namespace game::leagues {

RankRewards RankRewards::Copy() const {
    RankRewards copy = *this;
    copy._rewards = std::make_shared<RewardList>(*_rewards);
    return copy;
}

}  // namespace game::leagues
