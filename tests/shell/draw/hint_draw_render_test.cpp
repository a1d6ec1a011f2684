// The hint's outlines on a zoomed board: what scrolls under the frozen clue bands is cut off
// there, as the cells are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board/board_view.h"
#include "tests/render/scene_projection.h"
#include "tests/shell/draw/zoomed_stripes_render_test.h"

namespace {

constexpr double boardDepth = -30.0;

const Color hintGreen{0, 204, 0};
const Color lineTeal{0, 140, 153};

class HintDraw : public ZoomedStripesRenderTest {
  protected:
    HintDraw() : ZoomedStripesRenderTest("hint_clip_stripes.pzl") {}

    // A proposed step as the board shows it: the line and the cells, with its text.
    static void propose(std::int32_t line, const std::vector<BoardCell>& cells) {
        ShownHint& hint = gameState.hint;
        hint = ShownHint{};
        hint.proposed = true;
        hint.line = line;
        hint.cells = cells;
        hint.message = "Row 1: 1 cell follows from its clue and your marks";
        hint.givenAt = gameState.cellChanges;
    }
};

struct Counts {
    int covered;  // left of the grid's uncovered left edge or above its uncovered top edge
    int shown;    // on the uncovered grid
};

// Pixels near `colour`, over the frozen bands and over the uncovered grid, two pixels off the
// edges between them so that the lines on the edges count for neither.
Counts countsOf(const Frame& frame, Color colour) {
    const BoardLayout shown = shownLayout();
    const double left = pixelOf(gridVisibleLeft(shown), 0.0, boardDepth).x;
    const double top = pixelOf(0.0, gridVisibleTop(shown), boardDepth).y;
    Counts counts{0, 0};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!near(frame.at(x, y), colour)) {
                continue;
            }
            if (x < left - 2 || y < top - 2) {
                ++counts.covered;
            } else if (x > left + 2 && y > top + 2) {
                ++counts.shown;
            }
        }
    }
    return counts;
}

struct ClipCase {
    const char* name;
    // From the first uncovered column and row: the hint's line (-1 for none; a row as a row
    // offset, a column as a column offset) and its cells.
    bool lineIsRow;
    int lineOffset;
    bool hasLine;
    std::vector<BoardCell> cellOffsets;
};

// A row scrolled under the column band, a column under the row band and cells under either:
// none of their outlines shows over the band; the uncovered cell beside them still does.
TEST_F(HintDraw, OutlinesUnderTheFrozenBandsAreCutOff) {
    const BoardLayout shown = shownLayout();
    const CellSpan rows = shownRows(shown);
    const CellSpan columns = shownColumns(shown);
    const ClipCase cases[] = {
        {"row under the column band", true, -2, true, {{3, -2}, {3, 3}}},
        {"column under the row band", false, -2, true, {{-2, 3}, {3, 3}}},
        {"cells under both bands", true, 0, false, {{-2, 3}, {3, -2}, {-3, -3}, {4, 4}}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BoardCell> cells;
        for (const BoardCell& offset : c.cellOffsets) {
            cells.push_back(BoardCell{columns.first + offset.column, rows.first + offset.row});
        }
        const std::int32_t line = !c.hasLine    ? -1
                                  : c.lineIsRow ? rows.first + c.lineOffset
                                                : gameState.height + columns.first + c.lineOffset;
        propose(line, cells);
        const Frame frame = drawnBoard(std::string("hint_clip_") + c.name);
        EXPECT_EQ(countsOf(frame, lineTeal).covered, 0);
        const Counts green = countsOf(frame, hintGreen);
        EXPECT_EQ(green.covered, 0);
        EXPECT_GT(green.shown, 20);
    }
}

// An uncovered row's and column's outlines still take in their clue slots on the bands.
TEST_F(HintDraw, AnUncoveredLineKeepsItsClueSlotsOutlined) {
    const BoardLayout shown = shownLayout();
    const std::int32_t lines[] = {shownRows(shown).first + 3,
                                  gameState.height + shownColumns(shown).first + 3};
    for (const std::int32_t line : lines) {
        propose(line, {});
        EXPECT_GT(countsOf(drawnBoard("hint_clip_line_" + std::to_string(line)), lineTeal).covered,
                  100)
            << "line " << line;
    }
}

}  // namespace
