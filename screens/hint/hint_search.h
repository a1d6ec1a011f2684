// Working out the next hint from a copy of the puzzle and the board, on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/deadline.h"

// What kind of step the hint found, or why it found none.
enum class HintKind {
    Correction,      // a mark no answer keeps, with its right value
    Line,            // cells one line settles from its clue and the marks
    Probe,           // a cell whose other value leaves some line impossible
    Answer,          // a cell every answer shares, shown without a reason
    NotInTime,       // the deadline passed (or the search was stopped) first
    NoSingleAnswer,  // nothing more can be shown: the puzzle has several answers
    NoAnswer,        // the clues have no answer at all
    NothingLeft,     // every cell is already known
    OutOfMemory,     // the search ran out of memory
};

// One cell the hint sets, by its index in row-major order.
struct HintCell {
    std::int32_t index;
    Cell value;  // Filled (with its colour; 0 in black-and-white) or Empty
};

struct HintStep {
    HintKind kind = HintKind::NotInTime;
    // For Line, the line shown; for Probe, the line that could not be completed: rows
    // 0..height-1, then column c at height + c, as in the clue table. -1 for none.
    std::int32_t line = -1;
    std::vector<HintCell> cells;  // what the step sets; a line's in the line's order
    std::string text;             // one line for the player, rows and columns counted from 1
};

// Everything the search reads, copied so the board may change meanwhile.
struct HintQuestion {
    CompletePuzzle puzzle;
    CellGrid board;          // the player's marks
    BoardCell lastWorked{};  // where the player last changed the board
};

// The next hint, in this order: a wrong mark; the simplest line that settles cells (fewest
// unknown cells, then nearest the last worked cell); a cell a probe proves; a cell every answer
// shares. The search for wrong marks may take half of what is left of the deadline. Gives
// NotInTime once the deadline has passed; every part of the search looks at it often, so that
// on any board it stops within some milliseconds of its time or its stop.
HintStep findHint(const HintQuestion& question, const Deadline& deadline);

// "Row 7" or "Column 4" for a line index as HintStep::line counts them.
std::string lineName(std::int32_t line, std::int32_t height);
