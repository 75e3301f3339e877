#pragma once
// The level add-ons level files may name: hidden parts of the screen, the
// life and spotlight tutorials, and the step-by-step board tutorial.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/l10n.h"
#include "board/level_addon.h"
#include "engine/json.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace board {

class LevelAddonRegistry;
class LevelPlayScreen;
class TutorialFocus;
class TutorialFinger;

/// Registers every add-on kind below under its name.
void RegisterBoardLevelAddons(LevelAddonRegistry& registry);

class HideChancesLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart(bool isProgressLoaded) override;
};
class HideCoinLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart(bool isProgressLoaded) override;
};
class HideMenuLevelAddon : public BaseLevelAddon {
public:
    void OnLevelIntroStart(bool isProgressLoaded) override;
};

/// On a fresh start: the criminal count, then the lives with a warning.
class TutorialCountLifeLevelAddon : public BaseLevelAddon {
public:
    float ShowDuration = 0.3f;
    void OnLevelIntroEnd(bool isProgressLoaded) override;
};

/// A spotlight and its note: "target" names a part of the screen.
struct SpotlightData {
    std::string Target;
    L10NString Text;
};

/// On a fresh start: one spotlight (the tall one with tall cards).
class TutorialFixedIrisLevelAddon : public BaseLevelAddon {
public:
    SpotlightData DefIrisMask, TallIrisMask;
    void OnLevelIntroEnd(bool isProgressLoaded) override;
    /// A touch on the ringed card puts the lesson away and is the card's: a
    /// hold shows it up close, while a short tap only closes the lesson, as
    /// a tap anywhere else does (the ring shows the card, it does not ask for
    /// a move on it).
    bool CanSelectSlot(Slot& slot) override;
    void OnFocusSlotViewStart(Slot&) override { _tapThrough.Reset(); }

private:
    engine::Ref<Slot> _tapThrough;
    double _tapThroughAt = 0;
};

/// The spotlight only while card quests are on; with them off the level's
/// quest givers are unmarked.
class TutorialQuestIrisLevelAddon : public TutorialFixedIrisLevelAddon {
public:
    void OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) override;
    void OnLevelIntroEnd(bool isProgressLoaded) override;
    bool IsQuestEnabled() const { return _isQuestEnabled; }

private:
    bool _isQuestEnabled = false;
};

/// One step of the board tutorial.
struct TutorialStep {
    std::string StepName;
    L10NString FocusText, TallFocusText;
    std::string FocusPlace = "bottom", TallFocusPlace = "bottom";
    std::vector<std::string> TargetSlotIds;
    bool IsUseFinger = false;

    bool HasSlot(const Slot& slot) const;
    bool IsTargetSlotsOpened(const Level& level) const;
    bool HasCriminalSlot(const Level& level) const;
};

/// The scripted board tutorial of the first levels: each step darkens the
/// screen, shows its text and lets only its target cards be opened, with the
/// toggle on their side. A level with it never saves its progress.
class TutorialCardLevelAddon : public BaseLevelAddon {
public:
    float NoTargetWaitDuration = 2;
    float FirstNoCriminalWaitDuration = 0.5f;
    float NextNoCriminalWaitDuration = 1;
    std::vector<TutorialStep> Steps;

    void OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) override;
    void OnLevelIntroStart(bool isProgressLoaded) override;
    void OnLevelIntroEnd(bool isProgressLoaded) override;
    bool CanSelectSlot(Slot& slot) override;
    void OnSlotOpenStart(Slot& slot) override;
    void OnSlotOpenEnd(Slot& slot, SlotOpenType type, bool isCorrect) override;
    bool CanSwitchOpenMode(bool isOpenMode) override;
    void OnOpenModeSwitched(bool isOpenMode) override;
    void OnFocusSlotViewStart(Slot& slot) override;
    void Update(float dt) override;

    int ActiveStepIndex() const { return _activeStepIndex; }
    /// Taps on cards the running step does not let open; each was answered on screen.
    int RefusedTaps() const { return _refusedTaps; }
    bool IsFinished() const { return _activeStepIndex >= static_cast<int>(Steps.size()); }
    const TutorialStep* ActiveStep() const;
    /// Game time, seconds; tests may drive it.
    std::function<double()> Clock;
    void ActivateSteps(int index);
    void FinishCurrentStep();

    engine::Signal<const TutorialStep&> StepStartedCallback;
    engine::Signal<const TutorialStep&> StepFinishedCallback;

private:
    void HideAll();
    void ShowFocus(const TutorialStep& step);
    void KeepClearOfTargets(engine::Node& layer, engine::Node& focus, const TutorialStep& step);
    void ActivateStepFingers(const TutorialStep& step);
    bool NeedsSwitch(const TutorialStep& step) const;
    void DestroySlotFinger(const std::string& id);
    void AnswerRefusedTap(Slot& slot, const TutorialStep& step);
    /// What the note says after a refused tap: switch first, or tap the card shown.
    std::string RefusedTapText(bool needsSwitch);
    /// The toggle's side still to tap, as it reads on screen, its icon kept with its word.
    std::string SideToTapWords();
    LevelPlayScreen* Screen() const;

    int _activeStepIndex = 0;
    double _stepStartTime = -1;
    bool _isTallFocus = false;
    bool _isOpenMode = true;
    engine::Tween _stepTween;
    engine::Ref<TutorialFocus> _focus;
    std::string _focusText;
    engine::Ref<engine::Node> _shade;
    engine::Ref<engine::Node> _litToggle;
    engine::Ref<TutorialFinger> _toggleFinger;
    engine::Tween _refusedTween;
    int _refusedTaps = 0;
    std::map<std::string, engine::Ref<TutorialFinger>> _fingerMap;
};

/// The toggle's spotlight during the board tutorial's step of that name.
class TutorialCardToggleIrisAddon : public BaseLevelAddon {
public:
    std::string StepName;
    void OnGameplayAndLevelCreated(play::GameplayManager* controller, Level& level) override;
};

}  // namespace board
