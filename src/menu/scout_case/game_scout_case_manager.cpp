/*
 * Decides when the escape room is open, what a play costs and how far the player has come.
 * Chapters are loaded once from JSON and numbered from 1 by their place in the list, while
 * progress, attempts and the paid play live in one personal data record that is saved after
 * changes. A paid play is opened, counted at its first start, possibly resumed for free, and then
 * ended. A win moves the saved position on, and a chapter number one past the last means
 * everything is finished.
 */
#include "menu/scout_case/game_scout_case_manager.h"

#include <algorithm>

#include "board/level_template.h"
#include "engine/assets.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "hub/foundation/date_time_extension.h"
#include "hub/foundation/game_constants.h"
#include "hub/main_level/game_main_level_manager.h"
#include "liveops/balancy_service.h"
#include "menu/scout_case/scout_case_personal_data.h"
#include "sdk/liveops_backend.h"
#include "services/balancy_manager.h"

namespace game {

// Turns the JSON into chapters and a list of free levels. If the JSON cannot be read the result is
// empty, which later keeps the event inactive.
ScoutCaseContent ScoutCaseContent::Load() {
    ScoutCaseContent out;
    engine::Json json;
    if (!engine::assets::ReadJson("escape", "chapters", json)) return out;  // a build without escape rooms
    engine::Json chapters = json["chapters"];
    for (size_t i = 0; i < chapters.Size(); ++i) {
        engine::Json c = chapters[i];
        ScoutCaseChapter chapter;
        chapter.ChapterTitleL10N = L10NString(c["titleL10N"]["key"].AsString(), c["titleL10N"]["text"].AsString());
        for (size_t f = 0; f < c["fragmentSprites"].Size(); ++f)
            chapter.FragmentSprites.push_back(engine::Sprite::Named(c["fragmentSprites"][f].AsString()));
        chapter.CrackSprite = engine::Sprite::Named(c["crackSprite"].AsString());
        for (size_t l = 0; l < c["levels"].Size(); ++l) chapter.LevelPrefabs.push_back(c["levels"][l].AsString());
        // Lookups clamp a level between 1 and the chapter's level count, which needs at least one
        // level. Skipping a chapter moves the later ones up: if the second of three is empty, the
        // third becomes chapter 2. The log gives its number in the JSON.
        if (chapter.LevelPrefabs.empty()) {
            engine::log::Error("Escape room: chapter " + std::to_string(i + 1) + " has no levels; left out");
            continue;
        }
        out.Chapters.push_back(std::move(chapter));
    }
    for (size_t i = 0; i < json["freeLevels"].Size(); ++i)
        out.FreeLevelPrefabs.push_back(json["freeLevels"][i].AsString());
    return out;
}

GameScoutCaseManager::GameScoutCaseManager(BalancyManager& balancy, GameMainLevelManager& mainLevels,
                                           board::LevelTemplateLibrary& library, ScoutCaseContent content)
    : Chapters(std::move(content.Chapters)),
      _balancyManager(balancy),
      _mainLevelManager(mainLevels),
      _library(library),
      _freeLevelPrefabs(std::move(content.FreeLevelPrefabs)) {}

// Returns the live record, even from const methods. Whoever changes it has to call
// SavePersonalData afterwards.
ScoutCasePersonalData& GameScoutCaseManager::Record() const {
    return PersonalDataManager::Instance().GetPersonalData<ScoutCasePersonalData>();
}

// Every condition must hold, and the first that fails decides. The unlock level itself is enough:
// with 4 set, a player on level 4 gets in.
bool GameScoutCaseManager::IsEventActive() const {
    if (!_isFeatureActive || Chapters.empty()) return false;
    if (_mainLevelManager.LevelNumber() < _unlockLevelNumber) return false;
    BalancyService* service = _balancyManager.GetBalancyService();
    if (!service || !service->IsSmartObjectsReady()) return false;
    return _balancyManager.IsGameEventActive(_escapeEventRef);
}

// The end is worked out from the seconds left, added to the game's own clock. MinValue stands for
// no known end, when no event is set or the back end does not exist.
DateTime GameScoutCaseManager::GetEventEndDateTime() const {
    if (!_escapeEventRef || !sdk::backend::Exists()) return DateTime::MinValue();
    int64_t left = sdk::backend::Get().SecondsLeft(_escapeEventRef->unnyId);
    return DateTimeExtension::GetGameNow().AddSeconds(left);
}

// This flag is kept in the preferences, apart from the personal data record, so ResetProgress
// leaves it as it is.
bool GameScoutCaseManager::IsPopupShown() const { return engine::prefs::GetInt(PrefKeyPopupShown, 0) != 0; }

void GameScoutCaseManager::SetIsPopupShown(bool shown) {
    engine::prefs::SetInt(PrefKeyPopupShown, shown ? 1 : 0);
    engine::prefs::Flush();
}

// Takes a chapter number counted from 1 and clamps it into the list. Callers must make sure there
// is at least one chapter, since the clamp has no valid range otherwise.
const ScoutCaseChapter& GameScoutCaseManager::ChapterAt(int chapter) const {
    return Chapters[static_cast<size_t>(std::clamp(chapter, 1, ChapterCount()) - 1)];
}

const board::LevelTemplate* GameScoutCaseManager::GetLevelPrefab(int chapter, int level) const {
    if (Chapters.empty()) return nullptr;
    const ScoutCaseChapter& c = ChapterAt(chapter);
    int count = static_cast<int>(c.LevelPrefabs.size());
    return _library.Find(c.LevelPrefabs[static_cast<size_t>(std::clamp(level, 1, count) - 1)]);
}

// Works on a clone, so switching payments off for one level leaves the shared PlayPayOption as it
// was. With both coins and rewarded video off, the play is free.
CoinRVPayOption GameScoutCaseManager::GetLevelPlayPayOption(int chapter, int level) const {
    CoinRVPayOption option = PlayPayOption.NewClone();
    CoinRVPayOptionExtension::OverrideNewEconomy(option, GameConstants::RVPlayEscapeRoom);
    // A play already paid for and not ended is not sold again.
    if (IsPaidAttemptOpen(chapter, level)) {
        option.SetIsCoinActive(false);
        option.SetIsRVActive(false);
    } else if (const board::LevelTemplate* prefab = GetLevelPrefab(chapter, level)) {
        // Free levels are matched by template name, not by position, so a level stays free if it
        // moves to another chapter.
        if (std::find(_freeLevelPrefabs.begin(), _freeLevelPrefabs.end(), prefab->Name) != _freeLevelPrefabs.end()) {
            option.SetIsCoinActive(false);
            option.SetIsRVActive(false);
        }
    }
    return option;
}

// With three chapters, a saved chapter 9 becomes {4, 1}, meaning all finished. A saved level 12 in
// a chapter of five becomes level 5. Without chapters the result is {1, 1}.
std::pair<int, int> GameScoutCaseManager::GetProgressChapterAndLevelNumber() const {
    const ScoutCasePersonalData& record = Record();
    // A saved position outside the chapters (a damaged file, fewer chapters
    // than when it was saved) is clamped; one past the last means all finished.
    int chapter = std::clamp(record.ChapterNumber, 1, ChapterCount() + 1);
    if (chapter > ChapterCount()) return {chapter, 1};
    int levels = static_cast<int>(ChapterAt(chapter).LevelPrefabs.size());
    return {chapter, std::clamp(record.LevelNumber, 1, levels)};
}

int GameScoutCaseManager::GetAttemptCount(int chapter, int level) const {
    return Record().GetAttemptCount(chapter, level);
}

// Adds one whatever the state of a paid play; CountPlayAttempt is the variant that counts a paid
// play once.
void GameScoutCaseManager::AddAttemptCount(int chapter, int level) {
    ScoutCasePersonalData& record = Record();
    record.SetAttemptCount(chapter, level, record.GetAttemptCount(chapter, level) + 1);
    PersonalDataManager::Instance().SavePersonalData(record);
}

// Zero means no paid play is open, so it is ruled out before the comparison.
bool GameScoutCaseManager::IsPaidAttemptOpen(int chapter, int level) const {
    return Record().PaidAttempt > 0 &&
           Record().PaidAttempt == ScoutCasePersonalData::GetChapterLevelAttNumber(chapter, level);
}

// The record holds a single paid play, so opening one replaces any other. Clearing the counted
// flag lets its first start be counted.
void GameScoutCaseManager::OpenPaidAttempt(int chapter, int level) {
    ScoutCasePersonalData& record = Record();
    record.PaidAttempt = ScoutCasePersonalData::GetChapterLevelAttNumber(chapter, level);
    record.PaidAttemptCounted = false;
    PersonalDataManager::Instance().SavePersonalData(record);
}

void GameScoutCaseManager::EndPaidAttempt() {
    ScoutCasePersonalData& record = Record();
    // With nothing open there is nothing to change, so the save is skipped.
    if (record.PaidAttempt == 0) return;
    record.PaidAttempt = 0;
    record.PaidAttemptCounted = false;
    PersonalDataManager::Instance().SavePersonalData(record);
}

// A paid play adds one at its first start and nothing when resumed, until EndPaidAttempt closes
// it. An unpaid play adds one at each start.
void GameScoutCaseManager::CountPlayAttempt(int chapter, int level) {
    ScoutCasePersonalData& record = Record();
    const bool paid = IsPaidAttemptOpen(chapter, level);
    if (paid && record.PaidAttemptCounted) return;
    record.SetAttemptCount(chapter, level, record.GetAttemptCount(chapter, level) + 1);
    // Saved together with the new count, so a play resumed after a restart is still known as
    // counted.
    if (paid) record.PaidAttemptCounted = true;
    PersonalDataManager::Instance().SavePersonalData(record);
}

bool GameScoutCaseManager::CheckToDoProgress(int chapter, int level) {
    // The chapter indexes the list directly below, so a number outside it is refused here instead
    // of clamped.
    if (chapter <= 0 || chapter > ChapterCount()) return false;
    ScoutCasePersonalData& record = Record();
    // A saved position out of range (a damaged file, fewer chapters or levels
    // than when it was saved) is taken as the clamped one that was offered,
    // so a win there still moves the progress instead of counting as a replay.
    const auto [savedChapter, savedLevel] = GetProgressChapterAndLevelNumber();
    record.ChapterNumber = savedChapter;
    record.LevelNumber = savedLevel;
    if (record.CompareProgress(chapter, level) < 0) return false;
    // In a chapter of five levels, winning level 3 moves on by a level, while winning level 5
    // moves on by a chapter.
    if (level < static_cast<int>(Chapters[static_cast<size_t>(chapter - 1)].LevelPrefabs.size()))
        record.ProgressLevel();
    else
        record.ProgressChapter();
    PersonalDataManager::Instance().SavePersonalData(record);
    return true;
}

// Only the position goes back to the start; attempt counts and an open paid play stay in the
// record.
void GameScoutCaseManager::ResetProgress() {
    ScoutCasePersonalData& record = Record();
    record.ChapterNumber = 1;
    record.LevelNumber = 1;
    PersonalDataManager::Instance().SavePersonalData(record);
}

// Numbers levels in one run across chapters by adding the sizes of the earlier ones. With five
// levels in each of the first two chapters, chapter 3 level 2 gives 5 + 5 + 2 = 12. A chapter past
// the end adds up all chapters and reads none beyond the list.
int GameScoutCaseManager::GetAnalyticLevelNumber(int chapter, int level) const {
    int number = level;
    for (int c = 1; c < chapter && c <= ChapterCount(); ++c)
        number += static_cast<int>(Chapters[static_cast<size_t>(c - 1)].LevelPrefabs.size());
    return number;
}

}  // namespace game
