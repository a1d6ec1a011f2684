// A line's clue as an automaton over its cells, for the SAT encoding of the puzzle.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/complete_puzzle.h"

// The value of a blank cell, and the letter of a state in a gap.
constexpr std::int32_t blankLetter = -1;

struct AutomatonMove {
    std::int32_t value;   // the cell's value it reads: a colour, or blankLetter
    std::int32_t target;  // the state it leads to, never an earlier one
};

struct AutomatonState {
    std::int32_t letter;  // the value every move into it reads
    bool accepting;       // a line may end in it
    std::vector<AutomatonMove> moves;
    // Where it can be, as counts of cells read: from `earliest` (the fewest that reach it from
    // the start) to the line's length less `fewestToEnd` (the fewest that lead on to an
    // accepting state).
    std::int32_t earliest;
    std::int32_t fewestToEnd;
};

// The deterministic automaton that accepts exactly the fillings of a line that place the runs
// in order, same-coloured neighbours at least one blank apart. Its states are the positions in
// the run pattern in order: state 0 the gap before the first run (the start), then for each run
// its cells and the gap after it; a gap reads blanks and stays, a run's cell leads on.
std::vector<AutomatonState> lineAutomaton(const RunLine& runs);
