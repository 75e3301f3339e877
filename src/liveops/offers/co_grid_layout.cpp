/*
 * Turns a step's index into a position in two stages: the snake order picks a plain grid cell, and
 * the cell gives a centre point.
 */
#include "liveops/offers/co_grid_layout.h"

namespace game {

COGridLayout::COGridLayout(std::string name, const engine::Layout& layout) : Node(std::move(name), layout) {}

engine::Vec2 COGridLayout::GetGridPosition(int gridIndex) const {
    const int column = gridIndex % 2, row = gridIndex / 2;
    // With cells 390 wide and a gap of 90, column 0 lies at 195 - 435 = -240 and column 1 at 480 -
    // 240 = 240.
    const float w = CellSize.x, h = CellSize.y;
    // The two columns are centred on x = 0.
    const float x = (w + Spacing.x) * static_cast<float>(column) + (w / 2 - (2 * w + Spacing.x) / 2);
    const float y = -TopPadding - (h + Spacing.y) * static_cast<float>(row) - h / 2;
    return {x, y};
}

// Swaps the two cells of an odd row: 2 becomes 3 and 3 becomes 2, while 0, 1, 4 and 5 stay.
int COGridLayout::GetLadderGridIndex(int index) {
    // The middle row runs right to left.
    if ((index / 2) % 2 == 1) return index % 2 == 1 ? index - 1 : index + 1;
    return index;
}

engine::Vec2 COGridLayout::CalculateCellPosition(int index) const {
    if (index >= COConstants::MAX_SLOTS) return GetAppearPosition();
    return GetGridPosition(GetLadderGridIndex(index));
}

engine::Vec2 COGridLayout::GetAppearPosition() const {
    // Row 2 is not swapped, so the last plain cell is also the last ladder cell.
    engine::Vec2 last = GetGridPosition(COConstants::MAX_SLOTS - 1);
    return {last.x + CellSize.x + Spacing.x, last.y};
}

void COGridLayout::ResizeContent(engine::Node& content) const { content.SetSizeDelta(CellSize); }

float COGridLayout::HeightFor(int rows) const {
    if (rows <= 0) return TopPadding;
    return TopPadding + CellSize.y * static_cast<float>(rows) + Spacing.y * static_cast<float>(rows - 1);
}

void COGridLayout::AnchorAtTop(engine::Node& child) {
    child.SetAnchors({0.5f, 1}, {0.5f, 1});
    child.SetPivot({0.5f, 0.5f});
}

}  // namespace game
