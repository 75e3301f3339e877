// The hub's switches: the gameplay mode, sound and haptics, button feedback,
// and the debug clock offset.
#include "engine/app.h"
#include "engine/audio.h"
#include "engine/prefs.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/game_manager.h"
#include "hub/main_level/game_main_level_manager.h"
#include "menu/daily_challenge/game_daily_challenge_manager.h"
#include "menu/scout_case/game_scout_case_manager.h"
#include "sdk/haptics.h"
#include "services/balancy_manager.h"
#include "town/stories/game_story_manager.h"

namespace game {

// Records what is to be played next and applies the player's and the debug settings. A switch of
// gameplay stores the mode in the hub and hands the details to the manager that runs it. The sound
// and haptic setters apply a value, write it to the preferences and flush only on request. The
// debug values take effect only in debug mode.
void GameManager::SwitchGameplayToDailyChallenge(const DateTime& playDate) {
    _gameplayMode = GameplayMode::DailyChallenge;
    _dailyChallenge->SetPlayDate(playDate);
    // The win date is cleared so that one left from an earlier play does not carry over into this
    // one.
    _dailyChallenge->SetWinDate(std::nullopt);
}

void GameManager::SwitchGameplayToScoutCase(int chapter, int level) {
    _gameplayMode = GameplayMode::EscapeRoom;
    _scoutCases->SetPlayChapterAndNumber(chapter, level);
}

void GameManager::SwitchGameplayToStory(const std::string& storyId, GameplayMode mode) {
    _gameplayMode = mode;
    _story->SetPlayStoryId(storyId);
}

void GameManager::SetDebugSecondAdd(int seconds) {
    _debugSecondAdd = seconds;
    // The value passed on is DebugSecondAdd(), not seconds: outside debug mode 3600 is stored but
    // 0 is applied.
    DateTimeExtension::SetDebugSecondAdd(DebugSecondAdd());
}

int GameManager::DebugSecondAdd() const { return engine::app::IsDebug() ? _debugSecondAdd : 0; }

bool GameManager::IsEconomyV1() const {
    // The debug value has three states: 0 follows the back end's segment, a positive number forces
    // the answer true and a negative one false.
    if (engine::app::IsDebug() && _debugIsEconomyV1 != 0) return _debugIsEconomyV1 > 0;
    return _balancy->IsInSegment(BalancyManager::EconomyV1UnnyId);
}

bool GameManager::IsAnyLevelUseTimer() const {
    return _mainLevels->TimerMode() != GameplayTimerMode::None ||
           _dailyChallenge->TimerMode() != GameplayTimerMode::None;
}

bool GameManager::IsSoundEnabled() const { return !engine::audio::IsMuted(); }

void GameManager::SetSoundEnabled(bool value, bool saveNow) {
    engine::audio::SetMasterVolume(value ? 1.f : 0.f);
    // IsSoundEnabled reads the mute state and not the volume, so the two have to change together.
    engine::audio::SetMuted(!value);
    engine::prefs::SetInt(PrefKeyAudioToggle, value ? 1 : 0);
    // Without the flush the new value is only set in the preferences. StartUp uses this when it
    // puts back what it has just read.
    if (saveNow) engine::prefs::Flush();
}

bool GameManager::IsHapticEnabled() const { return _haptics->IsHapticEnabled(); }

void GameManager::SetHapticEnabled(bool value, bool saveNow) {
    _haptics->SetHapticEnabled(value);
    engine::prefs::SetInt(PrefKeyHapticToggle, value ? 1 : 0);
    if (saveNow) engine::prefs::Flush();
}

void GameManager::TriggerButtonFeedback() {
    _haptics->HapticLight();
    _audio->Play(AudioClipType::ButtonClick, true, 1);
}

void GameManager::TriggerButtonFeedbackNoAudio() { _haptics->HapticLight(); }

void GameManager::TriggerButtonFeedbackNoHaptic() { _audio->Play(AudioClipType::ButtonClick, true, 1); }

}  // namespace game
