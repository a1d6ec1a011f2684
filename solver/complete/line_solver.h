// The exact line solver: every value some placement of a line's runs gives each cell.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/bit_line_solver.h"
#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"

// Scratch tables of one line solve, sized once for the longest line and the most runs.
class LineWork {
  public:
    LineWork(std::int32_t maxLength, std::int32_t maxRuns);

    // Narrows cells[0..length) to the values that some placement of `runs` agreeing with the
    // cells gives them. Same-coloured runs need a blank between them, others may touch.
    // False, with the cells unchanged, when no placement agrees.
    bool solve(const RunLine& runs, ValueMask* cells, std::int32_t length);

  private:
    // The reachability tables on the runs [runs, runs + m) and the cells [cells, cells + n).
    bool solveRange(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n);

    std::int32_t stride_;
    // Per run j (from 1): its earliest and latest start with the runs packed to either side.
    std::vector<std::int32_t> earliest_;
    std::vector<std::int32_t> latest_;
    std::vector<std::int32_t> gapAfter_;  // 1 when run j and the next share a colour
    std::vector<std::uint8_t> blank_;     // the cell may be blank
    std::vector<std::uint8_t> fits_;      // run j's colour allowed on all its cells from start s
    std::vector<std::uint8_t> prefix_;    // (runs + 1) x (length + 1)
    std::vector<std::uint8_t> suffix_;    // (runs + 2) x (length + 1)
    std::vector<std::int32_t> cover_;     // start/stop counts of one run's placements
    std::vector<ValueMask> possible_;
    BitLineWork bits_;  // black-and-white lines go there
};
