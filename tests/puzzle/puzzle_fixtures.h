// Small helpers for the puzzle tests: painting a board from rows of text and the clue table
// as one short string.
#pragma once

#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "test_files.h"

// Sets width, height and the board from rows of grid text.
void paintPicture(const std::vector<std::string>& rows);

// The clue table, lines separated by '/', clues by ' ': "length" in black-and-white mode and
// "length:color" in colour mode, e.g. "2 1/0/4" or "2:2 1:5/0:15".
std::string describeClues();

// Expects the two states to hold the same puzzle: sizes, cells, every field of each clue, the
// clue slots and the layout.
void expectSamePuzzle(const GameState& a, const GameState& b);
