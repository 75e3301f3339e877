#pragma once
// Gameplay add-ons: features that join a level at four moments without the
// level-play controller knowing them; and the one-time booster tutorials.
#include <functional>
#include <string>

#include "engine/node.h"
#include "hub/foundation/game_item.h"
#include "services/ads/coin_rv_pay_option.h"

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

/// What the two booster introductions share: a card, then its icon flies to
/// the booster's button and one is given. The booster is granted as the icon
/// leaves, so leaving the level meanwhile loses nothing; the introduction
/// counts as seen once the card has faded out.
class TutorialBoosterGameplayAddon : public BaseGameplayAddon {
public:
    float ShowDuration = 0.3f;

protected:
    TutorialBoosterGameplayAddon(std::string name, game::GameItemType kind, BoosterUnlockedView& view)
        : BaseGameplayAddon(std::move(name)), _kind(kind), _view(view) {}
    /// Not when `flagKey` says it was seen, without a hub, or where the mode
    /// hides the booster buttons.
    bool CanShow(GameplayManager& gm, const char* flagKey) const;
    /// Shows the card; the two callbacks are the kind's own, and run only while
    /// this add-on and the controller still stand.
    void ShowCard(GameplayManager& gm, std::function<void(GameplayManager&)> onHideStart,
                  std::function<void()> onHidden);
    /// The icon's flight into the button, `landScale` its size on arrival; one booster is granted.
    void FlyIconToButton(GameplayManager& gm, float landScale);

private:
    game::GameItemType _kind;
    BoosterUnlockedView& _view;
};

/// Introduces the hint at its unlock level, once per installation.
class TutorialHintGameplayAddon : public TutorialBoosterGameplayAddon {
public:
    static constexpr const char* PrefKeyTutorialHintFlag = "PrefKey_TutorialHintFlag";
    explicit TutorialHintGameplayAddon(BoosterUnlockedView& view)
        : TutorialBoosterGameplayAddon("TutorialHintAddon", game::GameItemType::Hint, view) {}
    void OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) override;

private:
    void OnHintViewHideStart(GameplayManager& gm) { FlyIconToButton(gm, 0.5f); }
    void OnHintViewHidden();
};

/// Introduces the time freeze once per installation: at its unlock level when
/// main levels are timed, else in the first timed daily challenge.
class TutorialFreezeGameplayAddon : public TutorialBoosterGameplayAddon {
public:
    static constexpr const char* PrefKeyTutorialFreezeFlag = "PrefKey_TutorialFreezeFlag";
    explicit TutorialFreezeGameplayAddon(BoosterUnlockedView& view)
        : TutorialBoosterGameplayAddon("TutorialFreezeAddon", game::GameItemType::TimeFreeze, view) {}
    void OnLevelIntroEnded(GameplayManager& gm, bool isProgressLoaded) override;

private:
    void OnFreezeViewHideStart(GameplayManager& gm) { FlyIconToButton(gm, 0.1f); }
    void OnFreezeViewHidden();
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
    /// The note's words, with the price of asking a witness under `option`.
    static std::string WitnessIntroText(const game::CoinRVPayOption& option);

private:
    void OnWitnessIrisHidden(GameplayManager& gm);
};

}  // namespace play
