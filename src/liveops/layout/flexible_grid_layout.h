#pragma once
// A grid layout for the live-ops views whose children may span several
// columns and rows. Children are placed first-fit in reading order; what
// happens when they do not fit is a setting (hide the rest, let them run
// outside, or shrink the cells), the grid can look for a shape that keeps its
// designed proportions, and each line and the whole set are aligned in the
// container. The pass itself is a plain function (`Compute`), so its rules
// are tested without a screen.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"

namespace game {

enum class OverfilledBehavior { Truncate = 0, Overflow = 1, Fit = 2 };
enum class UnderfilledBehavior { Ignore = 0, Fit = 1 };
/// How a content-size fitter on the container treats one axis.
enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// A rectangle of grid cells: column, row, columns wide, rows high.
struct CellRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const CellRect&) const = default;
};

/// A rectangle in container pixels from its top-left corner (y down).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

namespace RectExtensions {
CellRect BoundingBox(const CellRect& a, const CellRect& b);
CellRect BoundingBox(const std::vector<CellRect>& rects);
PixelRect BoundingBox(const PixelRect& a, const PixelRect& b);
/// The cells a rectangle covers, row by row.
std::vector<std::pair<int, int>> GetOccupiedCells(const CellRect& rect);
float GetRatio(int columns, int rows);
}  // namespace RectExtensions

/// Children that lie on the same lines (rows, or columns), merged where a
/// child spans several lines, so each such band is aligned on its own.
struct Block {
    std::vector<int> elementIndexes;
    int min = 2147483647, max = -2147483647 - 1;
    Block operator+(const Block& other) const;
};
struct IndependentBlocks {
    std::vector<Block> blocks;
    void AddElement(int index, int firstLine, int lastLine);
};

/// The span of a child of a flexible grid: put it under the child. A child
/// without one spans one cell.
class FlexibleLayoutElement : public engine::Node {
public:
    explicit FlexibleLayoutElement(int columns = 1, int rows = 1);
    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    /// Changes the span and asks for a new layout.
    void SetSpan(int columns, int rows);
    /// Asks the grid this element's child stands in to lay out again on its
    /// next pass, while the element is active.
    void SetDirty();

private:
    int _columns, _rows;
};

class FlexibleGridLayout : public engine::Node {
public:
    struct Settings {
        int startAxis = 0;  ///< 0: fill rows left to right; 1: fill columns top to bottom
        OverfilledBehavior overfilledBehavior = OverfilledBehavior::Truncate;
        UnderfilledBehavior underfilledBehavior = UnderfilledBehavior::Ignore;
        engine::Vec2 spacing{0, 0};
        int baseColumns = 3, baseRows = 3;
        /// The designed cell size; not a number: derived from the container.
        engine::Vec2 baseCellSize{NAN, NAN};
        bool preserveGridRatio = false;
        bool allowOverflowOnStartAxis = false;
        float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
        /// Child alignment: 0 start, 0.5 middle, 1 end, per axis (y from the top).
        engine::Vec2 alignment{0, 0};
        FitMode horizontalFit = FitMode::Unconstrained, verticalFit = FitMode::Unconstrained;
    };
    /// What a pass leaves: sizes carried to the next pass and what it placed.
    struct State {
        engine::Vec2 baseCellSize{NAN, NAN};
        engine::Vec2 targetContainerSize{NAN, NAN};
        int actualColumns = 0, actualRows = 0;
        int neededColumns = 0, neededRows = 0;
        engine::Vec2 actualCellSize{0, 0};
        std::vector<CellRect> cells;
        std::vector<PixelRect> rects;
        std::vector<bool> hidden;
    };
    static constexpr CellRect NO_POSITION_FOUND{0, 0, 0, 0};

    FlexibleGridLayout(std::string name, const engine::Layout& layout, Settings settings);
    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings);
    const State& GetState() const { return _state; }
    /// The next pass lays the children out whatever changed.
    void SetLayoutDirty() { _signature = 0; }

    /// One layout pass over the given spans in a container of `containerSize`.
    /// Never writes a size or position that is not a finite number.
    static void Compute(const Settings& settings, engine::Vec2 containerSize,
                        const std::vector<std::pair<int, int>>& spans, State& state,
                        const std::vector<std::string>& names = {});
    /// The whole pass over this node's children, and their placement.
    void CalculateLayoutInputHorizontal();
    float preferredWidth() const;
    float preferredHeight() const;
    static float GetRatioDistance(float a, float b);
    static int OtherAxis(int axis) { return axis == 0 ? 1 : 0; }

    void LateUpdate() override;

private:
    uint64_t Signature() const;
    Settings _settings;
    State _state;
    uint64_t _signature = 0;
};

}  // namespace game
