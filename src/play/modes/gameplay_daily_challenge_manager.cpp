/*
 * Answers the controller's questions for the daily challenge, mostly by asking the hub's daily
 * challenge manager, which supplies the play date, attempts, reward, timer mode and revive option.
 * Where the hub is needed but null, a method gives a neutral value or the base class's answer, or
 * does nothing. The win reward is built in two steps: the day's reward is set on the level, then
 * the combo's coins are appended, so the second step must follow the first or its coins are
 * overwritten.
 */
#include "play/modes/gameplay_daily_challenge_manager.h"

#include <algorithm>

#include "board/level_card.h"
#include "engine/log.h"
#include "engine/text.h"
#include "hub/foundation/l10n_string.h"
#include "hub/game_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "services/balancy_manager.h"

namespace play {

int GameplayDailyChallengeManager::GetUpdatedLevelAttemptCount() {
    game::GameManager* hub = Hub();
    if (!hub) return 1;
    auto& daily = hub->DailyChallengeManager();
    if (!daily.PlayDate()) {
        engine::log::Error("Play attempt not found because play date is null!");
        return 1;
    }
    // Added before it is read, so the number returned takes in the attempt now starting. Each call
    // adds one more, so call this once per attempt.
    daily.AddPlayAttempt(*daily.PlayDate());
    return daily.GetPlayAttempt(*daily.PlayDate());
}

std::string GameplayDailyChallengeManager::GetLevelText() {
    return game::L10NString("LevelInfo/DChallenge/daily_challenge.title", "Daily Challenge").LocalizedValue();
}

std::string GameplayDailyChallengeManager::GetAnalyticLevelName() {
    game::GameManager* hub = Hub();
    // The play date must be set before the level number is asked for; "0" is reported without one.
    if (!hub || !hub->DailyChallengeManager().PlayDate()) return "0";
    return std::to_string(hub->DailyChallengeManager().GetAnalyticLevelNumber());
}

void GameplayDailyChallengeManager::SetLevelWinReward(board::Level& level) {
    if (game::GameManager* hub = Hub()) level.SetWinReward(hub->DailyChallengeManager().GetLevelReward());
}

game::CoinRVPayOption GameplayDailyChallengeManager::GetRevivePayOption() {
    game::GameManager* hub = Hub();
    return hub ? hub->DailyChallengeManager().RevivePayOption : GameplayManager::GetRevivePayOption();
}

bool GameplayDailyChallengeManager::IsLevelNoAdsOfferEligible() {
    game::GameManager* hub = Hub();
    return hub && hub->DailyChallengeManager().IsNoAdsOfferEligible();
}

std::pair<bool, float> GameplayDailyChallengeManager::GetLevelTimerModeData(board::Level& level) {
    game::GameManager* hub = Hub();
    if (!hub) return {false, 0.f};
    auto& daily = hub->DailyChallengeManager();
    if (daily.TimerMode() == game::GameplayTimerMode::None) return {false, 0.f};
    // The duration is looked up by the level's name, and only once the timer mode is known not to
    // be None.
    return {true, daily.DurationManager.GetDuration(level.GetName())};
}

std::string GameplayDailyChallengeManager::GetTimerOfferTitle() {
    return engine::text::ToUpper(game::L10NString("UI/daily_challenge.title", "Daily Challenge").LocalizedValue());
}

void GameplayDailyChallengeManager::FinalizeLevelWinReward() {
    board::LevelCard* level = CurrentLevel();
    if (!level || !Combo().IsFeatureEnabled() || Combo().TotalComboCoinReward <= 0) return;
    // Works on a copy and adds the coins as an entry of their own, not merged with one already
    // there; a second call would append them again.
    std::vector<game::GameItem> reward = level->WinReward();
    reward.emplace_back(game::GameItemType::PiggyBankCoin, Combo().TotalComboCoinReward);
    level->SetWinReward(std::move(reward));
}

void GameplayDailyChallengeManager::RecordGameplayWin() {
    if (game::GameManager* hub = Hub()) hub->DailyChallengeManager().SetWinDate();
}

void GameplayDailyChallengeManager::HandleLevelFail() {
    if (game::GameManager* hub = Hub()) hub->GetBalancyManager().IncrementDailyChallengeFail();
}

}  // namespace play
