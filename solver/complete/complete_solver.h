// The complete solver: always finishes, telling a unique answer from several or none.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/search_stats.h"
#include "solver/complete/search_trace.h"
#include "solver/complete/search_tuning.h"

enum class Verdict { Unique, Several, None, Unknown };

struct CompleteOptions {
    double maxSeconds = 0;  // time limit; none for 0 or less, or beyond a year (see Deadline)
    // When set, told each step of the search as it is taken; not owned.
    SearchTrace* trace = nullptr;
    // When set, the search gives up as at the time limit once it holds true; not owned, and may
    // be set from another thread.
    const std::atomic<bool>* stop = nullptr;
    // The order of the search's guesses (see SearchVariant): any variant finds the same
    // verdict, and 0 is the search's own order.
    std::uint32_t variant = 0;
    // When positive, the search gives up as at the time limit once it has probed that many
    // cells (it looks at its deadline before each probe): a time limit counted in work.
    std::int64_t maxProbes = 0;
    // The search's budgets and thresholds; the first run's budget is the variant's own one
    // (firstRunOf) of `tuning.firstRun`.
    SearchTuning tuning;
};

struct CompleteAnswer {
    Verdict verdict = Verdict::Unknown;  // Unknown only when the time limit or maxProbes passed
    // Unique: the answer; Several: two different answers; otherwise none. Cells are Filled
    // (with the run's colour, 0 in black-and-white) or Empty.
    std::vector<CellGrid> solutions;
    // The cells settled before any guess (Unknown elsewhere): every answer shares them.
    // Empty for None and Unknown.
    CellGrid settled;
    // The search's work, also when the time limit passed; all 0 when the clues or the givens
    // already rule out every answer.
    SearchStats stats;
};

// Solves the puzzle for up to two answers. `givens` is empty or a board of the puzzle's size
// whose Filled (with its colour) and Empty cells every answer must keep.
CompleteAnswer solveComplete(const CompletePuzzle& puzzle, const CellGrid& givens,
                             const CompleteOptions& options = {});
