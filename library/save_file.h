// A puzzle's save as text a person can read: its clues, the board, the time and where it came
// from, after a version line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"

// The first line of every save this game writes.
constexpr const char* saveVersionLine = "grilo save 1";

// The longest origin a save keeps, in bytes (Linux's longest path); a longer one is kept as none.
constexpr std::size_t maxSaveOriginBytes = 4096;

// The largest save the game reads, in bytes: the most the writer can write for any board the game
// holds (maxPuzzleCells cells, maxPuzzleSide a side). A row or column of n cells takes at most
// 5 n - 1 bytes of runs (every run one cell long, of a two-digit colour: "1/15 "), or "0" when it
// has none, and a "\r\n"; its board line n bytes and a "\r\n". Over the rows and the columns
// that is 11 bytes a cell, 3 a row and 1 a column. The other lines are the origin and 138 bytes
// at most (two 20-digit times), which the last 256 cover.
constexpr std::int64_t maxSaveBytes =
    11 * maxPuzzleCells + 4 * std::int64_t{maxPuzzleSide} + maxSaveOriginBytes + 256;

// Everything kept of one puzzle played.
struct PuzzleSave {
    std::string origin;                  // the puzzle's file path; empty for a generated one
    std::uint64_t milliseconds = 0;      // the time spent on it so far
    bool solved = false;                 // it has been solved at least once
    std::uint64_t bestMilliseconds = 0;  // the time it was first solved in, or a shorter one
    PuzzleClues clues;                   // its clues (no title or author)
    GridText board;                      // the player's marks, of the clues' size
};

// A save text that cannot be taken; the text says where and why.
class SaveFormatError : public std::runtime_error {
  public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

// The save as text: the version line, then "origin", "time", "solved", "best", "size" and
// "color" lines, a "rows" and a "columns" section of one line of runs per line ("0" for none;
// a colour run as LENGTH/COLOUR), and a "board" section of grid text. Lines end as the
// system's puzzle files do. An origin holding a line end or a carriage return, or longer than
// maxSaveOriginBytes, is kept as none. Never longer than maxSaveBytes.
std::string saveText(const PuzzleSave& save);

// Reads a save text; lines may end in "\r\n". Throws SaveFormatError naming the line when the
// version line is not saveVersionLine, a line is missing, out of order or not a number where
// one belongs, the origin is one saveText would not keep, the clues are refused
// (checkPuzzleClues), or the board is not grid text of the clues' size (in a black-and-white
// puzzle every filled cell is taken as colour 0). What it reads, written by saveText, reads back
// the same. It goes through the text once, in memory of about the text's size and the board's.
PuzzleSave parseSaveText(const std::string& text);
