#pragma once
// The escape room's rules on the hub: its chapters, whether the event runs and
// until when, the price and reward of a level, attempts, and the progress.
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/l10n_string.h"
#include "services/ads/coin_rv_pay_option.h"

namespace board {
struct LevelTemplate;
class LevelTemplateLibrary;
}  // namespace board
namespace sdk::backend {
class GameEvent;
}

namespace game {

class BalancyManager;
class GameMainLevelManager;
class ScoutCasePersonalData;

/// One chapter: its title, the picture pieces shown one per level, the crack
/// over them, and its level templates by name, in play order.
struct ScoutCaseChapter {
    L10NString ChapterTitleL10N;
    std::vector<engine::Sprite> FragmentSprites;
    engine::Sprite CrackSprite;
    std::vector<std::string> LevelPrefabs;
};

/// Reads the chapters and the free levels from content/escape/chapters.json.
struct ScoutCaseContent {
    std::vector<ScoutCaseChapter> Chapters;
    std::vector<std::string> FreeLevelPrefabs;
    static ScoutCaseContent Load();
};

class GameScoutCaseManager {
public:
    static constexpr const char* PrefKeyPopupShown = "PrefKey_EscapeRoomPopupShown";

    GameScoutCaseManager(BalancyManager& balancy, GameMainLevelManager& mainLevels,
                         board::LevelTemplateLibrary& library, ScoutCaseContent content = ScoutCaseContent::Load());

    std::vector<ScoutCaseChapter> Chapters;
    CoinRVPayOption PlayPayOption{true, 1, 50, true, 1};
    int PlayChapterNumber = 1, PlayLevelNumber = 1;

    int UnlockLevelNumber() const { return _unlockLevelNumber; }
    bool IsFeatureActive() const { return _isFeatureActive; }
    void SetUnlockLevelNumber(int v) { _unlockLevelNumber = v; }
    void SetIsFeatureActive(bool v) { _isFeatureActive = v; }
    /// A won case moved the chapter on; the escape-room screen shows it once.
    bool HasWonAndProgressed() const { return _hasWonAndProgressed; }
    void SetHasWonAndProgressed(bool v) { _hasWonAndProgressed = v; }
    void SetEscapeEventRef(const sdk::backend::GameEvent* event) { _escapeEventRef = event; }
    void SetWinCoinReward(int v) { _winCoinReward = v; }

    /// On, open at this level, the back end ready, and its event running. A
    /// build without chapters has no event.
    bool IsEventActive() const;
    DateTime GetEventEndDateTime() const;
    bool IsPopupShown() const;
    void SetIsPopupShown(bool shown);
    void SetPlayChapterAndNumber(int chapter, int level) {
        PlayChapterNumber = chapter;
        PlayLevelNumber = level;
    }
    int ChapterCount() const { return static_cast<int>(Chapters.size()); }
    /// The template of a level, chapter and level clamped into range; null without chapters.
    const board::LevelTemplate* GetLevelPrefab(int chapter, int level) const;
    CoinRVPayOption GetLevelPlayPayOption(int chapter, int level) const;
    std::vector<GameItem> GetLevelReward() const { return {GameItem(GameItemType::Coin, _winCoinReward)}; }
    /// The saved progress, clamped into the chapters (chapter count + 1: all finished).
    std::pair<int, int> GetProgressChapterAndLevelNumber() const;
    int GetAttemptCount(int chapter, int level) const;
    void AddAttemptCount(int chapter, int level);
    /// A play of this level was paid for and has not ended: it is played
    /// again without a price (`GetLevelPlayPayOption` is free) and counted once.
    bool IsPaidAttemptOpen(int chapter, int level) const;
    /// Records a paid play of the level as open, before its price is taken.
    void OpenPaidAttempt(int chapter, int level);
    /// The open paid play has ended (won, or failed for good).
    void EndPaidAttempt();
    /// At the start of a play: counts it, unless it resumes a paid play whose
    /// start was counted already.
    void CountPlayAttempt(int chapter, int level);
    /// After a win: moves the progress one level on, unless the level is a replay.
    bool CheckToDoProgress(int chapter, int level);
    void ResetProgress();
    int GetAnalyticLevelNumber(int chapter, int level) const;

    const board::LevelTemplate* GetPlayLevelPrefab() const {
        return GetLevelPrefab(PlayChapterNumber, PlayLevelNumber);
    }
    void AddPlayAttemptCount() { CountPlayAttempt(PlayChapterNumber, PlayLevelNumber); }
    int GetPlayAttemptCount() const { return GetAttemptCount(PlayChapterNumber, PlayLevelNumber); }
    int GetPlayAnalyticLevelNumber() const { return GetAnalyticLevelNumber(PlayChapterNumber, PlayLevelNumber); }
    bool CheckToDoProgress() { return CheckToDoProgress(PlayChapterNumber, PlayLevelNumber); }

private:
    int _unlockLevelNumber = 4;
    bool _isFeatureActive = false;
    ScoutCasePersonalData& Record() const;
    const ScoutCaseChapter& ChapterAt(int chapter) const;
    BalancyManager& _balancyManager;
    GameMainLevelManager& _mainLevelManager;
    board::LevelTemplateLibrary& _library;
    std::vector<std::string> _freeLevelPrefabs;
    int _winCoinReward = 0;
    bool _hasWonAndProgressed = false;
    const sdk::backend::GameEvent* _escapeEventRef = nullptr;
};

}  // namespace game
