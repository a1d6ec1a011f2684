// What a puzzle's runs hold as a whole, for sizing the line solver's work and the cells' values.
#pragma once

#include <cstdint>

#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"

// Blank, and every colour some run has: what an unknown cell may still be.
ValueMask valuesOfRuns(const CompletePuzzle& puzzle);

// The most runs any one line has; 0 when no line has any.
std::int32_t mostRuns(const CompletePuzzle& puzzle);
