// A puzzle's clues apart from any file format, and how they enter and leave the game state.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/board_model.h"
#include "puzzle/line_runs.h"

// What every puzzle format reads and writes.
struct PuzzleClues {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool colorMode = false;
    std::vector<RunLine> lines;  // rows 0..height-1, then column c at height + c
    std::string title;           // empty when the file has none
    std::string author;          // empty when the file has none
};

// A file that cannot be taken as a puzzle; the text says why (and where, when it can).
class PuzzleFormatError : public std::runtime_error {
  public:
    explicit PuzzleFormatError(const std::string& message) : std::runtime_error(message) {}
};

// Throws PuzzleFormatError unless the sizes are accepted (isAcceptedPuzzleSize), there are
// height + width lines, every run is at least 1 long and its colour a palette index (0 in
// black-and-white), and every line's runs fit in it (a gap between runs of one colour).
void checkPuzzleClues(const PuzzleClues& clues);

// The clues of a picture of height x width palette indices, row-major, -1 for a blank cell.
PuzzleClues cluesOfPicture(std::int32_t height, std::int32_t width,
                           const std::vector<std::int32_t>& picture, bool colorMode);

// The clue table the puzzle file reader makes of these clues: whole-line bounds, nothing fixed,
// and a line without runs given the placeholder (length 0, colour 15 in colour puzzles).
ClueTable clueTableOf(const PuzzleClues& clues);

// Sets the game state as the puzzle file reader leaves it: colorMode, sizes, a blank board,
// the clue table (an empty line holds one run of length 0 and colour 0, or 15 in colour
// puzzles), both slot counts and the layout.
void installPuzzleClues(const PuzzleClues& clues);

// The game state's puzzle as clues (no title or author: the game keeps none).
PuzzleClues cluesOfGame();
