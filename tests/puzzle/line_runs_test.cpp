// Reading runs off a line: rows and columns of a board read as Filled colours, and a line of
// other cells read through its own colouring.
#include "puzzle/line_runs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

// Cells from text: '?' unknown, '.' empty, 'a' to 'p' filled in palette colours 0 to 15. The
// blank cells carry colour 3, which must never count.
CellGrid cellsOf(const std::string& text) {
    CellGrid cells;
    for (const char c : text) {
        const bool filled = c >= 'a' && c <= 'p';
        const CellState state = c == '?' ? CellState::Unknown
                                : filled ? CellState::Filled
                                         : CellState::Empty;
        cells.push_back(Cell{state, filled ? c - 'a' : 3, 0});
    }
    return cells;
}

// Every line of a 3 x 5 board, in colour and in black-and-white.
TEST(LineRuns, RowsAndColumnsOfABoard) {
    const CellGrid board = cellsOf(
        "aab.b"
        "?a.aa"
        "a..bb");
    struct Case {
        const char* line;
        std::size_t first;
        std::size_t step;
        std::int32_t count;
        bool colorMode;
        RunLine runs;
    };
    const Case cases[] = {
        {"row 0", 0, 1, 5, true, {{2, 0}, {1, 1}, {1, 1}}},  // a colour change and a blank split
        {"row 0", 0, 1, 5, false, {{3, 0}, {1, 0}}},         // colours do not split
        {"row 1", 5, 1, 5, true, {{1, 0}, {2, 0}}},          // unknown is blank; a run at the end
        {"row 2", 10, 1, 5, true, {{1, 0}, {2, 1}}},
        {"column 0", 0, 5, 3, true, {{1, 0}, {1, 0}}},
        {"column 2", 2, 5, 3, true, {{1, 1}}},
        {"column 3", 3, 5, 3, true, {{1, 0}, {1, 1}}},
        {"column 3", 3, 5, 3, false, {{2, 0}}},
        {"column 4", 4, 5, 3, true, {{1, 1}, {1, 0}, {1, 1}}},
        {"column 4", 4, 5, 3, false, {{3, 0}}},
        {"no cells", 0, 1, 0, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineRuns(board, c.first, c.step, c.count, CellRunColor{c.colorMode}), c.runs)
            << c.line << (c.colorMode ? " in colour" : " in black-and-white");
    }
}

// Cells of another kind read by their own colouring: here palette indices with 9 the blank.
TEST(LineRuns, OtherCellsReadThroughTheirColouring) {
    const std::int32_t picture[] = {9, 2, 2, 0, 9, 9, 0, 0};
    const auto colorOf = [](std::int32_t cell) { return cell == 9 ? -1 : cell; };
    EXPECT_EQ(lineRuns(picture, 0, 1, 8, colorOf), (RunLine{{2, 2}, {1, 0}, {2, 0}}));
    EXPECT_EQ(lineRuns(picture, 4, 1, 2, colorOf), RunLine{});
}

}  // namespace
