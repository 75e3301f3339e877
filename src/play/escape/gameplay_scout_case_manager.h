#pragma once
// The level play of an escape-room level: the controller's variant for the
// mode, with its mechanism panel.
#include <string>

#include "play/modes/gameplay_side_mode_manager.h"

namespace play {

class ScoutMechanismManager;
class ScoutHintButton;
class ScaleShown;
class RuleBookBox;
class ToastView;
enum class BoosterButtonState;

/// Escape-room levels: the level comes from the chosen chapter and level, a
/// win pays the event's coins and moves the progress, a fail costs nothing
/// and offers no retry, progress is never saved. The toggle and the boosters
/// are hidden: every tapped card is judged innocent, so the locked
/// (criminal) cards open only through the mechanisms' right answers.
class GameplayScoutCaseManager : public GameplaySideModeManager {
public:
    explicit GameplayScoutCaseManager(GameplaySceneParts parts);

    game::GameplayMode Mode() const override { return game::GameplayMode::EscapeRoom; }
    int GetUpdatedLevelAttemptCount() override;
    std::string GetLevelText() override;
    std::string GetAnalyticLevelName() override;
    bool IsHighlightCriminalOnWin() override { return false; }
    /// Escape-room cards keep the default template: never the tall card.
    std::function<std::unique_ptr<board::Slot>()> GetOverrideSlotPrefab() override { return {}; }
    void SetLevelWinReward(board::Level& level) override;
    bool CanDoubleReward() override { return true; }
    bool IsLevelNoAdsOfferEligible() override { return false; }
    /// Hints are the only booster an escape room sells.
    std::string GetBuyBoosterBannerOfferPlacement(game::GameItemType) override { return "escape_buy_hint"; }
    std::pair<bool, float> GetLevelTimerModeData(board::Level&) override { return {false, 0.f}; }
    std::string GetTimerOfferTitle() override { return {}; }
    void FinalizeLevelWinReward() override {}
    bool IsComboBonusGranted() override { return false; }
    void RecordGameplayWin() override;
    /// A fail for good ends the play that was paid for.
    void HandleLevelFail() override;
    std::string GetSaveLevelProgressPrefKey() override { return "PrefKey_ScoutCaseProgress"; }
    bool IsLevelProgressSavable() override { return false; }
    void OnInputManagerClickSlot(board::Slot& slot) override;
    /// A hint found on a card flies to the escape room's own hint button.
    engine::Node* GetGiveBoosterTargetTransform(game::GameItemType type) override;
    void OnGameplayLevelStarted(board::LevelCard& level, bool isProgressLoaded) override;

    /// Spends a hint on the first one the open cards allow, or offers to buy some.
    void OnScoutHintButtonClicked();
    /// The hint button's state after a card opened: Active while the shown
    /// hint's cards are still closed, else Idle when a hint can be given, else Disabled.
    BoosterButtonState GetScoutHintStateAfterOpenSlot() const;
    virtual void OnScoutHintButttonStateChanged(ScoutHintButton&, BoosterButtonState, BoosterButtonState) {}
    ScoutHintButton& HintButton() { return _hintButton; }
    RuleBookBox& RuleBook() { return _ruleBook; }
    /// The rule book's button steps aside and the book opens; closing brings the button back.
    engine::Tween OpenRuleBook();
    engine::Tween CloseRuleBook();
    /// A short message over the board that fades by itself.
    void ShowToast(const std::string& text);

    ScoutMechanismManager& MechanismManager() { return _mechanisms; }

private:
    // A case is worked out from its own cards: no witness joins it.
    void SetLevelWitness(board::LevelCard& level) override;
    ScoutMechanismManager& _mechanisms;
    ScoutHintButton& _hintButton;
    ScaleShown& _ruleBookButton;
    RuleBookBox& _ruleBook;
    ToastView& _toast;
};

}  // namespace play
