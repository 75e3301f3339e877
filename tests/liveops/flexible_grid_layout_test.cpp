// The flexible grid: first-fit placement of spanning children, what happens
// when they do not fit, the search for a grid that keeps its proportions, the
// alignment of lines, and that no pass ever writes a size that is not a number.
#include "liveops/layout/flexible_grid_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/app.h"

namespace {

using game::CellRect;
using game::FlexibleGridLayout;
using game::OverfilledBehavior;
using game::UnderfilledBehavior;

// One row of the table below: the settings and child spans that go in, and the grid that must come
// out.
struct GridCase {
    const char* name;
    // Receives default settings and changes only what the case is about.
    std::function<void(FlexibleGridLayout::Settings&)> setup;
    // Columns first, then rows, for each child: {5, 1} is five wide and one high.
    std::vector<std::pair<int, int>> spans;
    std::vector<CellRect> cells;  ///< expected where given (hidden children read NO_POSITION_FOUND)
    int columns, rows;            ///< the actual grid
    // Indexes of the children that found no place, in ascending order, since the loop below
    // collects them that way.
    std::vector<int> hidden;
    // Further checks on the computed state, or null when the case has none.
    std::function<void(const FlexibleGridLayout::State&)> more;
};

std::vector<std::pair<int, int>> Ones(int n) { return std::vector<std::pair<int, int>>(n, {1, 1}); }

// A division by a zero count of columns or rows gives infinity or NaN, which could sit unnoticed
// in a field that no case compares. Every size and rectangle is therefore checked for each case.
void ExpectFinite(const FlexibleGridLayout::State& s, const char* name) {
    for (float v : {s.baseCellSize.x, s.baseCellSize.y, s.actualCellSize.x, s.actualCellSize.y, s.targetContainerSize.x,
                    s.targetContainerSize.y})
        EXPECT_TRUE(std::isfinite(v)) << name;
    for (const auto& r : s.rects)
        for (float v : {r.x, r.y, r.w, r.h}) EXPECT_TRUE(std::isfinite(v)) << name;
}

TEST(FlexibleGridLayout, PlacesFitsAndAlignsAsItsSettingsSay) {
    engine::App app;  // the warnings go to the engine's log
    const CellRect none = FlexibleGridLayout::NO_POSITION_FOUND;
    // The default settings give a 3 x 3 grid that truncates, so in the 300 x 300 container used
    // below a cell is 100 a side. A case with an empty setup tests exactly that.
    const std::vector<GridCase> cases = {
        {"truncate keeps nine of ten, row by row",
         [](auto& s) { s.overfilledBehavior = OverfilledBehavior::Truncate; },
         Ones(10),
         {{0, 0, 1, 1},
          {1, 0, 1, 1},
          {2, 0, 1, 1},
          {0, 1, 1, 1},
          {1, 1, 1, 1},
          {2, 1, 1, 1},
          {0, 2, 1, 1},
          {1, 2, 1, 1},
          {2, 2, 1, 1},
          none},
         3,
         3,
         {9},
         nullptr},
        {"overflow puts the tenth in a fourth row outside, at the base cell size",
         [](auto& s) { s.overfilledBehavior = OverfilledBehavior::Overflow; },
         Ones(10),
         {},
         3,
         3,
         {},
         [](const auto& st) {
             // Nine children fill rows 0 to 2, so the tenth, index 9, opens row 3. The expected
             // row count stays 3, because the overflowing row is not part of the grid.
             EXPECT_EQ(st.cells[9], (CellRect{0, 3, 1, 1}));
             // Three rows of 100 put its top edge at 300, exactly where the container ends.
             EXPECT_FLOAT_EQ(st.rects[9].y, 300);
             EXPECT_FLOAT_EQ(st.actualCellSize.y, 100);
         }},
        {"fit shrinks the cells to a 3 x 4 grid",
         [](auto& s) { s.overfilledBehavior = OverfilledBehavior::Fit; },
         Ones(10),
         {},
         3,
         4,
         {},
         [](const auto& st) { EXPECT_FLOAT_EQ(st.actualCellSize.y, 75); }},
        {"underfilled fit: two children fill a 4 x 4 container as 2 x 1",
         [](auto& s) {
             // Designed cells would be 300 / 4 = 75 a side; fitting drops the unused columns and
             // rows instead of leaving them empty.
             s.baseColumns = s.baseRows = 4;
             s.underfilledBehavior = UnderfilledBehavior::Fit;
         },
         Ones(2),
         {{0, 0, 1, 1}, {1, 0, 1, 1}},
         2,
         1,
         {},
         [](const auto& st) {
             // Two used columns share the width, 300 / 2 = 150, and the single used row takes the
             // whole height of 300.
             EXPECT_FLOAT_EQ(st.actualCellSize.x, 150);
             EXPECT_FLOAT_EQ(st.actualCellSize.y, 300);
         }},
        {"a 2 x 2 child takes columns 1-2, the next 1 x 1 goes under the first",
         [](auto&) {},
         {{1, 1}, {2, 2}, {1, 1}},
         {{0, 0, 1, 1}, {1, 0, 2, 2}, {0, 1, 1, 1}},
         3,
         3,
         {},
         nullptr},
        {"overflow: a child five wide starts at column 0 and sticks out",
         [](auto& s) { s.overfilledBehavior = OverfilledBehavior::Overflow; },
         {{1, 1}, {5, 1}},
         {{0, 0, 1, 1}, {0, 1, 5, 1}},
         3,
         3,
         {},
         [](const auto& st) { EXPECT_FLOAT_EQ(st.rects[1].w, 500); }},
        {"truncate: a child five wide is hidden", [](auto&) {}, {{5, 1}}, {none}, 3, 3, {0}, nullptr},
        {"centred: each row band on its own, the whole set vertically",
         [](auto& s) {
             // Half on both axes puts equal spare room on either side. Horizontally the room is
             // worked out per row, vertically once for all used rows.
             s.alignment = {0.5f, 0.5f};
         },
         Ones(4),
         {},
         3,
         3,
         {},
         [](const auto& st) {
             // Row 0 holds three children of 100 and has no spare width. Row 1 holds one, so it
             // starts at (300 - 100) / 2 = 100. Two used rows leave 100 of height, half of it
             // above.
             EXPECT_FLOAT_EQ(st.rects[0].x, 0);
             EXPECT_FLOAT_EQ(st.rects[3].x, 100) << "the lone child of row 1 is centred";
             EXPECT_FLOAT_EQ(st.rects[0].y, 50) << "two rows of 100 centred in 300";
         }},
        {"preserved ratio: eight children under fit grow to an exact 3 x 3",
         [](auto& s) {
             // Four cells cannot hold eight children. Keeping the 1 : 1 ratio, the next square is
             // 3 x 3 with nine cells, which is enough and leaves one empty.
             s.baseColumns = s.baseRows = 2;
             s.preserveGridRatio = true;
             s.overfilledBehavior = OverfilledBehavior::Fit;
         },
         Ones(8),
         {},
         3,
         3,
         {},
         [](const auto& st) {
             // Index 7 is 2 * 3 + 1 when filling row by row, hence column 1 of row 2.
             EXPECT_EQ(st.cells[7], (CellRect{1, 2, 1, 1}));
             EXPECT_FLOAT_EQ(st.actualCellSize.x, 100);
         }},
        // Sizes that were not numbers: nothing placed, nothing placeable, a
        // fitted axis with no designed cell on the first pass.
        {"no children", [](auto&) {}, {}, {}, 0, 0, {}, nullptr},
        {"underfilled fit with every child hidden",
         [](auto& s) { s.underfilledBehavior = UnderfilledBehavior::Fit; },
         {{4, 1}, {7, 2}},
         {none, none},
         3,
         3,
         {0, 1},
         nullptr},
        {"a fitted axis without a designed cell size",
         [](auto& s) { s.verticalFit = game::FitMode::PreferredSize; },
         Ones(3),
         {},
         3,
         3,
         {},
         [](const auto& st) { EXPECT_FLOAT_EQ(st.actualCellSize.y, 100); }},
    };
    for (const GridCase& c : cases) {
        FlexibleGridLayout::Settings settings;
        c.setup(settings);
        // A new state for each case, so no result can carry over from the one before.
        FlexibleGridLayout::State state;
        FlexibleGridLayout::Compute(settings, {300, 300}, c.spans, state);
        // An empty list means the case does not compare cells, not that it expects none.
        if (!c.cells.empty()) {
            EXPECT_EQ(state.cells, c.cells) << c.name;
        }
        EXPECT_EQ(state.actualColumns, c.columns) << c.name;
        EXPECT_EQ(state.actualRows, c.rows) << c.name;
        std::vector<int> hidden;
        for (size_t i = 0; i < state.hidden.size(); ++i)
            if (state.hidden[i]) hidden.push_back(static_cast<int>(i));
        EXPECT_EQ(hidden, c.hidden) << c.name;
        // A hidden child keeps its entry in rects, with zero width, so indexes still match those
        // of the spans.
        for (int i : hidden) {
            EXPECT_EQ(state.rects[i].w, 0) << c.name;
        }
        ExpectFinite(state, c.name);
        // A std::function made from nullptr is empty, and calling it would throw. The trace names
        // the case, which the checks inside the lambda do not do themselves.
        if (c.more) {
            SCOPED_TRACE(c.name);
            c.more(state);
        }
    }
}

// Goes through the node instead of Compute: children are real nodes, spans come from their
// elements, and the layout runs in LateUpdate, called here by hand.
TEST(FlexibleGridLayout, LaysItsChildrenOutAgainWhenASpanChanges) {
    engine::App app;
    FlexibleGridLayout::Settings settings;
    FlexibleGridLayout grid("Grid", engine::TopLeft({0, 0}, {300, 300}), settings);
    // Has no layout element and so counts as 1 x 1.
    auto& a = grid.Add<engine::Node>("A");
    auto& element = grid.Add<engine::Node>("B").Add<game::FlexibleLayoutElement>(2, 1);
    grid.LateUpdate();
    EXPECT_FLOAT_EQ(a.GetSize().x, 100);
    // A takes column 0, which leaves columns 1 and 2 for the child two wide.
    EXPECT_EQ(grid.GetState().cells[1], (CellRect{1, 0, 2, 1}));
    // Three columns no longer fit beside A, so the next pass must move B to column 0 of row 1.
    element.SetSpan(3, 1);
    grid.LateUpdate();
    EXPECT_EQ(grid.GetState().cells[1], (CellRect{0, 1, 3, 1}));
}

}  // namespace
