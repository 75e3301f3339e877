#pragma once
// Every element of the level-play interface, reached by the controller, its
// mode variants and the add-ons. It keeps no level state: it only builds the
// elements, wires their buttons to the standard feedback once, and offers a
// few composite operations.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/level_play_screen.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"
#include "play/views/combo_float_place.h"

namespace game {
class CurrencyView;
class IconButton;
class ProgressPill;
class FadeFullLoadingView;
class ScreenHost;
class SpawnExplodeSpawner;
class BaseSpawnEffect;
class ScaleFadeSpawnEffect;
class WrongSpawnEffect;
class CriminalSpawnEffect;
}  // namespace game
namespace board {
class Slot;
class Witness;
class GameplayIrisBlocker;
class GameplayIrisMask;
class QuestStartEffect;
class QuestCompleteEffect;
}  // namespace board

namespace play {

class BoosterButton;
class BoosterPanel;
class BoosterPanelButton;
class FrostOverlay;
class EnergyUsePrompt;
class BoosterUnlockedView;
class ComboCounterFloatingBar;
class ComboFloatingText;
class BoosterBuyPopup;
class ChancesView;
class CriminalBarView;
class FocusSlotView;
class GameplaySettingPopup;
class GameplayTimerViews;
class GameplayTopBackground;
class InputToggleView;
class IntroBarView;
class LevelShopView;
class ReviveView;
class WinResultView;
class WinHurry;
enum class BoosterButtonState;

/// The interface canvas of the gameplay scene, from the top bar to the
/// dialogs. Sliding groups: the top group (coins, title, settings, chances,
/// progress, criminals) and the bottom group (toggle and boosters).
class GameplayViewManager : public engine::Node, public board::LevelPlayScreen {
public:
    GameplayViewManager();
    ~GameplayViewManager() override;

    /// One-time wiring of the standard button feedback; a second call does nothing.
    void Initialize(std::function<void()> buttonFeedback);

    // ---- room for the board, in reference pixels from the canvas edges ---------------
    /// Under the two rows of the top bar, inside the sides, and above the toggle
    /// and booster row; while the on-screen witness can come in, its band lies
    /// between that row and the board as well.
    static constexpr float BoardTopGap = 252, BoardSideGap = 16, BoardBottomGap = 216, WitnessBandHeight = 216;
    /// The folding booster panel's column reaches 420 over the canvas bottom.
    static constexpr float BoardBottomGapWithPanel = 430;

    // ---- groups ------------------------------------------------------------------
    engine::Tween AnimateShowGroups(float duration);
    engine::Tween AnimateHideGroups(float duration = 0.3f);
    void ImmediateHideGroups();

    // ---- boosters ------------------------------------------------------------------
    /// The buttons in play: the panel's while the panel is used, else the out-of-panel ones.
    const std::vector<BoosterButton*>& BoosterButtons() const;
    /// The out-of-panel buttons followed by the panel's (a new list).
    std::vector<BoosterButton*> AllBoosterButtons() const;
    /// The first button in play of that kind, or null.
    BoosterButton* GetBoosterButton(game::GameItemType type) const;
    bool AnyBoosterButtonWithState(BoosterButtonState state) const;
    /// Every armed button in play but `except` goes back to Idle.
    void DeactivateBoosterButtons(BoosterButton* except);
    /// Shows or hides the whole booster area: panel, opener and out-of-panel buttons,
    /// each only where the panel choice lets it show.
    void SetBoosterViewActive(bool value);
    /// At level start: whether the boosters live in the folding panel. The
    /// opener shows at once and the panel starts closed, or the out-of-panel
    /// buttons show instead.
    void HandleBoosterOnStart(bool isUsePanel);
    /// The opener hides and the panel slides in 0.1 s later; gives the panel's tween.
    engine::Tween ShowBoosterPanel();
    /// The panel slides out, armed buttons return to Idle and the opener comes
    /// back 0.1 s later; gives the opener's tween.
    engine::Tween ShowBoosterPanelButton();
    /// A missile flies from the freeze button (or the world origin) to the timer
    /// bar and bursts there. The controller starts the freeze's countdown when
    /// the returned sequence completes.
    engine::Tween AnimateFreezeMissileExplode();
    /// Moves `node` to where `target` stands at each moment of the flight (the
    /// world origin without a target), so a button on a sliding panel is met.
    static engine::Tween FlyTo(engine::Node& node, engine::Node* target, float duration);

    /// Opens the live-ops shop ("main_shop", placement "gameplay_scene") when
    /// the scene has one; `isBottomScroll` scrolls it to its end. No shop: nothing.
    void ShowShop(bool isBottomScroll);

    // ---- top bar ---------------------------------------------------------------------
    void UpdateLevelBarText(int current, int maximum);
    void UpdateTopBarView(bool isUseTime, bool isAutoflip);
    engine::Tween AnimateLevelBarFill(float fraction);

    // ---- combo ---------------------------------------------------------------------------
    void ShowComboFloatingText(board::Slot& card, int count, bool instantly);
    /// Where the combo text may rise for a card of the board: the bands over
    /// and under the board and the views that lie in them.
    ComboFloatRoom ComboFloatRoomFor(const board::Slot& card) const;
    /// The float shrinks this far to fit a narrow band (its word stays 24 px).
    static constexpr float ComboFloatMinScale = 0.6f;
    void ShowComboCounterFloatingBar(int count, bool useTimer);
    void HideComboCounterFloatingBar();
    void UpdateComboCounterTimer(float value);

    // ---- board::LevelPlayScreen ----------------------------------------------------------
    void SetHudVisible(board::HudPart part, bool visible) override;
    engine::Node* GetToggleView() override;
    engine::Node* GetToggleSide(bool isOpenMode) override;
    board::GameplayIrisBlocker* GetIrisBlocker() override { return &IrisBlocker; }
    board::GameplayIrisMask* GetSpotlight(std::string_view target) override;
    /// The spotlight on the witness's band, for the witness's first showing.
    board::GameplayIrisMask* WitnessIrisMask() { return GetSpotlight("witness"); }
    engine::Node* GetTutorialLayer() override { return &_tutorialLayer; }
    bool IsUseTallCard() const override;
    void SetTutorialRunning(bool running) override {
        if (TutorialRunningCallback) TutorialRunningCallback(running);
    }
    bool IsQuestFeatureEnabled() const override { return true; }
    std::function<void(bool)> TutorialRunningCallback;
    /// A card of the level in play by its id, for a lesson's spotlight on it.
    std::function<engine::Node*(std::string_view)> CardById;

    // ---- elements -------------------------------------------------------------------------
    engine::Node& TopGroupView;
    engine::Node& BotGroupView;
    GameplayTopBackground& TopBackground;
    game::CurrencyView& CoinView;
    ui::Label& LevelText;
    game::IconButton& SettingButton;
    ChancesView& ChancesViewRef;
    game::ProgressPill& LevelBarView;
    CriminalBarView& CriminalBar;
    GameplayTimerViews& Timer;
    InputToggleView& ToggleView;
    board::Witness& WitnessView;
    IntroBarView& IntroBar;
    IntroBarView& HardIntroBarView;
    engine::Node& EffectParentTransform;
    engine::Node& _tutorialLayer;
    board::GameplayIrisBlocker& IrisBlocker;
    engine::Node& SpotlightLayer;
    game::SpawnExplodeSpawner& CardCoinExploder;
    ComboCounterFloatingBar& ComboCounter;
    FocusSlotView& FocusView;
    WinResultView& WinResult;
    ReviveView& Revive;
    EnergyUsePrompt& EnergyPrompt;
    GameplaySettingPopup& SettingPopup;
    BoosterBuyPopup& BoosterBuy;
    BoosterUnlockedView& HintUnlockedView;
    BoosterUnlockedView& FreezeUnlockedView;
    BoosterPanelButton& PanelButton;
    BoosterPanel& Panel;
    /// Frost round the screen while a time freeze runs.
    FrostOverlay& FreezeEffectGO;
    /// The shop of the level, over its dialogs.
    LevelShopView& LevelShop;
    /// The offers' layer and dim, as in the menu (menu/shell/screen_host.h).
    game::ScreenHost& OfferHost;
    game::FadeFullLoadingView& FullLoadingView;
    /// Dims the board while the level's intro runs: input is off until it
    /// ends, so the board must not look ready before it is.
    ui::Image& BoardDim;
    /// Over everything from a win until the result's buttons are due: a tap
    /// hurries the flourish on.
    WinHurry& WinHurryView;
    /// In the toggle's place while a hint is armed (the toggle steps aside
    /// then): it says what the next touch does.
    ui::Image& HintArmedNote;
    /// On the dim during the intro, once no intro bar speaks: it says the
    /// level is about to start, so the dimmed board never stands wordless.
    /// While it shows, the dim takes the touches the board cannot yet.
    ui::Image& BoardDimCaption;
    void SetHintArmedNoteShown(bool shown);
    /// Shows the dim's caption (fading in over `duration`) while the board stays dimmed.
    void ShowBoardDimCaption(float duration);
    /// Lights the board (fading the dim away over `duration`), or dims it at once.
    void SetBoardLit(bool lit, float duration = 0) override;

    std::string LevelBarFormat = "{0} / {1}";
    bool IsUseBoosterPanel = false;
    /// Buttons shown when no panel is used.
    std::vector<BoosterButton*> OutPanelBoosterButtons;
    // ---- effect templates: the controller places what they make -------------------------
    /// Over a card opened rightly, and over one a hint opened.
    std::function<std::unique_ptr<game::ScaleFadeSpawnEffect>()> CorrectSpawnPrefab, HintSpawnPrefab;
    /// Over a card opened wrongly; it flies on to the chance it cost.
    std::function<std::unique_ptr<game::WrongSpawnEffect>()> WrongSpawnPrefab;
    /// The criminal's emoji that flies to the criminal bar.
    std::function<std::unique_ptr<game::CriminalSpawnEffect>()> CriminalSpawnPrefab;
    /// A card quest's start badge and its end.
    std::function<std::unique_ptr<board::QuestStartEffect>()> QuestStartPrefab;
    std::function<std::unique_ptr<board::QuestCompleteEffect>()> QuestCompletePrefab;
    /// The effect over an escape-room win card as it opens; none in the other modes.
    std::function<std::unique_ptr<game::BaseSpawnEffect>()> ScoutWinSpawnPrefab;

private:
    void ApplyBoosterVisibility();
    board::GameplayIrisMask* CardSpotlight(std::string_view id);
    bool _boosterViewActive = true;
    std::vector<ComboFloatingText*> _comboTextPool;
    std::vector<std::pair<std::string, board::GameplayIrisMask*>> _spotlights;
    bool _isInitialized = false;
    engine::Tween _groupsTween, _levelBarTween, _boardDimTween, _hintNoteTween, _captionTween;
    void SetCaptionShown(bool shown);
};

}  // namespace play
