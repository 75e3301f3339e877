#pragma once
// An image: a sprite or a flat/rounded shape, tinted, nine-sliced, or filled
// (a fill amount cuts it horizontally, vertically or radially). A sprite that
// cannot be found draws nothing; its shape, if any, still draws.
#include "engine/assets.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace ui {

using engine::Color;
using engine::Layout;
using engine::Vec2;

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// What an image draws when it has no sprite, or under its sprite.
struct ShapeStyle {
    Color fill = Color::White();
    float radius = 0;       ///< corner radius in local units
    Color lip{0, 0, 0, 0};  ///< a darker band under the shape (chunky buttons)
    float lipHeight = 0;
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;
    Color gradientTop{0, 0, 0, 0};  ///< when alpha > 0, fill is a vertical gradient
    bool circle = false;
};

/// Draws its shape, then its sprite, in its rectangle. Catches touches unless
/// told not to.
class Image : public engine::Node {
public:
    Image(std::string name, engine::Sprite sprite, const Layout& layout = engine::Fill());
    Image(std::string name, const ShapeStyle& shape, const Layout& layout = engine::Fill());
    void SetSprite(engine::Sprite sprite);
    const engine::Sprite& GetSprite() const { return _sprite; }
    void SetShape(const ShapeStyle& shape) {
        _shape = shape;
        _hasShape = true;
    }
    const ShapeStyle& GetShape() const { return _shape; }
    void SetColor(Color c) { _color = c; }
    Color GetColor() const { return _color; }
    void SetSliced(bool sliced) { _sliced = sliced; }
    void SetFill(FillMethod method, float amount = 1, bool clockwise = true);
    void SetFillAmount(float amount) { _fillAmount = amount; }
    float GetFillAmount() const { return _fillAmount; }
    /// Keeps the sprite's aspect inside the rectangle.
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    /// Images catch touches by default; decorations turn it off.
    void SetRaycastTarget(bool v) { SetTouchable(v); }
    /// How far the shape has sunk onto its lip, 0 (raised) to 1 (pressed):
    /// a pressed button shows less of its lip.
    void SetSink(float sink) { _sink = sink; }
    float GetSink() const { return _sink; }
    void Draw(engine::DrawList& list) const override;

private:
    engine::Sprite _sprite;
    ShapeStyle _shape;
    bool _hasShape = false, _sliced = false, _preserveAspect = true, _clockwise = true;
    Color _color = Color::White();
    FillMethod _fill = FillMethod::None;
    float _fillAmount = 1, _sink = 0;
};

namespace tweens {
engine::Tween Color(Image& image, engine::Color to, float duration);
engine::Tween Fill(Image& image, float to, float duration);
}  // namespace tweens

}  // namespace ui
