// What a puzzle's answers hold at each cell, and the marks that fit none of them.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"

// Per cell, every value some answer of the puzzle gives it.
struct AnswerValues {
    // The search ended in time and the clues have an answer; else nothing is known and no mark
    // can be called wrong.
    bool known = false;
    bool outOfMemory = false;       // not known, as the search ran out of memory
    bool outOfTime = false;         // not known, as the time limit passed (or the stop came)
    bool colorMode = false;         // colours of marks count (as in the puzzle)
    std::vector<ValueMask> values;  // row-major; blank and the colours some answer has there
};

// Works out the answers' values with the complete solver: one search for up to two answers, then,
// for a puzzle with several, a search for an answer with each value no answer found so far has at
// a cell. Unknown once `seconds` (0 or less: no limit) pass or `stop` holds true.
AnswerValues findAnswerValues(const CompletePuzzle& puzzle, double seconds,
                              const std::atomic<bool>& stop);

// True when the mark at `cell` is one no answer has: Filled where every answer has the cell blank
// or filled in another colour (colours counting only in colour puzzles), Empty where every answer
// has it filled. False for an Unknown cell and whenever the values are not known.
bool markFitsNoAnswer(const AnswerValues& answers, std::size_t cell, const Cell& mark);
