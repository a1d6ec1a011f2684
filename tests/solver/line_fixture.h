// Small line fixtures for the solver's tests: cells written as text, islands by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/board_model.h"

// The cells of one row of grid text.
std::vector<Cell> cellsFromText(const std::string& text);

// The grid text of `cells` in the current colour mode.
std::string textFromCells(const std::vector<Cell>& cells);

// An island of `length` and `color` with the given bounds, not fixed.
Clue island(std::int32_t length, std::int32_t left, std::int32_t right, std::int32_t color = 0);

// The row-line puzzle every step fixture lives in: LineHeight rows, so that the cross line
// of cell j of line 0 (a row) is LineHeight + j.
constexpr std::int32_t LineHeight = 3;

// Puts `cells` and `islands` into the work area as line 0 of a puzzle of LineHeight rows
// and as many columns as the text has cells; currentIsland 0, lineChanged false.
void loadLine(const std::string& cells, const std::vector<Clue>& islands);

// The work area's current line as text.
std::string lineText();

// The TaskList from front to back.
std::vector<std::int32_t> waitingLines();

// Starts every solver test from a fresh game state and work area.
class SolverTest : public ::testing::Test {
  protected:
    void SetUp() override;
};

// The clue list of a line of `lineLength` cells as the puzzle reader makes it: whole-line
// bounds, not fixed; `colors` gives each run's colour (all 0 when empty).
ClueList readClues(const std::vector<std::int32_t>& lengths, std::int32_t lineLength,
                   const std::vector<std::int32_t>& colors = {});

// Sets up the board as the puzzle reader leaves it: `width` x `height` Unknown cells and the
// row lists followed by the column lists.
void setPuzzle(std::int32_t width, std::int32_t height, const std::vector<ClueList>& lines);

// The board's cells, one text row per grid row, rows separated by '|'.
std::string boardText();

// Puts the board text (rows separated by '|') on the board.
void setBoard(const std::string& text);
