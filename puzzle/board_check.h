// Checking a board against its clues: which rows and columns it breaks, if any.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"

// True when the line's Filled cells form exactly the clue's runs, in order and (in colour
// puzzles) in colour; Empty and Unknown cells count as blank, runs of length 0 are
// placeholders. Lines are numbered as in the ClueTable: rows, then columns.
bool lineAgreesWithClues(const CellGrid& board, std::int32_t width, std::int32_t height,
                         bool colorMode, std::int32_t line, const ClueList& clues);

// The lines (rows 0..height-1, then height + c for column c) the board breaks, in that order.
// A line the table lacks must have no Filled cell.
std::vector<std::int32_t> brokenLines(const CellGrid& board, std::int32_t width,
                                      std::int32_t height, bool colorMode, const ClueTable& clues);

// True when every row and every column of gameState's board agrees with its clues, Unknown
// cells counting as blank: the board shows "Solved!".
bool boardAgreesWithClues();
