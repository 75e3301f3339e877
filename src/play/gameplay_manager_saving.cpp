// Saving, resuming, the retry opening, starting a level over and leaving a
// level before its end.
#include <fmt/format.h>

#include "board/level_card.h"
#include "board/views/level_addons.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/loading_views.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "hub/retry/retry_level_data.h"
#include "play/gameplay_manager.h"
#include "play/gameplay_view_manager.h"
#include "services/analytics/analytic_manager.h"

namespace play {

using game::GameManager;

// Keeps a level's progress across pauses and decides how a level is started again or left.
// Progress is written when the application pauses or the level is abandoned, and StartLevel reads
// it back; a final fail deletes it and leaves a retry record instead, from which the attempt count
// and the extra opened cards are derived. The restarting methods meet in
// AnimateLoadingThenStartLevel.
void GameplayManager::OnApplicationPause(bool paused) {
    if (paused) CheckToSaveLevelProgress();
}

void GameplayManager::CheckToSaveLevelProgress() {
    board::LevelCard* level = CurrentLevel();
    // The fail flag matters here: a pause during the interstitial after a fail would otherwise
    // write back the record that fail has just deleted.
    if (_isLevelFailShown || !level || level->IsWin() || !IsLevelProgressSavable()) return;
    engine::prefs::SetString(GetSaveLevelProgressPrefKey(), level->GetLevelProgressString());
    engine::prefs::Flush();
}

std::string GameplayManager::GetSaveLevelProgress() {
    return engine::prefs::GetString(GetSaveLevelProgressPrefKey(), "");
}

void GameplayManager::ClearSaveLevelProgress() {
    engine::prefs::DeleteKey(GetSaveLevelProgressPrefKey());
    engine::prefs::Flush();
}

bool GameplayManager::IsLevelProgressSavable() {
    board::LevelCard* level = CurrentLevel();
    if (!level || level->FindAddon<board::TutorialCardLevelAddon>()) return false;
    return level->IsProgressSavable();
}

int GameplayManager::GetUpdatedLevelAttemptCount() {
    const game::RetryLevelData retry = game::RetryLevelData::NewFromPref();
    board::LevelCard* level = CurrentLevel();
    if (retry.IsEmpty() || !level) return 1;
    // The count goes on only for the same level: a record with 2 attempts gives 3, while a record
    // of another level gives 1.
    return retry.LevelName == level->GetName() ? retry.AttemptCount + 1 : 1;
}

bool GameplayManager::OpenMoreSlotsOnRetry() {
    GameManager* hub = Hub();
    board::LevelCard* level = CurrentLevel();
    if (!hub || !hub->MainLevelManager().IsOpenMoreOnRetry() || !level ||
        level->Difficulty == game::LevelDifficulty::EasyStory || _levelAttemptCount < 2)
        return false;
    const game::RetryLevelData retry = game::RetryLevelData::NewFromPref();
    if (retry.IsEmpty() || retry.LevelName != level->GetName()) return false;
    // One card opens for each earlier attempt, as far as the record has ids: attempt 3 opens 2
    // cards, or 1 if only one id is stored.
    const int n =
        std::min<int>(std::max(0, _levelAttemptCount - 1), static_cast<int>(retry.ShuffledClosedSlotIds.size()));
    for (int i = 0; i < n; ++i)
        if (board::Slot* s = level->GetSlot(retry.ShuffledClosedSlotIds[i])) s->SetStateOnly(board::SlotState::Opened);
    return true;
}

engine::Tween GameplayManager::ResetThenStartLevel() {
    ResetGameplayData();
    return AnimateLoadingThenStartLevel();
}

engine::Tween GameplayManager::IncrementLevelNumberThenRestartLevel(int increment) {
    ResetGameplayData();
    // The number moves before the loading sequence, because StartLevel reads it from the hub.
    if (GameManager* hub = Hub()) hub->MainLevelManager().AddLevelNumber(increment);
    return AnimateLoadingThenStartLevel();
}

// Unlike the two methods above, this keeps the spent items and the start time, so they run on
// across attempts.
engine::Tween GameplayManager::RetryLevel() { return AnimateLoadingThenStartLevel(); }

engine::Tween GameplayManager::AnimateLoadingThenStartLevel() {
    // A restart asked for twice drops the first sequence, so the level is not started by both.
    _restarting.Kill();
    auto seq = engine::Sequence(*this);
    seq.Append(_views.FullLoadingView.AnimateShow());
    seq.AppendCallback([this] { StartLevel(); });
    return _restarting = seq;
}

void GameplayManager::AbandonLevel() {
    if (_isLevelAbandoned) return;
    // A level whose ending has begun (the deciding move has been judged) ends
    // through that ending alone.
    if (_isLevelEnding) return;
    engine::log::Crash("Try abandon level");
    _isLevelAbandoned = true;
    _isLevelEnding = true;
    // A revive offer still to come stays behind with the level.
    _reviveDelay.Kill();
    // Unlike a fail, leaving keeps the progress for a later return.
    CheckToSaveLevelProgress();
    GameManager* hub = Hub();
    engine::Ref<GameplayManager> self(*this);
    if (hub && IsLevelIntAdEligible() &&
        hub->TryShowInterstitial(
            "back_to_menu",
            [self] {
                if (auto* me = self.Get()) me->EndLevel();
            },
            MissionPayload()))
        return;
    EndLevel();
}

}  // namespace play
