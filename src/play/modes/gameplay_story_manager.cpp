/*
 * Answers the controller's questions for story levels from the hub's story manager, and works out
 * what a win pays. On a win, the lives left are compared with the story's stored high score: a
 * better result pays the difference and becomes the new high score, while any other leaves the
 * reward empty and puts a message on the result view. Without a hub, the methods that need one
 * fall back to neutral values or do nothing.
 */
#include "play/modes/gameplay_story_manager.h"

#include <algorithm>
#include <cstdint>

#include "board/level.h"
#include "board/level_template.h"
#include "hub/foundation/l10n_string.h"
#include "hub/foundation/saturating.h"
#include "hub/game_manager.h"
#include "play/gameplay_view_manager.h"
#include "play/views/win_result_view.h"
#include "services/balancy_manager.h"
#include "town/stories/game_story_manager.h"

namespace play {

// Splits each item into equal whole shares per life and pays those above `best`; a win with full
// life also gets the rounding remainder. With 100 coins and 3 lives a share is 33: one life pays
// 33, then two lives pay (2 - 1) * 33 = 33, then three pay 100 - 33 * 2 = 34, which makes 100 in
// all. Equalling the best pays nothing.
std::optional<std::vector<game::GameItem>> StoryWinReward(std::vector<game::GameItem> reward, int maxLife, int life,
                                                          int best) {
    best = std::max(best, 0);  // a damaged record's negative best is no earlier win
    if (life <= best) return std::nullopt;
    for (game::GameItem& item : reward) {
        const int perLife = maxLife > 0 ? item.IntValue / maxLife : 0;
        // In 64 bits, held to int32: a damaged record may hold any best score.
        const int64_t value =
            life == maxLife ? int64_t{item.IntValue} - int64_t{perLife} * best : (int64_t{life} - best) * perLife;
        item.IntValue = game::SaturateInt32(value);
    }
    return reward;
}

int GameplayStoryManager::GetUpdatedLevelAttemptCount() {
    game::GameManager* hub = Hub();
    if (!hub) return 1;
    hub->StoryManager().AddPlayAttemptCount();
    return hub->StoryManager().GetPlayAttemptCount();
}

std::string GameplayStoryManager::GetLevelText() {
    board::LevelCard* level = CurrentLevel();
    return level ? level->LevelTitleL10N.LocalizedValue() : std::string();
}

std::string GameplayStoryManager::GetAnalyticLevelName() {
    game::GameManager* hub = Hub();
    if (!hub) return "0";
    const int index = hub->StoryManager().GetPlayStoryIndex();
    // The index counts from zero and the reported number from one, so index 0 gives "1"; a
    // negative index gives "0".
    return std::to_string(index < 0 ? 0 : index + 1);
}

game::CoinRVPayOption GameplayStoryManager::GetRevivePayOption() {
    game::GameManager* hub = Hub();
    return hub ? hub->StoryManager().RevivePayOption : GameplayManager::GetRevivePayOption();
}

bool GameplayStoryManager::IsLevelNoAdsOfferEligible() {
    game::GameManager* hub = Hub();
    return hub && hub->StoryManager().IsNoAdsOfferEligible();
}

void GameplayStoryManager::FinalizeLevelWinReward() {
    game::GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (!hub || !level) return;
    auto& stories = hub->StoryManager();
    const std::string id = stories.PlayStoryId();
    // Read before the new score is stored below, since the payment depends on the earlier best.
    const int best = stories.GetStoryHighScore(id);
    const std::vector<game::GameItem> base = stories.GetLevelReward();
    const int life = level->Life();
    auto& result = ViewManager().WinResult;
    if (auto reward = StoryWinReward(base, level->MaxLife(), life, best)) {
        level->SetWinReward(std::move(*reward));
        stories.SetStoryHighScore(id, life);
    } else {
        // With lives lost, a better win could still pay, so the text invites another try; at full
        // life nothing is left to earn.
        result.SetNoRewardText(
            life < level->MaxLife()
                ? game::L10NString("UI/story_result.get_more_rewards", "Make less mistakes to get more rewards")
                      .LocalizedValue()
                : game::L10NString("UI/story_result.all_completed", "All rewards have been collected")
                      .LocalizedValue());
        // Clears the level's reward, so that nothing set on it earlier is paid.
        level->SetWinReward({});
    }
    // Sums the story's full reward, not this win's share: a story that has coins keeps the
    // result's reward part even when this win pays none.
    int coins = 0;
    for (const game::GameItem& item : base)
        if (item.ItemType == game::GameItemType::Coin) coins += item.IntValue;
    if (coins <= 0) result.SetWithOrWithoutRewardActive(false);
}

void GameplayStoryManager::RecordGameplayWin() {
    if (game::GameManager* hub = Hub()) hub->StoryManager().MarkPlayStoryCompleted();
}

void GameplayStoryManager::HandleLevelFail() {
    if (game::GameManager* hub = Hub()) hub->GetBalancyManager().IncrementStoryFail();
}

}  // namespace play
