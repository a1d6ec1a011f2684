// Helpers shared by the puzzle tests.
#include "puzzle_fixtures.h"

#include <gtest/gtest.h>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"

// The rows go through the real parser, so uneven rows or an empty list throw GridTextError before
// the board is touched.
void paintPicture(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + '\n';
    }
    putGridOnBoard(parseGridText(text));
}

// Goes through the table in its own order, rows first and then columns. An empty line shows as 0
// or 0:15 because the table holds a placeholder clue for it; a line without a single clue would
// leave nothing between its slashes.
std::string describeClues() {
    std::string text;
    for (std::size_t line = 0; line < gameState.clueTable.size(); ++line) {
        if (line > 0) {
            text += '/';
        }
        bool first = true;
        for (const Clue& clue : gameState.clueTable[line]) {
            if (!first) {
                text += ' ';
            }
            first = false;
            text += std::to_string(clue.length);
            if (gameState.colorMode) {
                text += ':' + std::to_string(clue.color);
            }
        }
    }
    return text;
}

namespace {

// Compares the colour in black-and-white mode too, and the bounds and the fixed mark, none of
// which describeClues would show there.
void expectSameClue(const Clue& a, const Clue& b) {
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.leftBound, b.leftBound);
    EXPECT_EQ(a.rightBound, b.rightBound);
    EXPECT_EQ(a.fixed, b.fixed);
}

}  // namespace

// Every field the reader sets: sizes, cells, each clue's fields, slots and layout.
void expectSamePuzzle(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    // The size checks are ASSERTs because the loops index both sides by the size of a. A failed
    // one leaves this function, while the calling test goes on.
    ASSERT_EQ(a.board.size(), b.board.size());
    for (std::size_t i = 0; i < a.board.size(); ++i) {
        EXPECT_EQ(a.board[i].state, b.board[i].state) << "cell " << i;
        EXPECT_EQ(a.board[i].color, b.board[i].color) << "cell " << i;
    }
    ASSERT_EQ(a.clueTable.size(), b.clueTable.size());
    for (std::size_t line = 0; line < a.clueTable.size(); ++line) {
        SCOPED_TRACE(line);
        ASSERT_EQ(a.clueTable[line].size(), b.clueTable[line].size());
        // Walks the clues of b in step with those of a; the size check above keeps it from running
        // past the end.
        auto other = b.clueTable[line].begin();
        for (const Clue& clue : a.clueTable[line]) {
            expectSameClue(clue, *other++);
        }
    }
    EXPECT_EQ(a.layout.rowClueSlots, b.layout.rowClueSlots);
    EXPECT_EQ(a.layout.columnClueSlots, b.layout.columnClueSlots);
    EXPECT_EQ(a.layout.boardLeft, b.layout.boardLeft);
    EXPECT_EQ(a.layout.boardTop, b.layout.boardTop);
    EXPECT_EQ(a.layout.gridLeft, b.layout.gridLeft);
    EXPECT_EQ(a.layout.gridTop, b.layout.gridTop);
}
