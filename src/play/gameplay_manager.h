#pragma once
// The level-play controller: runs one level of the gameplay scene from its
// creation to its end. One class spread over files by concern: start and
// intro, moves, win, loss and revive, timer, saving, boosters and witnesses,
// analytics payloads. Mode variants override the virtual operations only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_types.h"
#include "board/level_arranger.h"
#include "board/slot_quest.h"
#include "board/views/witness_view.h"
#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "hub/foundation/audio_manager.h"
#include "hub/foundation/date_time.h"
#include "hub/foundation/game_item.h"
#include "hub/foundation/game_modes.h"
#include "play/combo/game_combo_manager.h"
#include "services/ads/coin_rv_pay_option.h"
#include "services/analytics/addi_provider.h"

namespace board {
class WitnessCard;
class Level;
class LevelCard;
class LevelManager;
class Slot;
class BaseSlotQuest;
}  // namespace board

namespace game {
class GameManager;
}
namespace sdk::backend {
class StoreItem;
}

namespace play {

class GameplayViewManager;
class GameplayInputManager;
class GameplayCameraManager;
class BoosterButton;
class GameplayTimerManager;
class BoosterHighlighter;
class BaseGameplayAddon;
class GameplayBackground;

/// The effect an open shows: none, a correct open, a wrong open (flies to the
/// chances view) or a hint open.
enum class OpenEffect { None, Correct, Wrong, Hint };

/// What the scene gives the controller: its views, input, camera and the
/// level source. All live as long as the scene; the controller holds them
/// by reference.
struct GameplaySceneParts {
    GameplayViewManager& views;
    GameplayInputManager& input;
    GameplayCameraManager& camera;
    board::LevelManager& levels;
    game::AudioManager& audio;
};

/// The main mode's controller. `Begin` wires the scene and starts the first
/// level; after that the level's completion status drives everything. The
/// controller never outlives its scene; everything it schedules is bound to
/// itself (or to the level, for what must die with the level).
class GameplayManager : public engine::Node, public game::ITAAddiProvider {
public:
    explicit GameplayManager(GameplaySceneParts parts);
    ~GameplayManager() override;

    /// First activation: wiring and the first level start. Needs the hub.
    void Begin();
    void StartLevel();
    engine::Tween ResetThenStartLevel();
    /// For the developer tools: a fresh start `increment` main levels further
    /// on (or back, when negative; never below level 1), the new number saved.
    engine::Tween IncrementLevelNumberThenRestartLevel(int increment);
    /// The same level started again without resetting the play data: its
    /// start time and what has been spent so far are kept.
    engine::Tween RetryLevel();
    void ResetGameplayData();
    /// Moves the camera so the card stands where the board is framed, and to
    /// `size` when given, over `duration` or at the camera's pan speed.
    engine::Tween AnimatePanToSlot(board::Slot& slot, std::optional<float> size = {},
                                   std::optional<float> duration = {});

    // ---- queries ---------------------------------------------------------------
    board::LevelCard* CurrentLevel() const;
    bool IsOpenMode() const { return _isOpenMode; }
    bool IsTutorialRunning() const { return _isTutorialRunning; }
    void SetTutorialStatus(bool running) { _isTutorialRunning = running; }
    int LevelAttemptCount() const { return _levelAttemptCount; }
    int LevelNumber() const { return _levelNumber; }
    bool IsInputEnabled() const;
    GameplayViewManager& ViewManager() { return _views; }
    const std::map<game::GameItemType, game::GameItem>& SpentItemMap() const { return _spentItems; }
    /// The hub's combo rules, or the controller's own when there is no hub.
    GameComboManager& Combo() { return _hubCombo ? *_hubCombo : _ownCombo; }
    /// The level is over for good: its result has been decided and its ending begun.
    bool IsLevelEnding() const { return _isLevelEnding; }

    // ---- virtual operations of the modes -------------------------------------------
    virtual game::GameplayMode Mode() const { return game::GameplayMode::Main; }
    virtual int GetUpdatedLevelAttemptCount();
    virtual std::string GetLevelText();
    virtual std::string GetAnalyticLevelName();
    virtual bool IsHighlightCriminalOnWin() { return true; }
    /// The card template that replaces the default one: the tall card when the
    /// tuning asks for it; empty keeps the default.
    virtual std::function<std::unique_ptr<board::Slot>()> GetOverrideSlotPrefab();
    virtual void SetLevelWinReward(board::Level& level);
    virtual bool IsBoosterUnlocked(game::GameItemType type);
    virtual game::CoinRVPayOption GetBoosterPayOption(game::GameItemType type);
    virtual game::CoinRVPayOption GetRevivePayOption();
    virtual bool CanGoToMenu();
    virtual bool CanDoubleReward();
    /// Whether the mode allows playing its level again at once (only the main mode does).
    virtual bool CanRetry() { return true; }
    virtual bool IsLevelIntAdEligible();
    virtual bool IsLevelNoAdsOfferEligible() { return IsLevelIntAdEligible(); }
    virtual bool CanShowStoreReview();
    virtual std::string GetReviveBannerOfferPlacement() { return "level_fail"; }
    virtual std::string GetBuyBoosterBannerOfferPlacement(game::GameItemType type);
    virtual bool OpenMoreSlotsOnRetry();
    virtual std::pair<bool, float> GetLevelTimerModeData(board::Level& level);
    virtual std::string GetTimerOfferTitle();
    virtual game::CoinRVPayOption GetTimerStartPayOption();
    virtual game::CoinRVPayOption GetTimerEndPayOption();
    virtual bool IsUseEnergy();
    virtual void OnInputManagerClickSlot(board::Slot& slot);
    virtual engine::Tween AnimateOpenSlot(board::Slot& slot, board::SlotOpenType openType, bool isCorrect,
                                          OpenEffect effect, std::optional<game::AudioClipType> clip);
    /// Where a granted booster of `type` flies: its button, or none when the view has none.
    virtual engine::Node* GetGiveBoosterTargetTransform(game::GameItemType type);
    virtual void FinalizeLevelWinReward();
    /// Whether a win here pays the combo's coins into the piggy bank (the
    /// result screen shows a combo bonus only where one is paid).
    virtual bool IsComboBonusGranted() { return true; }
    virtual void RecordGameplayWin();
    virtual void HandleLevelFail();
    virtual void EndLevelWin();
    virtual std::string GetSaveLevelProgressPrefKey() { return "PrefKey_MainProgress"; }
    virtual bool IsLevelProgressSavable();
    /// Mode hooks: after a level is made and its views reset (before the
    /// intro), and when its result is decided (before a win pays its reward).
    virtual void OnGameplayLevelStarted(board::LevelCard& level, bool isProgressLoaded) {}
    virtual void OnGameplayLevelEnded(bool isWin) {}

    // ---- moves -------------------------------------------------------------------------
    void HandleOpenSlot(board::Slot& slot);
    void OnToggleClickedCallback(bool isOpenMode);
    void ShowZoomFocusView(board::Slot& slot);
    /// Closes an opened card again and gives back the clears that its clue no longer supports.
    void RecloseSlot(board::Slot* slot);
    void HighlightAnswerSlots(const std::string& rawClue, const std::vector<board::Slot*>& excluded);
    void UpdateCriminalCountText();
    engine::Tween AnimateGiveCoinReward(board::Slot& slot, int amount);
    /// The answer of an escape-room mechanism's result popup: a right answer
    /// rewrites the card's clue, a wrong one costs a life; then the camera
    /// goes back to the whole board and the cards the text names light up
    /// one after another, the closed ones opening on a right answer.
    void OnScoutMechanismPopupCloseClicked(board::Slot& slot, bool isCorrect, const std::string& popupText);

    // ---- win ---------------------------------------------------------------------------
    void OnLevelCompleted(bool isWin);
    void OnWinContinueClicked();
    void OnWinDoubleClicked();
    void EndLevel();
    engine::Tween GoToMainMenu();
    std::vector<game::GameItem> GetResultRewards() const;
    std::vector<game::GameItemType> GetWinDoubleItemTypes() const;

    // ---- loss and revive ---------------------------------------------------------------
    void OnReviveViewAction(game::GameItemType kind);
    void OnReviveViewCancel();
    void InitiateLevelFail();
    void FailLevelWithoutResult();

    // ---- timer -------------------------------------------------------------------------
    void OnTimerStartExtend(game::GameItemType kind);
    void OnTimeUpAction(game::GameItemType kind);
    void OnTimeUpCancel();

    // ---- boosters and witnesses ----------------------------------------------------------
    void OnBoosterButtonClicked(BoosterButton& button);
    void TryBuyBooster(game::GameItemType booster, game::GameItemType cost);
    void ProcessWitnessClicked();
    void TryOpenWitness(game::GameItemType kind);

    // ---- saving and quitting --------------------------------------------------------------
    void CheckToSaveLevelProgress();
    std::string GetSaveLevelProgress();
    void ClearSaveLevelProgress();
    void OnSettingQuitClicked() { AbandonLevel(); }
    void AbandonLevel();
    void OnApplicationPause(bool paused) override;

    // ---- analytics -----------------------------------------------------------------------------
    void AddSpentItem(const game::GameItem& item);
    void FillAddiMissionData(game::AddiData& data, const engine::Json& extra) override;
    void FillAddiEconomyData(game::AddiData& data) override;
    game::AddiData MissionPayload();
    game::AddiData FullPayload(bool withFailReason);

    void Update(float dt) override;
    void OnDestroyed() override;

protected:
    // The private fill operations of the payload: the interface's own stay empty.
    void FillGameplayData(game::AddiData& data);
    void FillItemsData(game::AddiData& data);
    void FillFailReasonData(game::AddiData& data);
    void FillBoostersData(game::AddiData& data);
    void FillMonetizationData(game::AddiData& data);
    void SendLevelStepAnalytic();

    game::GameManager* Hub() const;
    /// The reminder that shines the boosters (or a mode's own hint button).
    BoosterHighlighter& Highlighter() { return _highlighter; }

public:
    /// Joins an add-on (a child of the controller or of the scene) after the
    /// built-in ones: the scene does so as it assembles a mode's controller.
    void JoinGameplayAddon(BaseGameplayAddon& addon) { _addons.push_back(&addon); }

private:
    // start and intro
    void WireScene();
    void ResetViewsForLevel(board::LevelCard& level);
    engine::Tween AnimateLevelIntro(bool isProgressLoaded);
    void UpdateCameraPanBoundary(board::Level& level, float orthoSize);
    void OnInputManagerZoom(float delta);
    /// The result panel's usual cover of the canvas bottom (its 24 px margin,
    /// combo row, rewards, continue), and the room left between it and the board.
    static constexpr float ResultPanelHeight = 566, ResultBoardGap = 16;
    void FrameCamera(const board::LevelArranger& arranger, float extraSize, bool immediate,
                     engine::Tween* into = nullptr, float duration = 0);
    /// The arranger with the screen's shape, as the board is framed on it.
    static board::LevelArranger ForScreen(const board::LevelArranger& arranger);
    /// Time has run out: input and quests stop and the time-up popup shows (its show is returned).
    engine::Tween HandleLevelTimerTickEnd();
    /// The loading view comes down over the board, then the level starts
    /// afresh. A restart begun while another runs replaces it.
    engine::Tween AnimateLoadingThenStartLevel();
    /// The scene's background, tinted by the toggle (none outside a gameplay scene).
    GameplayBackground* Background();

    // moves
    void AfterFlip(board::Slot& slot, board::SlotOpenType openType, bool isCorrect, OpenEffect effect,
                   std::optional<game::AudioClipType> clip);
    engine::Tween AnimateSpawnEffect(OpenEffect effect, board::Slot& slot);
    engine::Tween AnimateSpawnCriminalEmoji(board::Slot& slot);
    void OnSlotQuestCompleted(board::BaseSlotQuest& quest, std::optional<bool> result);
    void OnInputManagerSlotPressActive(board::Slot& slot);
    void OnInputManagerSlotPressAbort(board::Slot* slot);
    void OnSlotHighlightCriminal(board::Slot& slot);
    void OnLevelWitnessShownCountChanged(int count);
    void OnSlotQuestStarted(board::BaseSlotQuest& quest);
    void RefreshLevelBar(bool animate);

    // win
    engine::Tween AnimateWinLevel();
    /// The cards still closed open one after another, 0.1 s apart, as a step
    /// of `seq`; with `countCombo` each shows the combo count it reaches.
    void AppendOpenClosedSlots(engine::Tween& seq, board::LevelCard& level, bool countCombo);
    /// A step of `seq` at which the board's innocent cards clear together.
    static void AppendClearInnocentSlots(engine::Tween& seq, const engine::Ref<board::LevelCard>& level);
    /// The moment both wins share: a haptic, the cards' win animation, and the
    /// result panel coming up with the combo row. Returns the panel's show.
    engine::Tween ShowWinResult(const engine::Ref<board::LevelCard>& level, std::vector<game::GameItem>& rewards);
    engine::Tween AnimateWinLevelDefault();
    /// A win that earned league trophies: the board stays framed for play and
    /// the result shows the trophy and the league table.
    engine::Tween AnimateWinLevelWithLeague();
    void PostWinResultAnimation();
    /// The win interstitial, then offers for `placement` (none when empty).
    void PostWinResultTryShowIntWithOffer(const std::string& placement);
    /// Live-ops offers for a placement; `onClosed` runs when they close, or
    /// at once when none shows.
    void ShowLiveOpsOffers(const std::string& placement, std::function<void()> onClosed);

    // loss
    void OnLevelLost();
    engine::Tween AnimateShowRevive();
    engine::Tween AnimateReviveAction(int toLife);
    void CheckToUseEnergy();

    // timer
    void OnLevelTimerTickEnd();
    void HandleTimerStartExtendSuccess(const game::GameItem& cost);
    engine::Tween AnimateTimerEndAdd(const game::GameItem& cost, int seconds);
    void ShowTimerOffer(bool progressLoaded);

    // boosters
    /// How many witnesses the level may show (escape rooms have none).
    virtual void SetLevelWitness(board::LevelCard& level);
    void ResetBoosterButtonState(BoosterButton& button);
    void OnBoosterButtonStateChanged();
    /// The banner under the booster purchase sells a bundle of boosters: once it is
    /// bought the purchase has nothing more to offer and closes by itself.
    void OnPurchaseServiceStoreItemPurchased(const sdk::backend::StoreItem& item);
    void OnBoosterHighlighterChanged(bool highlighting);
    void ResetHighlight();
    void OpenSlotWithHint(board::Slot& slot);
    void HandleOpenWitnessCard(board::Slot& slot);
    void OpenWitnessCard(board::LevelCard& level, board::WitnessCard& card, const game::GameItem& cost);
    void OpenWitnessUI(const game::GameItem& cost);
    bool IsUIWitness();
    /// Hides a witness whose clue is settled and shows the next one (joined to `seq`).
    void AppendWitnessRefresh(engine::Tween& seq);
    void OnItemChanged(const game::GameItem& item);
    void OnTimerManagerFreezeChanged(bool frozen);
    void OnBoosterBuyPopupShowStateChanged(bool shown);
    engine::Tween GiveAndAnimateBooster(const game::GameItem& item, engine::Node* spawnPoint);
    void HandleBuyBoosterSuccess(const game::GameItem& booster, const game::GameItem& cost);

    GameplayViewManager& _views;
    GameplayInputManager& _input;
    GameplayCameraManager& _camera;
    board::LevelManager& _levelManager;
    game::AudioManager& _audio;
    GameplayTimerManager& _timerManager;
    BoosterHighlighter& _highlighter;
    board::GameplayLevelQuestManager _questManager;
    board::WitnessManager _witnessManager;
    GameComboManager _ownCombo;
    engine::Ref<GameComboManager> _hubCombo;
    std::vector<BaseGameplayAddon*> _addons;

    board::LevelArranger _introArranger, _levelArranger, _resultArranger;
    float _camPanExtra = 6;
    bool _isOpenMode = true;
    bool _isTutorialRunning = false;
    bool _begun = false;
    int _levelAttemptCount = 0;
    game::DateTime _startLevelDateTime;
    std::map<game::GameItemType, game::GameItem> _spentItems;
    std::vector<std::string> _wrongSlotIds;
    int _levelNumber = 0;
    bool _isLevelAbandoned = false;
    bool _isLevelFailShown = false;
    // Set once the level's ending (win flow, final fail or quit) has begun,
    // so that a quit between the deciding move and the result cannot run a
    // second ending beside the first.
    bool _isLevelEnding = false;
    bool _levelUsesTimer = false;
    bool _timeUpShowing = false;
    bool _timerOfferClosing = false;
    engine::Tween _reviveDelay;
    engine::Tween _restarting;
};

}  // namespace play
