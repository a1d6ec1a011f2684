// The hint's second choice: a cell whose other value would leave some line impossible.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/game_state.h"
#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/deadline.h"

// A cell a probe settles: trying `ruledOut` there and solving lines until nothing changes
// leaves `failedLine` with no placement, and `value` is all that is left for the cell.
struct ProvenCell {
    std::int32_t cell = -1;  // -1: no probe settles a cell (or the deadline passed)
    ValueMask value = 0;
    ValueMask ruledOut = 0;
    std::int32_t failedLine = -1;
};

// Probes the unsettled cells of `values`, nearest `near` first (then in reading order), and gives
// the first that settles. A cell is taken only when each value but one fails.
ProvenCell firstProvenCell(const CompletePuzzle& puzzle, const std::vector<ValueMask>& values,
                           BoardCell near, const Deadline& deadline);
