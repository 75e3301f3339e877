#pragma once
// The tutorial's overlays: a dark full-screen blocker the player taps away,
// spotlights over parts of the screen, text panels and finger markers.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace board {

/// Dims the screen above the board. It fades in with its "tap to continue"
/// greyed; `HideableDelay` + 0.6 s later a tap hides it, the invitation
/// lights, and its on-hide action runs once when it hides.
class GameplayIrisBlocker : public engine::Node {
public:
    GameplayIrisBlocker();
    engine::Tween AnimateShow(std::function<void()> onHide, float duration);
    engine::Tween AnimateHide(float duration);
    void ImmediateHide();
    void TriggerOnHide();
    bool IsShow() const { return _isShow; }
    bool IsHideable() const { return _isHideable; }
    void OnPointer(engine::PointerEvent& event) override;
    /// While the blocker shows, a touch that starts on `part` (what a
    /// spotlight lights) puts it away at once, running its on-hide action,
    /// and goes on to that part: a card under it takes the touch as usual (a
    /// tap opens it, a hold shows it up close), and `action`, when given, runs
    /// for a part that is not a card (the witness). The parts are forgotten
    /// when the blocker hides.
    void PassThrough(engine::Node& part, std::function<void()> action = nullptr);
    float HideableDelay = 2;
    /// The invitation's opacity while a tap does not count yet.
    static constexpr float WaitingCueOpacity = 0.45f;

private:
    struct Part {
        engine::Ref<engine::Node> node;
        std::function<void()> action;
    };
    std::vector<Part> _passThrough;
    ui::Image& _shade;
    ui::Label& _tapToContinue;
    std::function<void()> _onHide;
    engine::Tween _hideable;
    bool _isShow = false, _isHideable = false;
};

/// A bright ring with a note, drawn over one part of the screen above the blocker.
/// The part it lights, when given, is drawn above the blocker while the
/// spotlight shows, so it stands out bright, and goes back to its own order
/// when the spotlight hides. The note stays wholly inside the spotlight's parent.
class GameplayIrisMask : public engine::Node {
public:
    GameplayIrisMask(std::string name, const engine::Layout& layout);
    /// `touchable`: whether the lit part still takes touches while it shows
    /// (otherwise a touch on it reaches the blocker).
    void SetTarget(engine::Node& target, bool touchable);
    engine::Tween AnimateShow(float duration);
    void ImmediateHide();
    bool IsShow() const { return _isShow; }
    engine::Node& FrontCanvasGroup() { return _front; }
    void SetText(const std::string& text);
    const std::string& GetText() const { return _text.GetText(); }
    /// Moves the note just below `world` (a rectangle in world space: the
    /// board), or just above it when there is no room below, so it covers
    /// nothing in it.
    void PlaceNoteClearOf(const engine::Rect& world);

private:
    void RaiseTarget();
    void LowerTarget();
    void KeepNoteInside();
    void FitPlate();

    engine::Node& _front;
    ui::Image& _ring;
    ui::Image& _plate;
    ui::Label& _text;
    engine::Ref<engine::Node> _target;
    bool _targetTouchable = true, _raised = false;
    int _targetOrder = 0;
    bool _targetOverride = false, _targetBlocks = true;
    bool _isShow = false;
};

/// A tutorial step's picture: a cream panel of text at the top, middle or bottom.
/// A panel that waits for a tap keeps a line at its foot for the "Tap to
/// continue" that `ShowTapToContinue` fades in once a tap would be taken.
class TutorialFocus : public engine::Node {
public:
    enum class Place { Top, Center, Bottom };
    TutorialFocus(std::string name, const std::string& text, Place place, bool awaitsTap = false);
    const std::string& GetText() const { return _text.GetText(); }
    void SetText(const std::string& text);
    void ShowTapToContinue();
    bool IsTapToContinueShown() const;

private:
    ui::Label& _text;
    ui::Label* _tapToContinue = nullptr;
};

/// Reads "top", "center" or "bottom" (the default).
TutorialFocus::Place TutorialFocusPlace(const std::string& place);

/// A pointing finger that bobs over a card.
class TutorialFinger : public engine::Node {
public:
    TutorialFinger();
    void OnEnable() override;

private:
    engine::Tween _bob;
};

}  // namespace board
