/*
 * Packs children of differing spans into grid cells, turns the cells into pixel rectangles and
 * applies these to the child nodes. Compute is the pass itself: container and base cell size, then
 * cell positions, then the actual grid size, then rectangles and alignment, each step reading what
 * the earlier ones left in State. The node gathers the spans, calls Compute and writes the result
 * to its children. Rectangles count y downwards from the top until the node flips them. LateUpdate
 * repeats the pass when a hash of the inputs differs.
 */
#include "liveops/layout/flexible_grid_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>

#include "engine/log.h"

namespace game {

// ---- rectangles and blocks ------------------------------------------------------

CellRect RectExtensions::BoundingBox(const CellRect& a, const CellRect& b) {
    // Works on far edges and subtracts the origin last: {0,0,2,1} and {1,1,2,2} give {0,0,3,3}.
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

CellRect RectExtensions::BoundingBox(const std::vector<CellRect>& rects) {
    // Without this check front() would be undefined on an empty list.
    if (rects.empty()) return {};
    CellRect box = rects.front();
    for (const CellRect& r : rects) box = BoundingBox(box, r);
    return box;
}

PixelRect RectExtensions::BoundingBox(const PixelRect& a, const PixelRect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

std::vector<std::pair<int, int>> RectExtensions::GetOccupiedCells(const CellRect& rect) {
    std::vector<std::pair<int, int>> cells;
    for (int y = rect.y; y < rect.y + rect.h; ++y)
        for (int x = rect.x; x < rect.x + rect.w; ++x) cells.emplace_back(x, y);
    return cells;
}

// Zero rows give 0 instead of a division by zero, and the search for the best grid treats a ratio
// of 0 as nothing to compare.
float RectExtensions::GetRatio(int columns, int rows) {
    return rows == 0 ? 0.f : static_cast<float>(columns) / static_cast<float>(rows);
}

Block Block::operator+(const Block& other) const {
    Block sum;
    sum.elementIndexes = elementIndexes;
    sum.elementIndexes.insert(sum.elementIndexes.end(), other.elementIndexes.begin(), other.elementIndexes.end());
    sum.min = std::min(min, other.min);
    sum.max = std::max(max, other.max);
    return sum;
}

void IndependentBlocks::AddElement(int index, int firstLine, int lastLine) {
    std::vector<size_t> overlapping;
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].min <= lastLine && firstLine <= blocks[i].max) overlapping.push_back(i);
    size_t chosen;
    if (overlapping.empty()) {
        blocks.emplace_back();
        chosen = blocks.size() - 1;
    } else if (overlapping.size() == 1) {
        chosen = overlapping.front();
    } else {
        Block merged = blocks[overlapping.front()];
        for (size_t k = 1; k < overlapping.size(); ++k) merged = merged + blocks[overlapping[k]];
        // Erasing from the highest index down keeps the remaining indexes valid. The merged block
        // was copied beforehand, so nothing is lost.
        for (size_t k = overlapping.size(); k-- > 0;) blocks.erase(blocks.begin() + static_cast<long>(overlapping[k]));
        blocks.push_back(std::move(merged));
        chosen = blocks.size() - 1;
    }
    Block& block = blocks[chosen];
    block.elementIndexes.push_back(index);
    block.min = std::min(block.min, firstLine);
    block.max = std::max(block.max, lastLine);
}

// ---- the element ----------------------------------------------------------------

FlexibleLayoutElement::FlexibleLayoutElement(int columns, int rows)
    : Node("FlexibleLayoutElement"), _columns(std::max(1, columns)), _rows(std::max(1, rows)) {}

// Spans below 1 are raised to 1, since an element of no cells would occupy nothing and let others
// be placed over it.
void FlexibleLayoutElement::SetSpan(int columns, int rows) {
    _columns = std::max(1, columns);
    _rows = std::max(1, rows);
    SetDirty();
}

// The element sits inside a grid child, so the grid is its grandparent. In an inactive tree
// nothing is notified; the changed span still alters the grid's signature and is picked up by a
// later LateUpdate.
void FlexibleLayoutElement::SetDirty() {
    if (!IsActiveInTree()) return;
    engine::Node* child = GetParent();
    if (auto* grid = child ? dynamic_cast<FlexibleGridLayout*>(child->GetParent()) : nullptr) grid->SetLayoutDirty();
}

// ---- the pass -------------------------------------------------------------------

namespace {

using Settings = FlexibleGridLayout::Settings;
using Spans = std::vector<std::pair<int, int>>;

// Columns and rows reachable by axis number, 0 for x and 1 for y, so one piece of code serves both
// filling directions.
struct Grid {
    int x, y;
    int& operator[](int axis) { return axis == 0 ? x : y; }
    int operator[](int axis) const { return axis == 0 ? x : y; }
};

float& At(engine::Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const engine::Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float PadAxis(const Settings& s, int axis) {
    return axis == 0 ? s.paddingLeft + s.paddingRight : s.paddingTop + s.paddingBottom;
}
float PadStart(const Settings& s, int axis) { return axis == 0 ? s.paddingLeft : s.paddingTop; }
float PadEnd(const Settings& s, int axis) { return axis == 0 ? s.paddingRight : s.paddingBottom; }
// At least 1, because the cell size is found by dividing by this count.
int BaseCells(const Settings& s, int axis) { return std::max(1, axis == 0 ? s.baseColumns : s.baseRows); }
bool FitterControls(const Settings& s, int axis) {
    return (axis == 0 ? s.horizontalFit : s.verticalFit) != FitMode::Unconstrained;
}
// Replaces infinity and NaN with 0, so that one unset size does not spread through the sums.
float Finite(float v) { return std::isfinite(v) ? v : 0.f; }

// Truncation rejects whatever crosses either edge. Otherwise just the filling axis is limited, and
// an element at least as long as the grid may start at 0: with 4 columns a span of 6 passes at x 0
// and fails at x 1. Without that exception it would find no place on any line.
bool CanFitInPosition(const Settings& s, const CellRect& r, Grid g, const std::set<std::pair<int, int>>& occupied) {
    if (s.overfilledBehavior == OverfilledBehavior::Truncate && (r.y + r.h > g.y || r.x + r.w > g.x)) return false;
    if (s.startAxis == 0) {
        if (r.x + r.w > g.x && !(r.w >= g.x && r.x == 0)) return false;
    } else {
        if (r.y + r.h > g.y && !(r.h >= g.y && r.y == 0)) return false;
    }
    for (auto& cell : RectExtensions::GetOccupiedCells(r))
        if (occupied.count(cell)) return false;
    return true;
}

// Scans from the first line for each element, so a small one can fill a gap left before larger
// ones. The order on screen can therefore differ from the order of the children.
CellRect FindFirstAvailablePosition(const Settings& s, const std::set<std::pair<int, int>>& occupied, int w, int h,
                                    Grid g) {
    const bool truncate = s.overfilledBehavior == OverfilledBehavior::Truncate;
    const int along = s.startAxis;  // the axis filled first
    const int lines = g[FlexibleGridLayout::OtherAxis(along)];
    // Without truncation a free line always comes after the occupied ones.
    int lastOccupied = 0;
    for (auto& [x, y] : occupied) lastOccupied = std::max(lastOccupied, along == 0 ? y : x);
    const int lineLimit = truncate ? lines : lastOccupied + 2;
    for (int line = 0; line < lineLimit; ++line)
        for (int pos = 0; pos < g[along]; ++pos) {
            CellRect r = along == 0 ? CellRect{pos, line, w, h} : CellRect{line, pos, w, h};
            if (CanFitInPosition(s, r, g, occupied)) return r;
        }
    // Reached under truncation alone, as otherwise position 0 of the free last line accepts any
    // span.
    return FlexibleGridLayout::NO_POSITION_FOUND;
}

// The result has one entry per span in the same order, including those without a place, because
// later steps use the index to find the child. With 3 columns filled by rows, widths 2, 2 and 1
// land at (0,0), (0,1) and (2,0).
std::vector<CellRect> CalculateGridPositions(const Settings& s, const Spans& spans, Grid g) {
    std::vector<CellRect> cells;
    std::set<std::pair<int, int>> occupied;
    for (auto [w, h] : spans) {
        CellRect r = FindFirstAvailablePosition(s, occupied, std::max(1, w), std::max(1, h), g);
        for (auto& cell : RectExtensions::GetOccupiedCells(r)) occupied.insert(cell);
        cells.push_back(r);
    }
    return cells;
}

float BoxRatio(const std::vector<CellRect>& cells) {
    CellRect box = RectExtensions::BoundingBox(cells);
    return RectExtensions::GetRatio(box.w, box.h);
}

// Tries other counts on the start axis when the packed box misses the designed ratio. Filling by
// rows with a base of 4 by 2, twelve single cells pack to 4 by 3, ratio 1.33 against 2. If growth
// is allowed, 5 columns give 5 by 3, ratio 1.67 and distance 1.2, while 6 to 8 give two rows and
// distances of 1.5 or more, so 5 columns win.
std::vector<CellRect> CalculateBestGridPositions(const Settings& s, const Spans& spans) {
    const Grid base{BaseCells(s, 0), BaseCells(s, 1)};
    std::vector<CellRect> best = CalculateGridPositions(s, spans, base);
    if (!s.preserveGridRatio) return best;
    const float target = RectExtensions::GetRatio(base.x, base.y);
    const float current = BoxRatio(best);
    if (current == target || current == 0) return best;
    const int axis = s.startAxis;
    const bool grow = current < target;
    if (grow && (s.overfilledBehavior == OverfilledBehavior::Truncate ||
                 (s.overfilledBehavior == OverfilledBehavior::Overflow && !s.allowOverflowOnStartAxis)))
        return best;
    float bestDistance = FlexibleGridLayout::GetRatioDistance(current, target);
    Grid g = base;
    // The bounds end the search: growth stops at twice the base count, shrinking at 1.
    while (grow ? g[axis] < 2 * base[axis] : g[axis] > 1) {
        g[axis] += grow ? 1 : -1;
        std::vector<CellRect> candidate = CalculateGridPositions(s, spans, g);
        const float ratio = BoxRatio(candidate);
        if (ratio == target) return candidate;
        const float distance = FlexibleGridLayout::GetRatioDistance(ratio, target);
        // The strict comparison keeps the candidate closest to the base count when two are equally
        // far from the target.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = std::move(candidate);
        }
    }
    return best;
}

// With 4 designed columns, 6 needed ones give 6 if overfilling fits and 4 otherwise, in which case
// content runs past the grid. 2 needed ones give 2 if underfilling fits, else 4. The result is at
// least 1, which CalculatePositions needs for its division.
Grid CalculateActualGridSize(const Settings& s, Grid needed) {
    Grid actual{};
    for (int axis = 0; axis < 2; ++axis) {
        const int b = BaseCells(s, axis), n = needed[axis];
        int a = b;
        if (s.overfilledBehavior == OverfilledBehavior::Fit) a = std::max(b, n);
        if (s.underfilledBehavior == UnderfilledBehavior::Fit && n < b) a = n;
        // Nothing placed leaves no cell to divide by: the designed grid stands.
        actual[axis] = a > 0 ? a : b;
    }
    return actual;
}

// The list must not be empty; the caller checks this.
PixelRect CalculateBlockBounds(const std::vector<int>& children, const std::vector<PixelRect>& rects) {
    PixelRect bounds = rects[children.front()];
    for (int i : children) bounds = RectExtensions::BoundingBox(bounds, rects[i]);
    return bounds;
}

// Adds the leading padding, which the rectangles lack until here, so it must run once per
// rectangle and axis. For size 100, padding 10 on both sides and extent 40 the offset is 10 at the
// start, 30 centred and 50 at the end. Alignments other than 0, 0.5 and 1 act like 0, as does
// content that does not fit.
void ApplyOffsetOnAxis(const Settings& s, const FlexibleGridLayout::State& state, PixelRect& rect,
                       const PixelRect& bounds, int axis) {
    const float size = At(state.targetContainerSize, axis);
    const float extent = axis == 0 ? bounds.w : bounds.h;
    const float align = axis == 0 ? s.alignment.x : s.alignment.y;
    float offset = PadStart(s, axis);
    if (align != 0 && size > extent + PadAxis(s, axis)) {
        if (align == 0.5f)
            offset = (size - PadAxis(s, axis) - extent) * 0.5f + PadStart(s, axis);
        else if (align == 1)
            offset = size - PadEnd(s, axis) - extent;
    }
    (axis == 0 ? rect.x : rect.y) += offset;
}

void CalculateAndApplyOffsetInBlock(const Settings& s, const FlexibleGridLayout::State& state,
                                    const std::vector<int>& children, std::vector<PixelRect>& rects, int axis) {
    if (children.empty()) return;
    // The bounds are taken before any rectangle moves, so all children get the same offset and
    // keep their distances.
    const PixelRect bounds = CalculateBlockBounds(children, rects);
    for (int i : children) ApplyOffsetOnAxis(s, state, rects[i], bounds, axis);
}

/// The lines (rows, or columns) the shown children lie on, merged where a
/// child spans several.
IndependentBlocks FindIndependantBlocks(const std::vector<CellRect>& cells, const std::vector<int>& shown,
                                        int startAxis) {
    IndependentBlocks blocks;
    for (int i : shown) {
        const CellRect& r = cells[i];
        const int first = startAxis == 0 ? r.y : r.x;
        blocks.AddElement(i, first, first + (startAxis == 0 ? r.h : r.w) - 1);
    }
    return blocks;
}

/// The container's size comes first, so the cell size derived from it is a
/// number from the first pass on.
void UpdateBaseCellSize(const Settings& s, engine::Vec2 containerSize, FlexibleGridLayout::State& state) {
    // With a controlled axis and a finite cell setting the container follows the cell: 4 cells of
    // 50, spacing 10 and padding 20 in total give 250. Otherwise the cell follows the container,
    // and 250 leads back to (250 - 30 - 20) / 4 = 50.
    for (int axis = 0; axis < 2; ++axis) {
        const int b = BaseCells(s, axis);
        const float spacing = At(s.spacing, axis);
        const bool fitted = FitterControls(s, axis);
        float& cell = At(state.baseCellSize, axis);
        cell = At(s.baseCellSize, axis);
        if (fitted && std::isfinite(cell))
            At(state.targetContainerSize, axis) = spacing * (b - 1) + cell * b + PadAxis(s, axis);
        else
            At(state.targetContainerSize, axis) = Finite(At(containerSize, axis));
        // Overwrites the configured cell size on an uncontrolled axis. The clamp keeps it from
        // going negative when spacing and padding exceed the container.
        if (!fitted || !std::isfinite(cell))
            cell = std::max(0.f, (At(state.targetContainerSize, axis) - spacing * (b - 1) - PadAxis(s, axis)) / b);
    }
}

void CalculatePositions(const Settings& s, Grid actual, FlexibleGridLayout::State& state,
                        const std::vector<std::string>& names) {
    // Divides the same container by the actual count instead of the designed one, so extra columns
    // shrink the cells: 250 with 5 columns, spacing 10 and padding 20 gives 38.
    for (int axis = 0; axis < 2; ++axis) {
        const float spacing = At(s.spacing, axis);
        At(state.actualCellSize, axis) =
            std::max(0.f, (At(state.targetContainerSize, axis) - spacing * (actual[axis] - 1) - PadAxis(s, axis)) /
                              actual[axis]);
    }
    const engine::Vec2 cell = state.actualCellSize;
    std::vector<int> shown;
    for (size_t i = 0; i < state.cells.size(); ++i) {
        const CellRect& r = state.cells[i];
        if (r == FlexibleGridLayout::NO_POSITION_FOUND) {
            engine::log::Warning(fmt::format("No available position found for child {0}: {1}. Child will be hidden.", i,
                                             i < names.size() ? names[i] : std::string()));
            // The rectangle stays at zero size from Compute, and skipping the child here keeps it
            // out of the alignment bounds.
            state.hidden[i] = true;
            continue;
        }
        // A span also covers the gaps between its cells: at cell size 38 and spacing 10, column 1
        // with width 2 starts at 48 and is 86 wide.
        state.rects[i] = {(cell.x + s.spacing.x) * r.x, (cell.y + s.spacing.y) * r.y,
                          cell.x * r.w + s.spacing.x * (r.w - 1), cell.y * r.h + s.spacing.y * (r.h - 1)};
        shown.push_back(static_cast<int>(i));
    }
    // Each band of lines is aligned along the filling axis on its own, then
    // the whole set across it.
    for (const Block& block : FindIndependantBlocks(state.cells, shown, s.startAxis).blocks)
        CalculateAndApplyOffsetInBlock(s, state, block.elementIndexes, state.rects, s.startAxis);
    // Across the filling axis the shown children move as one group, since separate offsets would
    // pull the lines over each other.
    CalculateAndApplyOffsetInBlock(s, state, shown, state.rects, FlexibleGridLayout::OtherAxis(s.startAxis));
}

}  // namespace

// A symmetric factor where 1 means equal: 1 against 2 and 2 against 1 both give 2. The negated
// tests also catch NaN, which then counts as farthest away.
float FlexibleGridLayout::GetRatioDistance(float a, float b) {
    if (!(a > 0) || !(b > 0)) return std::numeric_limits<float>::max();
    return a > b ? a / b : b / a;
}

// Leaves nodes untouched and writes its results to state alone. Rects and hidden are reset to one
// entry per span before anything else indexes them.
void FlexibleGridLayout::Compute(const Settings& s, engine::Vec2 containerSize, const Spans& spans, State& state,
                                 const std::vector<std::string>& names) {
    UpdateBaseCellSize(s, containerSize, state);
    state.cells.clear();
    state.rects.assign(spans.size(), PixelRect{});
    state.hidden.assign(spans.size(), false);
    if (spans.empty()) {
        // Nothing placed: the designed cell stands rather than a size that is not a number.
        state.actualCellSize = state.baseCellSize;
        state.actualColumns = state.actualRows = state.neededColumns = state.neededRows = 0;
        return;
    }
    state.cells = CalculateBestGridPositions(s, spans);
    const CellRect box = RectExtensions::BoundingBox(state.cells);
    const Grid actual = CalculateActualGridSize(s, {box.w, box.h});
    state.actualColumns = actual.x;
    state.actualRows = actual.y;
    state.neededColumns = box.w;
    state.neededRows = box.h;
    CalculatePositions(s, actual, state, names);
}

// ---- the node -------------------------------------------------------------------

FlexibleGridLayout::FlexibleGridLayout(std::string name, const engine::Layout& layout, Settings settings)
    : Node(std::move(name), layout), _settings(settings) {}

// The signature does not include the settings, so it is reset to make the next LateUpdate see a
// difference and lay out again.
void FlexibleGridLayout::SetSettings(const Settings& settings) {
    _settings = settings;
    _state = State{};
    _signature = 0;
}

// Reads the state of the last pass, so it is meaningful after Compute. 5 needed columns at cell
// 50, spacing 10 and padding 20 ask for 310, which wins over a container of 250.
float FlexibleGridLayout::preferredWidth() const {
    const float content = _settings.spacing.x * (_state.neededColumns - 1) +
                          Finite(_state.baseCellSize.x) * _state.neededColumns + PadAxis(_settings, 0);
    return std::isfinite(_state.targetContainerSize.x) ? std::max(_state.targetContainerSize.x, content) : content;
}

float FlexibleGridLayout::preferredHeight() const {
    const float content = _settings.spacing.y * (_state.neededRows - 1) +
                          Finite(_state.baseCellSize.y) * _state.neededRows + PadAxis(_settings, 1);
    return std::isfinite(_state.targetContainerSize.y) ? std::max(_state.targetContainerSize.y, content) : content;
}

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
    Spans spans;
    std::vector<std::string> names;
    std::vector<engine::Node*> children;
    for (const auto& c : Children()) {
        // Signature skips the same children; both have to agree on which ones count.
        if (c->IsDestroying()) continue;
        int w = 1, h = 1;
        for (const auto& part : c->Children())
            if (auto* element = dynamic_cast<FlexibleLayoutElement*>(part.get())) {
                w = element->Columns();
                h = element->Rows();
                // The first element found decides the span; a child without one takes a single
                // cell.
                break;
            }
        spans.emplace_back(w, h);
        names.push_back(c->GetName());
        children.push_back(c.get());
    }
    Compute(_settings, GetSize(), spans, _state, names);
    for (size_t i = 0; i < children.size(); ++i) {
        engine::Node& child = *children[i];
        const PixelRect& r = _state.rects[i];
        // Anchors both corners to the parent's top left, which makes the size delta the plain size
        // and the position an offset from that corner.
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta({r.w, r.h});
        const engine::Vec2 pivot = child.GetPivot();
        // Moves from the rectangle's corner to the child's pivot and turns y upwards:
        // {10,20,100,40} with a centred pivot is placed at (60,-40).
        child.SetPosition({r.x + pivot.x * r.w, -(r.y + (1 - pivot.y) * r.h)});
    }
    if (_settings.horizontalFit == FitMode::PreferredSize || _settings.verticalFit == FitMode::PreferredSize) {
        engine::Vec2 delta = GetSizeDelta();
        // Adds the missing difference to the size delta rather than assigning the size, because
        // the two are unequal when the node's anchors are stretched.
        if (_settings.horizontalFit == FitMode::PreferredSize) delta.x += preferredWidth() - GetSize().x;
        if (_settings.verticalFit == FitMode::PreferredSize) delta.y += preferredHeight() - GetSize().y;
        SetSizeDelta(delta);
    }
    // Taken after the resize above, so the node's own change of size does not count as new input
    // in the next LateUpdate.
    _signature = Signature();
}

// Hashes the node's size and, in order, the address and spans of each child, so adding, removing,
// reordering or resizing spans changes it. A child's own position and size are left out, as the
// layout itself writes them.
uint64_t FlexibleGridLayout::Signature() const {
    auto mix = [](uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; };
    auto bits = [](float f) {
        uint32_t u;
        // Copies the exact bits, so even the smallest change of size counts; reading the float
        // through a cast pointer would be undefined.
        std::memcpy(&u, &f, sizeof u);
        return static_cast<uint64_t>(u);
    };
    uint64_t h = mix(mix(0xcbf29ce484222325ull, bits(GetSize().x)), bits(GetSize().y));
    for (const auto& c : Children()) {
        if (c->IsDestroying()) continue;
        h = mix(h, reinterpret_cast<uintptr_t>(c.get()));
        for (const auto& part : c->Children())
            if (auto* element = dynamic_cast<FlexibleLayoutElement*>(part.get()))
                h = mix(mix(h, static_cast<uint64_t>(element->Columns())), static_cast<uint64_t>(element->Rows()));
    }
    return h;
}

// Walks the children on every call but lays out just when something differs, so direct changes to
// the tree need no notification.
void FlexibleGridLayout::LateUpdate() {
    if (Signature() != _signature) CalculateLayoutInputHorizontal();
}

}  // namespace game
