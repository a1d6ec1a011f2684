// Undo and redo of cell changes and of whole puzzles, the solved state after each, the bound.
#include "puzzle/board_history.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle_fixtures.h"

namespace {

// A 1 x 3 puzzle "#.#": row 1 1, columns 1 / 0 / 1.
class BoardHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        paintPicture({"???"});
        gameState.clueTable = {clues({1, 1}), clues({1}), clues({0}), clues({1})};
    }

    static ClueList clues(std::initializer_list<int> lengths) {
        ClueList list;
        for (int length : lengths) {
            list.push_back(Clue{length, 0, 0, 0, false});
        }
        return list;
    }

    static std::string board() { return boardGridText(); }

    // One edit as the board's handlers make it: the change between begin and end.
    static void edit(const std::string& row) {
        beginBoardChange();
        const GridText grid = parseGridText(row + "\n");
        gameState.board = grid.cells;
        endBoardChange();
    }
};

TEST_F(BoardHistoryTest, UndoAndRedoWalkTheEditsBothWays) {
    edit("#??");
    edit("#.#");
    EXPECT_TRUE(gameState.solved);
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(board(), "#??\n");
    EXPECT_FALSE(gameState.solved);
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(board(), "???\n");
    EXPECT_FALSE(undoBoardChange());  // nothing older
    EXPECT_TRUE(redoBoardChange());
    EXPECT_TRUE(redoBoardChange());
    EXPECT_EQ(board(), "#.#\n");
    EXPECT_TRUE(gameState.solved);
    EXPECT_FALSE(redoBoardChange());  // nothing newer
}

TEST_F(BoardHistoryTest, ANewEditDropsTheRedoStepsAndAnEmptyOneIsNoStep) {
    edit("#??");
    undoBoardChange();
    edit("?.?");
    EXPECT_FALSE(redoBoardChange());
    edit("?.?");  // changes nothing: no step
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(board(), "???\n");
    EXPECT_FALSE(undoBoardChange());
}

// A drag's selection is not part of the picture: the step does not keep it, undo clears it.
TEST_F(BoardHistoryTest, SelectionMarksAreNoChange) {
    beginBoardChange();
    gameState.board[1].selected = 1;
    endBoardChange();
    EXPECT_FALSE(undoBoardChange());
}

TEST_F(BoardHistoryTest, APuzzleChangeIsUndoneWhole) {
    edit("#??");
    gameState.currentColor = 2;
    beginPuzzleChange();
    paintPicture({"??", "??"});
    gameState.clueTable = {clues({2}), clues({0}), clues({1}), clues({1})};
    gameState.colorMode = true;
    gameState.currentColor = 5;
    endPuzzleChange();
    EXPECT_FALSE(gameState.solved);

    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(gameState.width, 3);
    EXPECT_EQ(gameState.height, 1);
    EXPECT_EQ(board(), "#??\n");
    EXPECT_EQ(gameState.clueTable.size(), 4u);
    EXPECT_FALSE(gameState.colorMode);
    EXPECT_EQ(gameState.currentColor, 2);
    EXPECT_TRUE(undoBoardChange());  // the edit before the puzzle came
    EXPECT_EQ(board(), "???\n");

    EXPECT_TRUE(redoBoardChange());
    EXPECT_TRUE(redoBoardChange());
    EXPECT_EQ(gameState.width, 2);
    EXPECT_EQ(gameState.height, 2);
    EXPECT_TRUE(gameState.colorMode);
    EXPECT_EQ(gameState.currentColor, 5);
}

// Opening a puzzle file is one step: undo brings back the board and clues it replaced.
TEST_F(BoardHistoryTest, AnOpenedPuzzleIsUndoneWhole) {
    edit("#??");
    const GameState before = gameState;
    paintPicture({"##", "#."});
    ASSERT_TRUE(writePuzzleFile("history_open.pzl"));
    gameState = before;
    ASSERT_EQ(openPuzzle("history_open.pzl"), "");
    EXPECT_EQ(gameState.width, 2);
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(gameState.width, 3);
    EXPECT_EQ(board(), "#??\n");
    EXPECT_EQ(gameState.clueTable.size(), 4u);
    EXPECT_TRUE(redoBoardChange());
    EXPECT_EQ(gameState.width, 2);
    EXPECT_EQ(board(), "??\n??\n");
}

// Every held cell far off any board, and the gestures that hold them under way.
void holdFarCells() {
    GameState& g = gameState;
    for (BoardCell* cell :
         {&g.cursor, &g.keyRectangleStart, &g.leftPressCell, &g.rightPressCell, &g.hint.cell}) {
        *cell = BoardCell{50, 60};
    }
    g.keyRectangle = g.leftDragActive = g.leftPressSeen = g.rightPressSeen = g.hint.active = true;
}

// The held cells on the board's last cell, the gestures of the old puzzle gone.
void expectHeldCellsAt(BoardCell last, const char* how) {
    const GameState& g = gameState;
    for (const BoardCell* cell :
         {&g.cursor, &g.keyRectangleStart, &g.leftPressCell, &g.rightPressCell, &g.hint.cell}) {
        EXPECT_EQ(cell->column, last.column) << how;
        EXPECT_EQ(cell->row, last.row) << how;
    }
    EXPECT_FALSE(g.keyRectangle || g.leftDragActive || g.leftPressSeen || g.rightPressSeen ||
                 g.hint.active)
        << how;
}

// Whichever way a smaller puzzle comes onto the board, nothing keeps a cell outside it.
TEST_F(BoardHistoryTest, HeldCellsComeOntoEverySmallerPuzzle) {
    paintPicture({"##", "#."});
    ASSERT_TRUE(writePuzzleFile("history_held.pzl"));
    SetUp();
    beginPuzzleChange();
    paintPicture({"????", "????", "????", "????", "????"});
    endPuzzleChange();

    // 3 x 1, then 4 x 5, then the 2 x 2 of the file.
    holdFarCells();
    ASSERT_EQ(openPuzzle("history_held.pzl"), "");
    expectHeldCellsAt({1, 1}, "opened");
    ASSERT_TRUE(undoBoardChange());
    holdFarCells();
    ASSERT_TRUE(undoBoardChange());
    expectHeldCellsAt({2, 0}, "undone");
    ASSERT_TRUE(redoBoardChange());
    holdFarCells();
    ASSERT_TRUE(redoBoardChange());
    expectHeldCellsAt({1, 1}, "redone");
}

// A board of columns without rows, or rows without columns, has no cell to hold: every held cell
// rests at (0, 0), not at the end of the side that has cells.
TEST_F(BoardHistoryTest, HeldCellsRestAtTheCornerOfABoardWithoutCells) {
    const BoardCell sizes[] = {{3, 0}, {0, 4}, {0, 0}};
    for (const BoardCell size : sizes) {
        holdFarCells();
        beginPuzzleChange();
        gameState.width = size.column;
        gameState.height = size.row;
        gameState.board.clear();
        gameState.clueTable.assign(static_cast<std::size_t>(size.column + size.row), ClueList{});
        endPuzzleChange();
        expectHeldCellsAt({0, 0}, "no cells");
    }
}

// Beyond historyCellLimit cells the oldest steps go; the latest stays whatever its size.
TEST_F(BoardHistoryTest, TheHistoryIsBounded) {
    const std::string wide(2048, '?');
    std::string text;
    for (int row = 0; row < 1024; ++row) {
        text += wide + '\n';
    }
    putGridOnBoard(parseGridText(text));  // 2 Mi cells: two whole steps fill the bound
    gameState.clueTable.clear();
    for (int step = 0; step < 3; ++step) {
        beginBoardChange();
        for (Cell& cell : gameState.board) {
            cell.state = step % 2 == 0 ? CellState::Filled : CellState::Empty;
        }
        endBoardChange();
    }
    EXPECT_LE(gameState.history.heldCells, historyCellLimit);
    EXPECT_EQ(gameState.history.undoSteps.size(), 2u);
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(gameState.board[0].state, CellState::Empty);
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);
    EXPECT_FALSE(undoBoardChange());  // the first step was dropped
}

}  // namespace
