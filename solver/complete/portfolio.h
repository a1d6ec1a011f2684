// Several variants of the complete search on one puzzle at once, each on a thread of its own:
// the first to settle the verdict answers for all of them, and the others stop.
#pragma once

#include <functional>

#include "solver/complete/complete_solver.h"

// Runs `work` on `count` threads at once (or on fewer, or on the caller's own thread when no
// thread can be had) and returns once every one has returned. The caller chooses the system's
// threads: the Windows cross-compiler's C++ library has none.
using RunOnThreads = std::function<void(unsigned count, const std::function<void()>& work)>;

// solveComplete by variants 0 to jobs - 1 side by side (just variant 0, on this thread, for
// jobs of 1 or less). Each variant is a complete search, so the verdict and answers are exact;
// the answers and the counts are those of the variant that settled first, which may be another
// from run to run. Unknown only when the time limit passed for every variant, with variant 0's
// counts. Each variant keeps a search board of its own. `options.variant` is not read; the
// variants share a stop of their own, so `options.stop` and `options.trace` must be unset.
CompleteAnswer solvePortfolio(const CompletePuzzle& puzzle, const CellGrid& givens,
                              const CompleteOptions& options, unsigned jobs,
                              const RunOnThreads& runOnThreads);
