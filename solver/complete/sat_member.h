// Which member of the portfolio runs the SAT check instead of a search.
#pragma once

#include <cstdint>

#include "solver/complete/complete_puzzle.h"

// The automaton state variables the SAT check's encoding of the puzzle takes, worked out from
// the clues alone: its size, as it has about four clauses a variable; 0 for an unpaintable one.
std::int64_t satStateVariables(const CompletePuzzle& puzzle);

// The largest encoding the portfolio gives the SAT check, about a random 60 x 60 board at 50 %.
// A random 100 x 100 board at 65 % takes 245,000 state variables, 1.1 M clauses and 170 MB, and
// there the search is a hundred times faster; the hard small boards the check is for take far
// fewer (40 x 40 at 50 %: 31,000 at most, with 136,000 clauses and 45 MB).
constexpr std::int64_t maxSatStateVariables = 100000;

// True when the portfolio's variant `variant` of `jobs` runs the SAT check: the last of two or
// more, where the check is built in and the puzzle's encoding is at most maxSatStateVariables.
// On the hardest of our small sets it settles where the plain search takes over 20 s: diagonal
// dominoes of 35 x 35 and 40 x 40 in 0.3 and 0.4 s, three of ten random 40 x 40 boards at 50 %
// in 1.2 to 8.5 s.
bool portfolioRunsSat(const CompletePuzzle& puzzle, unsigned variant, unsigned jobs);
