// The exact line solver for black-and-white lines short enough for one machine word (a 128-bit
// one past 63 cells): the long-line solver's bit-set reachability, with each run's places one
// word, so there are no loops over words and no tables on the heap.
#pragma once

#include <cstdint>

#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"

constexpr std::int32_t longestOneWordLine = 127;

// Narrows cells[0..n), n at most longestOneWordLine, to the values some placement of runs[0..m)
// (all of colour 0) that agrees with the cells gives them; other colours are dropped. False,
// with the cells unchanged, when no placement agrees.
bool solveOneWordLine(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n);
