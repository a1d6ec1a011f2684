// Drags kept on one line: the first step away from the pressed cell settles the row or column.
#include "screens/board/one_line_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "screens/board/board_pointer.h"
#include "screens/board/drag_counter.h"
#include "tests/screens/board/pointer_board_test.h"

namespace {

// The pointer tests' board, with drags kept on one line.
class OneLineDrag : public PointerBoardTest {
  protected:
    void SetUp() override {
        PointerBoardTest::SetUp();
        gameState.helpers.oneLineDrag = true;
    }

    // The board's rows as text: '#' filled, '.' empty, '?' unknown.
    static std::string rowText(int row) {
        std::string text;
        for (int column = 0; column < 10; ++column) {
            const CellState s = gameState.board[static_cast<std::size_t>(row * 10 + column)].state;
            text += s == CellState::Filled ? '#' : s == CellState::Empty ? '.' : '?';
        }
        return text;
    }
    static std::vector<std::string> rows(int first, int last) {
        std::vector<std::string> text;
        for (int row = first; row <= last; ++row) {
            text.push_back(rowText(row));
        }
        return text;
    }
};

struct Step {
    int column;
    int row;
};

struct DragCase {
    Step press;
    std::vector<Step> moves;  // the pointer's way; the drag is released at the last
    const char* counter;      // the counter at the last move
    std::vector<std::string> rows2To5;
};

TEST_F(OneLineDrag, TheFirstStepSettlesTheLine) {
    const DragCase cases[] = {
        // Sideways first: row 2 from column 2 to the pointer's column, wherever it goes after.
        {{2, 2}, {{3, 2}, {5, 4}}, "4", {"??####????", "??????????", "??????????", "??????????"}},
        // Down first: column 2.
        {{2, 2}, {{2, 3}, {6, 5}}, "4", {"??#???????", "??#???????", "??#???????", "??#???????"}},
        // A diagonal first step counts as sideways.
        {{2, 2}, {{3, 3}, {3, 5}}, "2", {"??##??????", "??????????", "??????????", "??????????"}},
        // Leftwards and back past the pressed cell: still row 2.
        {{4, 2}, {{3, 2}, {6, 5}}, "3", {"????###???", "??????????", "??????????", "??????????"}},
        // Released with no move seen: the larger step decides.
        {{2, 2}, {{3, 5}}, "4", {"??#???????", "??#???????", "??#???????", "??#???????"}},
    };
    for (const DragCase& c : cases) {
        SetUp();
        boardLeftPress(cellX(c.press.column), cellY(c.press.row));
        const Step last = c.moves.back();
        for (std::size_t i = 0; i + 1 < c.moves.size(); ++i) {
            boardPointerMove(cellX(c.moves[i].column), cellY(c.moves[i].row));
        }
        if (c.moves.size() > 1) {
            boardPointerMove(cellX(last.column), cellY(last.row));
            EXPECT_EQ(dragCounterText(), c.counter);
        }
        boardLeftRelease(cellX(last.column), cellY(last.row));
        EXPECT_EQ(rows(2, 5), c.rows2To5) << c.press.column << "," << c.press.row;
    }
}

// A right drag keeps to its line too; with the option off a drag is the whole rectangle, as
// always.
TEST_F(OneLineDrag, RightDragsKeepToTheirLineAndTheOptionOffDrawsRectangles) {
    boardRightPress(cellX(1), cellY(2));
    boardPointerMove(cellX(1), cellY(3));
    boardPointerMove(cellX(4), cellY(4));
    boardRightRelease(cellX(4), cellY(4));
    EXPECT_EQ(rows(2, 5),
              (std::vector<std::string>{"?.????????", "?.????????", "?.????????", "??????????"}));

    SetUp();
    gameState.helpers.oneLineDrag = false;
    boardLeftPress(cellX(2), cellY(2));
    boardPointerMove(cellX(3), cellY(2));
    boardPointerMove(cellX(4), cellY(3));
    boardLeftRelease(cellX(4), cellY(3));
    EXPECT_EQ(rows(2, 5),
              (std::vector<std::string>{"??###?????", "??###?????", "??????????", "??????????"}));
}

}  // namespace
