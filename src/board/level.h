#pragma once
// The model of one level in play: its cards, lives, completion, progress,
// clearing of settled cards, timer values, witness counters, win reward,
// add-ons and running card quests. `LevelCard` adds the content repositories.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_types.h"
#include "board/l10n.h"
#include "board/slot.h"
#include "engine/json.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"

namespace play {
class GameplayManager;
}

namespace board {

class BaseLevelAddon;
class BaseSlotQuest;
class LevelPlayScreen;
class GameplayLevelQuestManager;

/// Makes a card: the level's card template. The level-play controller may
/// replace it (tall cards, the views) before the level is initialised.
using SlotFactory = std::function<std::unique_ptr<Slot>()>;

/// A level. Callbacks report after the change they name; the level may be
/// changed from inside them. Lives, win and loss follow the level's rules:
/// won when no card is closed (or, under the criminals-found rule, when every
/// criminal is open; an escape-room level also by its open win card), lost
/// when not won and no life is left.
class Level : public engine::Node {
public:
    static constexpr const char* PrefKeySaveLevelName = "level";
    static constexpr const char* PrefKeySaveOpenedSlots = "opened_slots";
    static constexpr const char* PrefKeySlotCorrectRewards = "correward_slots";
    static constexpr const char* PrefKeySaveLife = "life";
    static constexpr const char* PrefKeySaveTimerDuration = "timer_duration";
    static constexpr const char* PrefKeySaveTimerTick = "timer_tick";

    explicit Level(std::string name = {});
    ~Level() override;

    // ---- virtual operations -------------------------------------------------
    virtual void Initialize();
    /// Board size and centre offset in world units (a world unit is 100 canvas px).
    virtual engine::Vec2 GetLevelSize() const { return GetLevelOnlySize(); }
    virtual engine::Vec2 GetLevelCenterPos() const { return GetLevelOnlyCenterPos(); }
    virtual SlotState InternalPrepareOpenSlot(Slot& slot, SlotOpenType type, bool isCorrect);
    virtual void InternalHandleSlotQuestCompleted(BaseSlotQuest&, std::optional<bool>) {}
    virtual std::string FormatClueText(const std::string& text, const std::string& prefix,
                                       const std::string& suffix) const;
    /// The clearable cards (except `excluded`) go to Cleared together.
    virtual std::pair<engine::Tween, std::vector<Slot*>> AnimateClearSlots(Slot* excluded);
    virtual void OnLevelCompleted() {}
    virtual std::vector<std::pair<std::string, std::string>> GetSlotFocusedLabel(Slot&) const { return {}; }
    /// Lines of "level_snake.card_snake<TAB>default text" for translators.
    virtual std::string GetLevelRawtexts() const;
    virtual void SetupSlots();
    virtual void InternalLoadLevelProgress(const engine::Json& record);
    virtual bool IsProgressSavable() const;
    virtual std::string GetLevelProgressString() const;
    /// Whether every field of a record has the type it must have.
    virtual bool IsProgressRecordReadable(const engine::Json& record) const;

    // ---- set-up --------------------------------------------------------------
    void SetSlotPrefab(SlotFactory factory) {
        _slotPrefab = std::move(factory);
        _slotDistance.reset();
    }
    /// Makes a card from the card template as a child of the level.
    Slot& MakeSlot();
    /// Adopts a card made elsewhere as the next card of the list.
    Slot& AddSlot(std::unique_ptr<Slot> slot);
    /// Space between neighbouring cards, in canvas pixels: small, so that the
    /// board fills the screen's width and its texts stay large.
    static constexpr engine::Vec2 DefaultSlotGap{16, 16};
    void SetSlotGap(engine::Vec2 gap) {
        _slotGap = gap;
        _slotDistance.reset();
    }
    engine::Vec2 SlotDistance() const;
    void SetSlotsDataString(std::string text) { _slotsDataString = std::move(text); }
    std::vector<std::string> GetSlotsDataString() const;
    /// Authoring: gives each non-Empty card its block of the level-wide text.
    void FillSlotsData();
    Cell HighestCell() const { return {_maxRow, _maxColumn}; }

    // ---- answers ---------------------------------------------------------------
    /// The cards an answer value names, in order, each once, none Empty.
    /// Unreadable patterns are logged with `context` and left out; ranges are
    /// cut to the board, so a huge range costs nothing.
    std::vector<Slot*> GetAnswerSlots(const std::string& answer, int highestRow, int highestColumn,
                                      std::string_view context = {}) const;
    /// Rows and columns of one pattern; nothing when it cannot be read.
    static std::optional<std::pair<std::vector<int>, std::vector<int>>> GetRowColIndexes(const std::string& pattern,
                                                                                         int highestRow,
                                                                                         int highestColumn);
    /// Indexes of one part, within 0..highestIndex; -1 for a part without
    /// digits (it matches no cell); nothing when a range cannot be read.
    static std::optional<std::vector<int>> GetRowColIndexes(std::string_view part, int highestIndex);

    // ---- lives -------------------------------------------------------------------
    int AddLife(int delta);
    int SetLife(int value);
    int GetUsedChanceCount() const;
    int MaxLife() const { return _maxLife; }
    int Life() const { return _life; }
    /// The lives a level starts with unless its template sets its own: the
    /// value set here, else the hub's level life (tuning), else 3.
    void SetDefaultLife(int lives) { _defaultLife = lives; }
    int DefaultLife() const;
    void SetTemplateMaxLife(int lives) { _templateMaxLife = lives; }

    // ---- outcome -------------------------------------------------------------------
    bool CheckWin() const;
    bool CheckLose() const;
    bool IsWin() const { return CompleteStatus == game::LevelCompleteStatus::Win; }
    bool IsEnded() const;
    void CompleteLevel(bool isWin);
    void ResetCompletion() { CompleteStatus = game::LevelCompleteStatus::None; }
    bool IsAllSlotOpened() const;
    void SetIsWinWhenCriminalsFound(bool v) { _isWinWhenCriminalsFound = v; }
    bool IsWinWhenCriminalsFound() const { return _isWinWhenCriminalsFound; }

    // ---- progress --------------------------------------------------------------------
    int GetCurrProgressCount() const;
    int GetMaxProgressCount() const;
    float GetProgressPct() const;
    /// Restores a record into a freshly initialised level; false leaves it fresh
    /// (or as far as it got) and, given `reason`, says why there.
    bool TryLoadLevelProgress(const std::string& text, std::string* reason = nullptr);

    // ---- clearing and queries -----------------------------------------------------------
    std::vector<Slot*> GetClearableSlots() const;
    std::vector<Slot*> GetClearableInnocentSlots() const;
    std::vector<Slot*> GetSlots() const;  ///< every card in list order
    std::vector<Slot*> GetCriminalSlots() const;
    std::vector<Slot*> GetClosedCriminalSlots() const;
    std::vector<Slot*> GetOpenedSlots() const;
    std::vector<Slot*> GetClosedSlots() const;
    std::vector<Slot*> GetNonEmptySlots() const;
    std::vector<Slot*> GetSlotsWithState(SlotState state) const;
    std::vector<Slot*> GetScoutNumberedSlots(const std::vector<int>& numbers) const;
    Slot* GetSlot(std::string_view id) const;
    Slot* GetSlot(Cell cell) const;
    bool IsLastClosedSlot(const Slot& slot) const;
    /// The cards of the 3 by 3 block around `slot` (Empty ones included), the card itself left out.
    std::vector<Slot*> GetNeighborSlots(const Slot& slot) const;
    /// The non-Empty cards by how far the clues lead to them: tier 0 holds the open cards,
    /// each next tier the cards first named by the answer lists of the tier before (lists
    /// naming every card are not followed), and one last tier the cards never reached.
    std::vector<std::vector<Slot*>> GetTieredSlots() const;
    /// World units: the first card's size / 100, or zero.
    engine::Vec2 GetSlotSize() const;
    engine::Vec2 GetLevelOnlySize() const;
    engine::Vec2 GetLevelOnlyCenterPos() const;

    // ---- opening ----------------------------------------------------------------------------
    /// Prepares the card's clue, tells the add-ons, and returns the state to go to.
    SlotState PrepareOpenSlot(Slot& slot, SlotOpenType type, bool isCorrect);

    // ---- timer -----------------------------------------------------------------------------
    float TimerDuration() const { return _timerDuration; }
    float TimerTick() const { return _timerTick; }
    bool IsUseTimer() const { return _timerDuration > 0.01f; }
    float TimerTickPct() const;
    void SetTimerData(float seconds) { _timerDuration = _timerTick = _levelTimerSeconds = seconds; }
    /// The level's time has grown past what it was given (time bought at its start).
    bool IsTimerExtended() const { return _timerDuration > _levelTimerSeconds + 0.01f; }
    void SetTimerDuration(float s) { _timerDuration = s; }
    void SetTimerTick(float s) { _timerTick = s; }
    void AddTimerDuration(float s) { _timerDuration += s; }
    void AddTimerTick(float s) { _timerTick += s; }

    // ---- witnesses ---------------------------------------------------------------------------
    /// Witnesses the board may still show; below 0 until the level play sets it.
    int WitnessLimitCount() const { return _witnessLimitCount; }
    void SetWitnessLimitCount(int n) { _witnessLimitCount = n; }
    void AddWitnessShown(int n);
    void SetWitnessShown(int n);
    int WitnessShownCount() const { return _witnessShownCount; }
    bool CanShowMoreWitness() const;

    // ---- rewards -------------------------------------------------------------------------------
    const std::vector<game::GameItem>& WinReward() const { return _winReward; }
    void SetWinReward(std::vector<game::GameItem> items) { _winReward = std::move(items); }
    void AddWinReward(const game::GameItem& item);
    std::vector<game::GameItem> GetClaimedCorrectRewards() const;

    // ---- animations ------------------------------------------------------------------------------
    engine::Tween AnimateHighlightCriminals();
    void StartSlotsWinAnimation();
    void DebugOpenAllSlots();
    void DestroyLevel() { Destroy(); }

    // ---- add-ons (forwarded in list order) -------------------------------------------------------
    BaseLevelAddon& AddAddon(std::unique_ptr<BaseLevelAddon> addon);
    std::vector<BaseLevelAddon*> GetAddons() const;
    template <class T>
    T* FindAddon() const {
        for (auto* a : GetAddons())
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }
    template <class T>
    void RemoveAddon() {
        for (auto* a : GetAddons())
            if (dynamic_cast<T*>(a)) RemoveAddonNow(*a);
    }
    /// The level-play screen the add-ons act on (set by level play before `InitializeAddon`).
    void SetPlayScreen(LevelPlayScreen* screen) { _playScreen = screen; }
    LevelPlayScreen* GetPlayScreen() const { return _playScreen; }
    void InitializeAddon(play::GameplayManager* controller);
    void OnLevelIntroStart(bool isProgressLoaded);
    void OnLevelIntroEnd(bool isProgressLoaded);
    bool CanSelectSlot(Slot& slot);
    void OnSlotOpenStart(Slot& slot);
    void OnSlotOpenEnd(Slot& slot, SlotOpenType type, bool isCorrect);
    bool CanSwitchToggle(bool isOpenMode);
    void OnOpenModeSwitched(bool isOpenMode);
    void OnFocusSlotViewStart(Slot& slot);
    void OnFocusSlotViewHidden(Slot& slot);

    // ---- card quests -------------------------------------------------------------------------------
    void SetGPLevelQuestManager(GameplayLevelQuestManager* manager);
    GameplayLevelQuestManager* GetGPLevelQuestManager() const;
    void RegisterSlotQuest(BaseSlotQuest& quest);
    void HandleSlotQuestCompleted(BaseSlotQuest& quest, std::optional<bool> outcome);
    void SetPauseAllRunningQuests(bool paused);
    void EndAllRunningQuests();
    std::vector<BaseSlotQuest*> RunningQuests() const;
    /// After an opening: when the one closed card left is a quest giver it can
    /// no longer hand out a quest, so it is unmarked. True when that happened
    /// (level play reports the aborted quest).
    bool UnmarkLastClosedQuestGiver();

    // ---- editor data ----------------------------------------------------------------------------------
    std::string LevelIcon;
    L10NString LevelTitleL10N;
    game::LevelCompleteStatus CompleteStatus = game::LevelCompleteStatus::None;
    L10NString IntroL10NString;
    bool IsShowCriminalCount = true;
    game::LevelDifficulty Difficulty = game::LevelDifficulty::Normal;
    L10NString InnocentToggleL10N, CriminalToggleL10N;
    std::string InnocentToggleSprite, CriminalToggleSprite;
    engine::Color InnocentOverrideBGTint{0, 0, 0, 0}, CriminalOverrideBGTint{0, 0, 0, 0};
    int InitOpenedSlotCount = 0;

    engine::Signal<int> LifeChangedCallback;
    engine::Signal<> TimerTickCallback, TimerTickEndCallback;
    engine::Signal<int> WitnessShownCountChangedCallback;
    engine::Signal<Slot&, SlotOpenType, bool> SlotOpenEndCallback;
    engine::Signal<bool> CompletedCallback;
    engine::Signal<BaseSlotQuest&> SlotQuestStartedCallback;
    engine::Signal<BaseSlotQuest&, std::optional<bool>> SlotQuestCompletedCallback;

protected:
    /// The level's own progress record fields, as an object.
    engine::Json GetBaseProgressJSON() const;
    std::vector<engine::Ref<Slot>> _slots;
    std::string _slotsDataString;
    int _maxRow = 0, _maxColumn = 0;
    /// The step between cards, measured once from the card template.
    mutable std::optional<engine::Vec2> _slotDistance;
    /// Row-major card of each cell after set-up, for fast look-ups by cell.
    std::vector<engine::Ref<Slot>> _cellIndex;

private:
    int _witnessLimitCount = -1;
    float _timerDuration = 0;
    float _timerTick = 0;
    std::vector<game::GameItem> _winReward;
    void RemoveAddonNow(BaseLevelAddon& addon);

    SlotFactory _slotPrefab;
    LevelPlayScreen* _playScreen = nullptr;
    engine::Vec2 _slotGap = DefaultSlotGap;
    int _maxLife = 3;
    int _life = -1;
    std::optional<int> _defaultLife;
    int _templateMaxLife = 0;
    int _witnessShownCount = 0;
    float _levelTimerSeconds = 0;
    bool _isWinWhenCriminalsFound = false;
    engine::Ref<GameplayLevelQuestManager> _gpLevelQuestManager;
    std::vector<engine::Ref<BaseLevelAddon>> _levelAddons;
    std::vector<engine::Ref<BaseSlotQuest>> _slotQuests;
};

}  // namespace board
