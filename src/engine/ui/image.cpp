/*
 * Draws an optional shape and then an optional sprite over it, both tinted by _color and placed in
 * the node's local rectangle. The setters only store values; Draw works out lip, fill and aspect
 * from them each time. Straight fills clip the shape but trim the sprite's rectangle and uv
 * together, while radial fills use an arc for the shape and a triangle fan for the sprite. The
 * tweens at the end animate colour and fill amount through the same setters.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/draw.h"

namespace ui {

using engine::DrawList;
using engine::Rect;

Image::Image(std::string name, engine::Sprite sprite, const Layout& layout)
    : Node(std::move(name), layout), _sprite(std::move(sprite)) {
    SetTouchable(true);
}

Image::Image(std::string name, const ShapeStyle& shape, const Layout& layout)
    : Node(std::move(name), layout), _shape(shape), _hasShape(true) {
    SetTouchable(true);
}

void Image::SetSprite(engine::Sprite sprite) { _sprite = std::move(sprite); }

// The amount is stored as given; CutLinear and RadialFill clamp it to 0..1 when drawing.
void Image::SetFill(FillMethod method, float amount, bool clockwise) {
    _fill = method;
    _fillAmount = amount;
    _clockwise = clockwise;
}

namespace {

// The part of `r` that a horizontal or vertical fill keeps, and the matching uv.
void CutLinear(FillMethod method, float amount, Rect& r, Rect& uv) {
    amount = engine::math::Clamp01(amount);
    if (method == FillMethod::Horizontal) {
        // Rectangle and uv shrink by the same factor, so the picture is cut and not squeezed: 0.25
        // of a 200 wide image draws 50 units showing the left quarter.
        r.w *= amount;
        uv.w *= amount;
    } else if (method == FillMethod::Vertical) {
        r.h *= amount;
        // For an amount of 0.25 and a full uv this gives y 0.75 and height 0.25.
        uv.y += uv.h * (1 - amount);  // v runs down: keep the bottom of the picture
        uv.h *= amount;
    }
}

// A pie of the rectangle from the top, `amount` of a turn, as textured triangles.
void RadialFill(DrawList& list, engine::TextureId tex, Rect r, Color tint, float amount, bool clockwise) {
    amount = engine::math::Clamp01(amount);
    if (amount <= 0) return;
    // The fan gets finer with the angle it covers: 64 steps for a full turn, 16 for a quarter, and
    // never fewer than 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * amount)));
    const Vec2 c = r.Center();
    const float reach = std::max(r.w, r.h);  // far enough to leave the rectangle, then clipped to it
    std::vector<engine::Vertex> verts;
    std::vector<uint32_t> idx;
    // Local y runs up but v runs down, hence the 1 minus.
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; };
    verts.push_back({c, tint, uvOf(c)});
    for (int i = 0; i <= steps; ++i) {
        // Sine goes to x and cosine to y, so angle 0 points up and a clockwise quarter turn ends
        // pointing right.
        float a = amount * 2 * engine::math::Pi * i / steps * (clockwise ? 1 : -1);
        Vec2 dir{std::sin(a), std::cos(a)};
        // Walk the ray to the rectangle's edge.
        float tx = std::fabs(dir.x) > 1e-6f ? (r.w * 0.5f) / std::fabs(dir.x) : 1e9f;
        // A ray almost parallel to an axis never meets that pair of edges; the huge value avoids a
        // division by about zero and lets the other axis decide.
        float ty = std::fabs(dir.y) > 1e-6f ? (r.h * 0.5f) / std::fabs(dir.y) : 1e9f;
        Vec2 p = c + dir * std::min({tx, ty, reach});
        verts.push_back({p, tint, uvOf(p)});
        if (i > 0) {
            uint32_t n = static_cast<uint32_t>(verts.size());
            // Vertex 0 is the centre. Each triangle joins it to the last two rim points, so the
            // first rim point adds none.
            idx.insert(idx.end(), {0, n - 2, n - 1});
        }
    }
    list.Triangles(tex, verts, idx);
}

}  // namespace

void Image::Draw(DrawList& list) const {
    const Rect rect = GetLocalRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    const bool filled = _fill != FillMethod::None;
    if (filled && _fillAmount <= 0) return;

    if (_hasShape) {
        const ShapeStyle& s = _shape;
        // Capped at half the height so that the face keeps at least the other half.
        const float lip = s.lip.a > 0 ? std::min(s.lipHeight, rect.h * 0.5f) : 0;
        // A lip of 10 shows 10 units when raised and 3 when fully sunk. The face's height takes
        // off the whole lip, so sinking moves the face without resizing it.
        const float lipShown = lip * (1 - 0.7f * engine::math::Clamp01(_sink));
        Rect face{rect.x, rect.y + lipShown, rect.w, rect.h - lip};
        const bool linearCut = filled && _fill != FillMethod::Radial;
        if (linearCut) {
            Rect cut = rect, uv{0, 0, 1, 1};
            CutLinear(_fill, _fillAmount, cut, uv);
            // Clipping cuts the finished shape, so its corners are not squeezed into the smaller
            // rectangle. The PopClip below must run under the same condition.
            list.PushClip(cut);
        }
        if (filled && _fill == FillMethod::Radial) {
            const Vec2 c = rect.Center();
            // A counter-clockwise fill has to end at the top: a quarter runs from 270 to 360
            // degrees.
            float from = _clockwise ? 0 : 360 * (1 - _fillAmount);
            list.FillArc(c, std::min(rect.w, rect.h) * 0.5f, 0, from, from + 360 * _fillAmount, s.fill * _color);
        } else if (s.circle) {
            const float radius = std::min(face.w, face.h) * 0.5f;
            const Vec2 c = face.Center();
            // The lip is a second circle of the same radius, lowered by the visible lip; the face
            // drawn next covers the rest of it.
            if (lip > 0) list.FillCircle({c.x, c.y - lipShown}, radius, s.lip * _color);
            list.FillCircle(c, radius, s.fill * _color);
            if (s.gradientTop.a > 0) {
                // A lighter upper half gives the round face the same sheen as the boxes.
                list.FillArc(c, radius * 0.82f, 0, -70, 70, s.gradientTop.WithAlpha(s.gradientTop.a * 0.35f) * _color);
            }
            if (s.strokeWidth > 0 && s.stroke.a > 0) list.StrokeCircle(c, radius, s.strokeWidth, s.stroke * _color);
        } else {
            // As tall as the face but resting on the bottom edge, so only the band below the
            // raised face stays visible.
            if (lip > 0) list.FillRoundRect({rect.x, rect.y, rect.w, face.h}, s.radius, s.lip * _color);
            if (s.gradientTop.a > 0)
                list.FillRoundRectGradient(face, s.radius, s.gradientTop * _color, s.fill * _color);
            else
                list.FillRoundRect(face, s.radius, s.fill * _color);
            if (s.strokeWidth > 0 && s.stroke.a > 0)
                list.StrokeRoundRect(face, s.radius, s.strokeWidth, s.stroke * _color);
        }
        if (linearCut) list.PopClip();
    }

    if (_sprite.IsEmpty()) return;
    Rect r = rect;
    if (_hasShape && _shape.lip.a > 0) {
        const float lip = std::min(_shape.lipHeight, rect.h * 0.5f);
        // The same rectangle as the shape's face above, so the sprite sinks with it; change both
        // together.
        r = {rect.x, rect.y + lip * (1 - 0.7f * engine::math::Clamp01(_sink)), rect.w, rect.h - lip};
    }
    const Vec2 natural = _sprite.NaturalSize();
    if (_preserveAspect && !_sliced && natural.x > 0 && natural.y > 0) {
        // The smaller ratio makes the whole picture fit: 100x50 in a 200x200 box gets k = 2, so
        // 200x100 with 50 units free above and below.
        float k = std::min(r.w / natural.x, r.h / natural.y);
        Vec2 size = natural * k;
        r = {r.x + (r.w - size.x) * 0.5f, r.y + (r.h - size.y) * 0.5f, size.x, size.y};
    }
    // A nine-slice stretches its middle whatever the raster's size; any other
    // picture gets a raster of the size it is drawn at once it stays there.
    const float ps = list.PixelScale();
    const engine::TextureId tex =
        _sliced ? _sprite.GetTexture(std::max(r.w, r.h) * ps) : _sprite.GetTexture(engine::Vec2{r.w * ps, r.h * ps});
    if (!tex) return;
    if (_sliced) {
        list.SlicedImage(tex, natural, r, _sprite.GetBorder(), 1, _color);
        return;
    }
    if (filled && _fill == FillMethod::Radial) {
        RadialFill(list, tex, r, _color, _fillAmount, _clockwise);
        return;
    }
    Rect uv{0, 0, 1, 1};
    // Runs after the aspect fit, so the amount is a share of the picture and not of the node's
    // box.
    if (filled) CutLinear(_fill, _fillAmount, r, uv);
    list.Image(tex, r, _color, uv);
}

namespace tweens {

// The lambdas hold the image by reference, so it must be alive whenever they are called.
engine::Tween Color(Image& image, engine::Color to, float duration) {
    return engine::tween::Colour(
        image, [&image] { return image.GetColor(); }, [&image](engine::Color c) { image.SetColor(c); }, to, duration);
}

engine::Tween Fill(Image& image, float to, float duration) {
    return engine::tween::Float(
        image, [&image] { return image.GetFillAmount(); }, [&image](float v) { image.SetFillAmount(v); }, to, duration);
}

}  // namespace tweens

}  // namespace ui
