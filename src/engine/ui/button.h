#pragma once
// A button: a touchable face (shape or sprite) that reacts to a press by
// sinking onto its lip and scaling down, and reports a click when released
// over itself. A non-interactable button (itself or any group above) greys
// and ignores touches.
#include <optional>

#include "engine/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

/// How a button looks. The label sits on the face, above the lip.
struct ButtonStyle {
    ShapeStyle face;
    ShapeStyle disabledFace;
    engine::TextStyle text;
    float pressScale = 0.94f;
    engine::Sprite sprite;  ///< drawn over the face when set
};

/// A clickable face with a label. `Clicked` fires on release over the button
/// (or `Click()`), never when it cannot be clicked; listeners may destroy the
/// button. The press look (sinking and shrinking) is drawn on the face and
/// label, so tweens on the button's own scale and position stay free.
class Button : public engine::Node {
public:
    Button(std::string name, const ButtonStyle& style, const engine::Layout& layout, std::string text = {});
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }
    /// Interactable itself and within every group above.
    bool CanClick() const;
    void SetText(std::string text);
    Label& GetLabel() { return _label; }
    Image& GetFace() { return _face; }
    void SetStyle(const ButtonStyle& style);
    const ButtonStyle& GetStyle() const { return _style; }
    bool IsPressed() const { return _pressed; }
    /// Clicks programmatically (same checks as a touch).
    void Click();

    engine::Signal<> Clicked;
    engine::Signal<> PressedDown;

    void OnPointer(engine::PointerEvent& e) override;
    void Update(float dt) override;

private:
    void ApplyLook();
    void ApplyPress();
    ButtonStyle _style;
    Image& _face;
    Label& _label;
    bool _interactable = true, _pressed = false, _shownEnabled = true;
    float _pressAnim = 0;
};

}  // namespace ui
