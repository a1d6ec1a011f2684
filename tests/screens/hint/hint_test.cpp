// The in-game hint on small boards, through its key: cells proven one by one, corrections of wrong
// marks, puzzles with several answers and clues without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/held_cells.h"
#include "puzzle/picture_clues.h"
#include "screens/hint/hint.h"
#include "tests/grid_text_cells.h"

namespace {

// The cells as grid text, a line per row.
std::string textOf(const CellGrid& cells, std::int32_t width) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        text += gridCharacterOfCell(cells[i], gameState.colorMode);
        if ((i + 1) % static_cast<std::size_t>(width) == 0) {
            text += '\n';
        }
    }
    return text;
}

// The picture's clues on a board showing `board`.
void setPuzzle(const std::string& picture, const std::string& board, std::int32_t width,
               bool colorMode) {
    gameState = GameState{};
    gameState.width = width;
    gameState.colorMode = colorMode;
    const CellGrid cells = cellsOf(picture);
    gameState.height = static_cast<std::int32_t>(cells.size()) / width;
    gameState.clueTable = clueTableOfPicture(cells, width, gameState.height, colorMode);
    gameState.board = cellsOf(board);
}

// Presses the hint key as the player does until the hint's cells are set: once for the worker's
// answer (a correction is set as it arrives), again for a proposed step. True when cells were
// set; gameState.hint then says which and whether they were a correction. The worker searches
// within the hint's own time limit.
bool pressHint() {
    const std::uint64_t before = gameState.cellChanges;
    hintKey();
    finishPendingHint();
    if (gameState.hint.proposed && hintTextShown()) {
        hintKey();
    }
    return gameState.cellChanges != before;
}

// Hints until none is left; each must set only cells the board did not show, to `picture`'s
// values.
void hintUntilDone(const std::string& picture) {
    const CellGrid answer = cellsOf(picture);
    for (std::size_t step = 0; step <= answer.size(); ++step) {
        const CellGrid before = gameState.board;
        if (!pressHint()) {
            EXPECT_EQ(gameState.board, before);
            return;
        }
        EXPECT_FALSE(gameState.hint.correction);
        const std::vector<BoardCell>& set = gameState.hint.cells;
        EXPECT_FALSE(set.empty());
        for (const BoardCell& cell : set) {
            const auto i = static_cast<std::size_t>(cell.row * gameState.width + cell.column);
            EXPECT_EQ(before[i].state, CellState::Unknown);
            EXPECT_EQ(gameState.board[i].state, answer[i].state);
        }
        std::size_t changed = 0;
        for (std::size_t i = 0; i < answer.size(); ++i) {
            changed += gameState.board[i].state != before[i].state ? 1 : 0;
        }
        EXPECT_EQ(changed, set.size());
    }
    ADD_FAILURE() << "more hints than cells";
}

}  // namespace

bool operator==(const Cell& a, const Cell& b) {
    return a.state == b.state && a.color == b.color;
}

namespace {

TEST(Hint, OneAnswerIsShownCellByCell) {
    struct Case {
        const char* picture;
        std::int32_t width;
        bool colorMode;
    };
    const Case cases[] = {
        {"###"
         "#.."
         "##.",
         3, false},
        {"112"
         ".22"
         "3.3",
         3, true},
    };
    for (const Case& c : cases) {
        setPuzzle(c.picture, std::string(std::string(c.picture).size(), '?'), c.width, c.colorMode);
        hintUntilDone(c.picture);
        EXPECT_EQ(textOf(gameState.board, c.width), textOf(cellsOf(c.picture), c.width));
    }
}

TEST(Hint, WithSeveralAnswersOnlyTheSharedCellsAreShown) {
    // The top left 2 x 2 can be either diagonal; everything else is the same in both.
    setPuzzle(
        "#..#"
        ".#.#"
        "..##",
        "????"
        "????"
        "????",
        4, false);
    hintUntilDone(
        "#..#"
        ".#.#"
        "..##");
    EXPECT_EQ(textOf(gameState.board, 4), "??.#\n??.#\n..##\n");
}

TEST(Hint, TheFirstWrongMarkIsCorrected) {
    // Row 1 column 1 and row 2 column 2 are wrong; row 1 comes first.
    setPuzzle(
        "###"
        "#.."
        "##.",
        "?#?"
        "?#?"
        "??#",
        3, false);
    ASSERT_TRUE(pressHint());
    EXPECT_TRUE(gameState.hint.correction);
    EXPECT_EQ(gameState.hint.cell.row, 1);
    EXPECT_EQ(gameState.hint.cell.column, 1);
    EXPECT_EQ(gameState.hint.message, "Row 2, column 2 was wrong: it is blank");
    EXPECT_EQ(textOf(gameState.board, 3), "?#?\n?.?\n??#\n");
    ASSERT_TRUE(pressHint());
    EXPECT_TRUE(gameState.hint.correction);
    EXPECT_EQ(textOf(gameState.board, 3), "?#?\n?.?\n??.\n");
    ASSERT_TRUE(pressHint());
    EXPECT_FALSE(gameState.hint.correction);
}

TEST(Hint, AWrongColourIsCorrectedAndABlackAndWhiteColourIsNot) {
    setPuzzle("12", "22", 2, true);
    ASSERT_TRUE(pressHint());
    EXPECT_TRUE(gameState.hint.correction);
    EXPECT_EQ(gameState.hint.cell.column, 0);
    EXPECT_EQ(textOf(gameState.board, 2), "12\n");
    // In black-and-white any Filled colour is right.
    setPuzzle("##", "5?", 2, false);
    ASSERT_TRUE(pressHint());
    EXPECT_FALSE(gameState.hint.correction);
    EXPECT_EQ(gameState.board[0].color, 5);
}

TEST(Hint, NothingIsGivenWhenTheCluesHaveNoAnswerOrAllIsShown) {
    // The row wants both cells filled, both columns want none.
    setPuzzle("..", "??", 2, false);
    gameState.clueTable[0] = ClueList{Clue{2, 0, 0, 1, false}};
    EXPECT_FALSE(pressHint());
    EXPECT_EQ(gameState.hint.message, "No hint: these clues have no answer");
    EXPECT_EQ(textOf(gameState.board, 2), "??\n");
    setPuzzle("#.", "#.", 2, false);
    EXPECT_FALSE(pressHint());
    EXPECT_EQ(gameState.hint.message, "No hint: every cell is shown");
}

// The first press proposes a line and its cells without touching the board; the second sets
// them all as one undoable step and outlines them.
TEST(Hint, TheKeyProposesThenSetsTheCellsAsOneUndoableStep) {
    // Row 1's clue of 3 fills it whole: of the lines of three unknown cells, the first row.
    setPuzzle(
        "###"
        "#.."
        "##.",
        "?????????", 3, false);
    clearBoardHistory();
    hintKey();
    EXPECT_TRUE(hintPending());
    finishPendingHint();
    EXPECT_FALSE(hintPending());
    ASSERT_TRUE(gameState.hint.proposed);
    EXPECT_TRUE(hintTextShown());
    EXPECT_EQ(gameState.hint.line, 0);
    EXPECT_EQ(gameState.hint.message, "Row 1: 3 cells follow from its clue and your marks");
    EXPECT_EQ(textOf(gameState.board, 3), "???\n???\n???\n");
    EXPECT_FALSE(hintHighlighted());

    hintKey();
    EXPECT_FALSE(hintPending());
    EXPECT_EQ(textOf(gameState.board, 3), "###\n???\n???\n");
    EXPECT_TRUE(hintHighlighted());
    EXPECT_EQ(gameState.hint.cells.size(), 3u);
    EXPECT_FALSE(hintTextShown());
    EXPECT_TRUE(undoBoardChange());
    EXPECT_EQ(textOf(gameState.board, 3), "???\n???\n???\n");
    EXPECT_FALSE(undoBoardChange());
}

// A proposal belongs to the board it was worked out on: after a mark, H asks anew.
TEST(Hint, AMarkAfterAProposalDropsIt) {
    setPuzzle(
        ".#."
        "##."
        ".##",
        "?????????", 3, false);
    hintKey();
    finishPendingHint();
    ASSERT_TRUE(gameState.hint.proposed);
    gameState.board[0].state = CellState::Empty;
    ++gameState.cellChanges;
    EXPECT_FALSE(hintTextShown());
    hintKey();
    EXPECT_TRUE(hintPending());
    finishPendingHint();
    EXPECT_EQ(textOf(gameState.board, 3), ".??\n???\n???\n");
}

// A hint asked about one board and still worked out when the board changes (a new puzzle, an
// edit) is dropped: its result never shows, and H then asks again.
TEST(Hint, APendingHintIsDroppedWhenThePuzzleChanges) {
    setPuzzle(
        ".#."
        "##."
        ".##",
        "?????????", 3, false);
    hintKey();
    ASSERT_TRUE(hintPending());
    setPuzzle("##", "??", 2, false);
    ++gameState.cellChanges;
    awaitPendingHint();
    EXPECT_TRUE(takeFinishedHint());
    EXPECT_FALSE(hintPending());
    EXPECT_FALSE(gameState.hint.proposed);
    EXPECT_FALSE(hintTextShown());
    EXPECT_EQ(textOf(gameState.board, 2), "??\n");
    hintKey();
    EXPECT_TRUE(hintPending());
    finishPendingHint();
    // Column 1 has one cell to the row's two.
    EXPECT_EQ(gameState.hint.message, "Column 1: 1 cell follows from its clue and your marks");
}

// A click that changes no mark (a selection cleared, a clue picked) counts as a change of the
// cells' picture; the proposal and a pending hint still belong to the board. A new puzzle of the
// same size and marks does not: its pending hint is dropped.
TEST(Hint, OnlyAChangeOfTheMarksOrThePuzzleDropsTheHint) {
    setPuzzle(
        "###"
        "#.."
        "##.",
        "?????????", 3, false);
    hintKey();
    ++gameState.cellChanges;
    finishPendingHint();
    ASSERT_TRUE(gameState.hint.proposed);
    ++gameState.cellChanges;
    EXPECT_FALSE(takeFinishedHint());
    EXPECT_TRUE(hintTextShown());
    hintKey();
    EXPECT_EQ(textOf(gameState.board, 3), "###\n???\n???\n");

    hintKey();
    ASSERT_TRUE(hintPending());
    forgetHeldCellsOfOldPuzzle();
    ++gameState.cellChanges;
    awaitPendingHint();
    EXPECT_TRUE(takeFinishedHint());
    EXPECT_FALSE(hintPending());
    EXPECT_FALSE(hintTextShown());
}

// A second press while the worker is busy starts nothing more; dropping stops the worker.
TEST(Hint, APressWhilePendingDoesNothingAndADropForgetsIt) {
    setPuzzle(
        ".#."
        "##."
        ".##",
        "?????????", 3, false);
    hintKey();
    hintKey();
    EXPECT_TRUE(hintPending());
    dropPendingHint();
    EXPECT_FALSE(hintPending());
    EXPECT_FALSE(takeFinishedHint());
    EXPECT_FALSE(gameState.hint.proposed);
    EXPECT_EQ(textOf(gameState.board, 3), "???\n???\n???\n");
}

}  // namespace
