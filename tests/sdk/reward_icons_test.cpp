/*
 * Checks where a reward's icon comes from: the content's sets first, then icons registered at run
 * time, and an empty sprite for an unknown name.
 */
#include "sdk/reward_icons.h"

#include <gtest/gtest.h>

namespace {

class RewardIconsTest : public ::testing::Test {
protected:
    // The manager's state belongs to no object, so it is reset before and after a test; otherwise
    // registered icons would leak into the next one.
    void SetUp() override {
        sdk::RewardIconsManager::Reset();
        engine::assets::SetContentRoot(CASEBOOK_TEST_CONTENT);
        ASSERT_TRUE(engine::assets::BuildIndex());
    }
    void TearDown() override { sdk::RewardIconsManager::Reset(); }
};

TEST_F(RewardIconsTest, MainSetThenAdditionsThenRegisteredIcons) {
    using sdk::RewardIconsManager::GetRewardIcon;
    EXPECT_EQ(GetRewardIcon("Coin"), engine::Sprite::Named("emoji:🪙"));
    EXPECT_EQ(GetRewardIcon("chest"), engine::Sprite::Named("emoji:🎁"));
    EXPECT_TRUE(GetRewardIcon("Unheard").IsEmpty());
    sdk::RewardIconsManager::RegisterIcon("Unheard", engine::Sprite::Emoji("🎈"));
    sdk::RewardIconsManager::RegisterIcon("Coin", engine::Sprite::Emoji("💰"));
    EXPECT_EQ(GetRewardIcon("Unheard"), engine::Sprite::Emoji("🎈"));
    EXPECT_EQ(GetRewardIcon("Coin"), engine::Sprite::Named("emoji:🪙"));  // the sets come first
}

}  // namespace
