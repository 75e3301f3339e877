#pragma once
// The piggy bank's screens: the side button with its bar and full look (also
// the target of flying piggy coins), and the dialog with the progress, the
// store price and the break button.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/popup.h"
#include "hub/foundation/spawn_fly_receiver.h"
#include "menu/home/side_button.h"

namespace game {

class DialogFrame;
class GamePiggyBankManager;
class ProgressPill;
struct CycleProgressData;

/// The piggy picture's two looks, named as the pictures' states.
struct PiggyBankLook {
    static constexpr const char* Idle = "PiggyBank-Empty";
    static constexpr const char* Ready = "PiggyBank-Full";
};

/// A side button on the left rail: the piggy, a bar with "350/700" or
/// "FULL", and a mark while full. It slides as every side button does.
class PiggyBankButton : public SideButton {
public:
    static constexpr const char* BarValueFormat = "<color=#FFFF00>{0}</color>/{1}";

    PiggyBankButton();
    /// From the service's current piggy bank; does nothing without it.
    void UpdateViewByCurrentData(GamePiggyBankManager* piggy);
    void UpdateView(const CycleProgressData& data);
    void SetBarPct(float fraction);
    /// "FULL" once the value reaches the target.
    void SetBarText(int value, int target);
    void SetReadyViewActive(bool ready);
    const std::string& IconState() const { return _iconState; }
    bool IsNotifActive() const;
    /// Counts the bar from `from` to `to` of `maximum`, a whole bar in 1 / `speed` s.
    engine::Tween AnimateBarFromTo(float from, float to, float maximum, float speed);
    engine::Tween AnimateTwitch();
    void SetButtonInteractable(bool value);
    ui::Button& GetButton() { return _button; }
    engine::Signal<> ButtonClickedCallback;

private:
    ui::Button& _button;
    ui::Image& _ring;
    ProgressPill& _bar;
    ui::Image& _notif;
    std::string _iconState;
    engine::Tween _barTween, _twitch;
};

/// Where flying piggy coins land: the button twitches for each and its bar
/// counts up once the first arrives.
class PiggyBankSpawnReceiver : public engine::Node, public ISpawnFlyReceiver {
public:
    PiggyBankSpawnReceiver(PiggyBankButton& button, GamePiggyBankManager* piggy);
    engine::Node& SpawnFlyTargetTransform() override { return _button; }
    void OnSpawnFlyReachedTarget() override { _button.AnimateTwitch(); }
    void OnSpawnFlyUpdateValue(int to) override;
    void SetFromValue(int value) { _fromValue = value; }

private:
    PiggyBankButton& _button;
    GamePiggyBankManager* _piggy;
    int _fromValue = 0;
};

/// The dialog: the piggy, its progress, and, once full, the break button
/// with the store price. It holds no rules: its owner links the break.
class PiggyBankPopup : public Popup {
public:
    static constexpr const char* BarValueFormat = "<color=#FFFF00>{0}</color>/{1}";

    explicit PiggyBankPopup(GamePiggyBankManager* piggy);
    /// Fills it from the service and `price` (empty when the store cannot sell it).
    void UpdateViewByCurrentData(const std::string& price);
    void UpdateView(const CycleProgressData& data, const std::string& price);
    void SetBarPct(float fraction);
    /// "700/700" at most: the dialog says it is full with its stamp.
    void SetBarText(int value, int target);
    /// The full look: the break button, its text and a "FULL" stamp on the piggy.
    void SetFullViewActive(bool full);
    /// Plays the picture's state `state` ("PiggyBank-Full" or "PiggyBank-Empty")
    /// unless it is the current one.
    void SetIconAnimatorState(const std::string& state);
    bool IsFullMarkShown() const;
    void SetPriceTexts(const std::string& price);
    const std::string& IconState() const { return _iconState; }
    /// The piggy picture: the reward dialog's chest starts from it.
    ui::Image& IconImage() { return _icon; }
    ui::Button& BreakButton() { return _breakButton; }
    ui::Button& DisabledBreakButton() { return _disabledBreakButton; }

    engine::Signal<> CloseClickedCallback, BreakClickedCallback;

private:
    GamePiggyBankManager* _piggy;
    DialogFrame& _frame;
    ui::Image& _icon;
    ui::Image& _fullMark;
    ProgressPill& _bar;
    ui::Label& _descProgressText;
    ui::Label& _descFullText;
    ui::Button& _disabledBreakButton;
    ui::Button& _breakButton;
    std::string _iconState, _price;
};

}  // namespace game
