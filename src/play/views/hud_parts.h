#pragma once
// Small pieces of the level-play head-up display: the chances (hearts), the
// count of criminals still hidden, the intro banner and a booster button.
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"
#include "hub/foundation/game_item.h"

namespace game {
class IconButton;
class PillCounter;
}  // namespace game

namespace play {

/// One heart per life in a dark pill; a used chance shows a dark heart. A
/// wrong open's effect flies to the newest used heart (`GetImage`).
class ChancesView : public engine::Node {
public:
    ChancesView(std::string name, const engine::Layout& layout);
    void SetImageCount(int count);
    int ImageCount() const { return static_cast<int>(_hearts.size()); }
    /// Lights `used` hearts as used; animated pops the newly used one.
    /// Stops a running `AnimateValue` where it stands.
    void SetValue(int used, bool animate);
    /// Hearts change one after another: each newly used heart pops (0.35 s),
    /// each returned one shakes back (`ReduceAnimDuration`). The value is
    /// the new one at once.
    engine::Tween AnimateValue(int used);
    float ReduceAnimDuration = 0.35f;
    int Value() const { return _used; }
    /// The heart at `index`, or null.
    engine::Node* GetImage(int index);

private:
    void Arrange();
    ui::Image& _pill;
    std::vector<ui::Image*> _hearts;
    int _used = 0;
    engine::Tween _valueTween;
};

/// The criminal icon and the count of criminal cards still closed ("5 left").
class CriminalBarView : public engine::Node {
public:
    CriminalBarView(std::string name, const engine::Layout& layout);
    void SetIcon(const std::string& sprite);
    /// The criminals still closed, or `UnknownText` for a level that keeps
    /// their number secret.
    void SetCountText(std::optional<int> count);
    engine::Node& Icon();
    engine::Tween AnimateShake();
    const std::string& Text() const;
    std::string UnknownText = "?";

private:
    game::PillCounter& _pill;
};

/// The banner across the screen that shows the level's intro text (or the
/// hard-level warning) while the camera frames the board.
class IntroBarView : public engine::Node {
public:
    IntroBarView(std::string name, const engine::Layout& layout, bool hard);
    void SetText(std::string text);
    engine::Tween AnimateShow(float duration);
    engine::Tween AnimateHide(float duration);
    void ImmediateHide();

private:
    ui::Image& _band;
    ui::Label& _text;
};

/// States of a booster button; the numbers are reported to analytics.
enum class BoosterButtonState { None = 0, Locked = 1, Disabled = 2, Idle = 3, IdleHighlight = 4, Active = 5 };

/// A booster: its icon, the amount held, a lock with the unlock level, and
/// the armed look while Active. A tap raises `ClickedCallback`; the owner
/// decides what it does and moves the state.
class BoosterButton : public engine::Node {
public:
    BoosterButton(std::string name, const engine::Layout& layout, game::GameItemType type, std::string icon);
    game::GameItemType ItemType() const { return _type; }
    BoosterButtonState State() const { return _state; }
    /// Sets the state; reports (button, old, new) when `notify`.
    void SetState(BoosterButtonState state, bool notify = true);
    void SetQuantity(int quantity);
    /// The lock shows "Lv. {0}" with the level the booster unlocks at.
    void SetLockLevelText(int level);
    /// Whether the button takes taps (off during the intro).
    void SetComponentEnabled(bool enabled);
    ui::Button& GetButton();
    engine::Signal<BoosterButton&> ClickedCallback;
    engine::Signal<BoosterButton&, BoosterButtonState, BoosterButtonState> StateChangedCallback;

private:
    void ApplyLook();
    game::GameItemType _type;
    game::IconButton& _icon;
    ui::Image& _lockPlate;
    ui::Label& _lock;
    ui::Image& _armed;
    BoosterButtonState _state = BoosterButtonState::Idle;
    int _quantity = 0;
    int _lockLevel = 0;
    engine::Tween _pulse;
};

}  // namespace play
