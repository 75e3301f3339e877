// Row, column and grid layout. Children are placed by their top-left corner
// measured from the group's top-left, inside the padding; a child's pivot
// and size are kept (stretch and grid cells set the size).
#include <cmath>
#include <cstring>

#include "engine/ui/widgets.h"

namespace ui {

LayoutGroup::LayoutGroup(std::string name, Kind kind, const engine::Layout& layout, float spacing)
    : Node(std::move(name), layout), _kind(kind), _spacing{spacing, spacing} {}

namespace {

// Puts `child` with its top-left corner at `topLeft` (Y down from the group's top-left).
void PlaceTopLeft(engine::Node& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.GetPivot();
    child.SetPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

void LayoutGroup::Rebuild() {
    std::vector<engine::Node*> items;
    for (const auto& c : Children())
        if (c->IsActiveSelf() && !c->IsDestroying()) items.push_back(c.get());
    const Vec2 own = GetSize();
    const float padL = _padding.x, padT = _padding.y, padR = _padding.w, padB = _padding.h;
    const Vec2 inner{own.x - padL - padR, own.y - padT - padB};
    Vec2 content{0, 0};

    if (_kind == Kind::Grid) {
        const int fit = static_cast<int>(std::floor((inner.x + _spacing.x) / (_cell.x + _spacing.x)));
        const int cols = std::max(1, _columns > 0 ? _columns : fit);
        const int n = static_cast<int>(items.size());
        const int rows = (n + cols - 1) / cols;
        const int usedCols = std::min(cols, std::max(n, 1));
        content = {usedCols * _cell.x + (usedCols - 1) * _spacing.x,
                   rows * _cell.y + std::max(0, rows - 1) * _spacing.y};
        const float x0 = padL + (_fitH ? 0 : (inner.x - content.x) * _align.x);
        const float y0 = padT + (_fitV ? 0 : (inner.y - content.y) * _align.y);
        // A short last row may be placed by the horizontal alignment too (a
        // single row is placed already: the content is as wide as it).
        const int lastRowCount = n - (rows - 1) * cols;
        const float lastRowShift =
            _alignLastRow && rows > 0 ? (usedCols - lastRowCount) * (_cell.x + _spacing.x) * _align.x : 0.f;
        for (int i = 0; i < n; ++i) {
            const int col = i % cols, row = i / cols;
            const float shift = row == rows - 1 ? lastRowShift : 0.f;
            PlaceTopLeft(*items[i], {x0 + shift + col * (_cell.x + _spacing.x), y0 + row * (_cell.y + _spacing.y)},
                         _cell);
        }
    } else {
        const bool row = _kind == Kind::Row;
        const float gap = row ? _spacing.x : _spacing.y;
        float along = 0, across = 0;
        for (auto* c : items) {
            const Vec2 s = c->GetSize();
            along += row ? s.x : s.y;
            across = std::max(across, row ? s.y : s.x);
        }
        along += gap * std::max(0, static_cast<int>(items.size()) - 1);
        content = row ? Vec2{along, across} : Vec2{across, along};
        const bool fitAlong = row ? _fitH : _fitV, fitAcross = row ? _fitV : _fitH;
        const float innerAlong = row ? inner.x : inner.y;
        const float innerAcross = fitAcross ? across : (row ? inner.y : inner.x);
        float cursor = fitAlong ? 0 : (innerAlong - along) * (row ? _align.x : _align.y);
        for (auto* c : items) {
            Vec2 s = c->GetSize();
            float& cross = row ? s.y : s.x;
            if (_stretchCross) cross = innerAcross;
            const float offset = (innerAcross - cross) * (row ? _align.y : _align.x);
            const Vec2 at = row ? Vec2{padL + cursor, padT + offset} : Vec2{padL + offset, padT + cursor};
            PlaceTopLeft(*c, at, s);
            cursor += (row ? s.x : s.y) + gap;
        }
    }

    if (_fitH || _fitV) {
        // The size delta moves by what the size must change, whatever the anchors.
        Vec2 delta = GetSizeDelta();
        if (_fitH) delta.x += content.x + padL + padR - own.x;
        if (_fitV) delta.y += content.y + padT + padB - own.y;
        SetSizeDelta(delta);
        // Children hang from the top-left corner, so a new size leaves them in place.
    }
    _signature = Signature();
}

uint64_t LayoutGroup::Signature() const {
    // What a layout depends on: the group's size and its children's identity, activity and sizes.
    uint64_t h = 0xcbf29ce484222325ull;
    h = Mix(h, Bits(GetSize().x));
    h = Mix(h, Bits(GetSize().y));
    uint64_t n = 0;
    for (const auto& c : Children()) {
        if (!c->IsActiveSelf() || c->IsDestroying()) continue;
        h = Mix(Mix(Mix(h, reinterpret_cast<uintptr_t>(c.get())), Bits(c->GetSize().x)), Bits(c->GetSize().y));
        ++n;
    }
    return Mix(h, n);
}

void LayoutGroup::LateUpdate() {
    if (Signature() != _signature) Rebuild();
}

}  // namespace ui
