#pragma once
// The innocent/criminal switch under the board. It only shows the choice
// (which belongs to the level-play controller) and reports taps.
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/ui/fwd.h"

namespace play {

/// Two buttons: the chosen one raised and full size, the other smaller and
/// flat. The chosen one is not interactable, so only the other reports a tap
/// through `ToggleClickedCallback` (true: innocent).
class InputToggleView : public engine::Node {
public:
    InputToggleView(std::string name, const engine::Layout& layout);
    void SetFocus(bool isOpenMode);
    engine::Tween AnimateFocus(bool isOpenMode, float duration = -1);
    /// Sprites are content names; empty keeps the default glyph.
    void SetOpenSprite(const std::string& sprite);
    void SetCaptureSprite(const std::string& sprite);
    /// Empty puts the localised default label.
    void SetOpenText(const std::string& text);
    void SetCaptureText(const std::string& text);
    ui::Button& OpenButton() { return _open; }
    ui::Button& CaptureButton() { return _capture; }

    engine::Signal<bool> ToggleClickedCallback;

    float IconFloatY = 17, FocusMoveDuration = 0.15f, UnfocusButtonScale = 0.8f;

private:
    void ApplyInstant(bool isOpenMode);
    void RefreshLabels();
    ui::Button& _focus;
    ui::Button& _open;
    ui::Button& _capture;
    std::string _openIcon = "\U0001F607", _captureIcon = "\U0001F608";
    std::string _openText, _captureText;
    engine::Tween _focusTween;
};

}  // namespace play
