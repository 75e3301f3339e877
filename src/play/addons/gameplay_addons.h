#pragma once
// Gameplay add-ons: features that join a level at four moments without the
// level-play controller knowing them; and the one-time booster tutorials.
#include <string>

#include "engine/node.h"
#include "hub/foundation/game_item.h"

namespace board {
class Slot;
}

namespace play {

class GameplayManager;
class BoosterUnlockedView;

/// Every hook does nothing; the controller calls them in list order.
class BaseGameplayAddon : public engine::Node {
public:
    using engine::Node::Node;
    virtual void OnLevelStarted(GameplayManager&, bool /*isProgressLoaded*/) {}
    virtual void OnLevelIntroEnded(GameplayManager&, bool /*isProgressLoaded*/) {}
    virtual void OnAnimateOpenSlot(GameplayManager&, board::Slot&, bool /*isCorrect*/) {}
    virtual void OnLevelEnded(GameplayManager&, bool /*isWin*/) {}
    /// The canvas pixels from the top that this add-on's own part of the top
    /// bar takes during the level about to start (0 for none); the board is
    /// framed below it. Asked before OnLevelStarted.
    virtual float TopBarRoom() const { return 0; }
};

/// Introduces a booster at its unlock level, once per installation: a card,
/// then its icon flies to the booster's button and one is given. The booster
/// is granted as the icon leaves, so leaving the level meanwhile loses nothing.
class TutorialBoosterGameplayAddon : public BaseGameplayAddon {
public:
    static constexpr const char* PrefKeyTutorialHintFlag = "PrefKey_TutorialHintFlag";
    static constexpr const char* PrefKeyTutorialFreezeFlag = "PrefKey_TutorialFreezeFlag";
    TutorialBoosterGameplayAddon(game::GameItemType kind, BoosterUnlockedView& view);
    void OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) override;
    float ShowDuration = 0.3f;

private:
    void OnHideStart(GameplayManager& gm);
    game::GameItemType _kind;
    BoosterUnlockedView& _view;
};

/// Introduces the on-screen witness on the main level where witnesses start:
/// the screen dims and a spotlight with a note rings the witness until the
/// player taps on. It keeps no flag: every fresh start of that level shows
/// it, retries included; a level resumed from saved progress never does.
class TutorialWitnessGameplayAddon : public BaseGameplayAddon {
public:
    TutorialWitnessGameplayAddon() : BaseGameplayAddon("TutorialWitnessAddon") {}
    void OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) override;
    float ShowDuration = 0.3f;
};

}  // namespace play
