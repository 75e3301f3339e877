#pragma once
// The geometry of a chain offer's ladder: two columns of cells running down
// from the top, walked as a snake (left to right, then right to left, then
// left to right again), so that consecutive steps always sit side by side or
// one above the other.
#include "engine/node.h"

namespace game {

namespace COConstants {
/// At most this many steps show at once.
inline constexpr int MAX_SLOTS = 6;
}  // namespace COConstants

/// The node that holds the ladder's slots and arrows. Positions are anchored
/// at its top centre (y grows upwards, so rows go negative).
class COGridLayout : public engine::Node {
public:
    COGridLayout(std::string name, const engine::Layout& layout);

    engine::Vec2 CellSize{390, 290};
    engine::Vec2 Spacing{90, 80};
    float TopPadding = 10;

    /// Cell g of the plain grid: column g mod 2, row g div 2.
    engine::Vec2 GetGridPosition(int gridIndex) const;
    /// Ladder cell i: the snake's cell for i below six, else the appear position.
    engine::Vec2 CalculateCellPosition(int index) const;
    /// Which plain cell ladder cell i takes (for i below six).
    static int GetLadderGridIndex(int index);
    /// Where steps beyond the sixth wait: right of the last cell.
    engine::Vec2 GetAppearPosition() const;
    /// Gives `content` the cell's size.
    void ResizeContent(engine::Node& content) const;
    /// The height of `rows` rows with the padding above them.
    float HeightFor(int rows) const;
    /// Anchors a child at the top centre, so that cell positions apply as they are.
    static void AnchorAtTop(engine::Node& child);
};

}  // namespace game
