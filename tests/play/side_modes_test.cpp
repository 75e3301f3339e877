// The levels opened from the menu (the day's level, a story level, an escape
// room) answer alike where the main levels differ, and name their offers
// under their own prefix, as the offer configuration knows them.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_fixture.h"
#include "hub/foundation/date_time_extension.h"

namespace {

using game::GameItemType;
using game::GameplayMode;

class SideModesTest : public gameplaytest::GameplayTest {
protected:
    // The mode is chosen on the hub before the gameplay scene is loaded, and the game is stepped a
    // little before the controller is looked up. The reference points into the current scene, so
    // the test fetches a new one for each case.
    play::GameplayManager& Open(GameplayMode mode) {
        switch (mode) {
            case GameplayMode::DailyChallenge:
                hub->SwitchGameplayToDailyChallenge(game::DateTimeExtension::GetGameNow());
                break;
            case GameplayMode::EscapeRoom:
                hub->SwitchGameplayToScoutCase(1, 1);
                break;
            // Both story modes come through here with the same story id; only the mode passed
            // along tells them apart.
            default:
                hub->SwitchGameplayToStory("story_1", mode);
        }
        engine::scenes::Load(game::GameConstants::SceneNameGameplay);
        Seconds(0.1f);
        auto* controller = dynamic_cast<play::GameplayManager*>(engine::scenes::Current()->Find("GameplayManager"));
        EXPECT_TRUE(controller);
        return *controller;
    }
};

TEST_F(SideModesTest, EndInTheMenuWithoutRetryOrEnergyAndPlaceOffersUnderTheirPrefix) {
    struct Case {
        GameplayMode mode;
        // Expected placements for a revive, a hint and a time freeze. The escape room row repeats
        // its hint placement, so asking there for a time freeze must give "escape_buy_hint" and no
        // name of its own.
        const char *revive, *hint, *freeze;
    } cases[] = {
        {GameplayMode::DailyChallenge, "dc_fail", "dc_buy_hint", "dc_buy_time_freeze"},
        {GameplayMode::Story, "story_fail", "story_buy_hint", "story_buy_time_freeze"},
        {GameplayMode::StoryXmas, "story_fail", "story_buy_hint", "story_buy_time_freeze"},
        // An escape room sells hints only.
        {GameplayMode::EscapeRoom, "escape_fail", "escape_buy_hint", "escape_buy_hint"},
    };
    for (const Case& c : cases) {
        play::GameplayManager& controller = Open(c.mode);
        // The number goes into the messages of the yes/no checks, whose failure would otherwise
        // not tell which row was running.
        const std::string mode = std::to_string(static_cast<int>(c.mode));
        // The Story and StoryXmas rows expect the same answers everywhere else, so this is the one
        // check that would notice if one had been opened as the other.
        EXPECT_EQ(controller.Mode(), c.mode);
        EXPECT_TRUE(controller.CanGoToMenu()) << mode;
        EXPECT_FALSE(controller.CanRetry()) << mode;
        EXPECT_FALSE(controller.IsUseEnergy()) << mode;
        EXPECT_FALSE(controller.CanShowStoreReview()) << mode;
        EXPECT_FALSE(controller.OpenMoreSlotsOnRetry()) << mode;
        EXPECT_TRUE(controller.IsLevelIntAdEligible()) << mode;
        EXPECT_EQ(controller.GetReviveBannerOfferPlacement(), c.revive);
        EXPECT_EQ(controller.GetBuyBoosterBannerOfferPlacement(GameItemType::Hint), c.hint);
        EXPECT_EQ(controller.GetBuyBoosterBannerOfferPlacement(GameItemType::TimeFreeze), c.freeze);
    }
}

}  // namespace
