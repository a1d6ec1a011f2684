// Several variants of the complete search on one puzzle at once, each on a thread of its own:
// the first to settle the verdict answers for all of them, and the others stop. Variant 0 warms
// up alone first, so that quick puzzles start no thread.
#pragma once

#include <cstdint>
#include <functional>

#include "solver/complete/complete_solver.h"

// Runs `work` on `count` threads at once (or on fewer, or on the caller's own thread when no
// thread can be had) and returns once every one has returned. The caller chooses the system's
// threads: the Windows cross-compiler's C++ library has none.
using RunOnThreads = std::function<void(unsigned count, const std::function<void()>& work)>;

// The warm-up's budget, in probes times the board's cells: the probes variant 0 may make alone,
// on the caller's thread, before the threads start. Counted in work rather than time, so that
// the same puzzles start threads on any machine under any load; scaled by the cells, as a
// probe's trials cost more on a larger board (about 2.5 us on a 30 x 30 or 40 x 40, 130 us on a
// 300 x 300), so that the warm-up takes about 10 to 35 ms anywhere: 8,888 probes on a 30 x 30,
// 5,000 on a 40 x 40, 88 on a 300 x 300. Starting 15 threads costs 5 to 30 ms, and one search
// settles the generated 10 x 10s in under 0.1 ms and the median random 30 x 30 at 50 % in
// about 2 ms. On bench's 100 random 30 x 30 boards at 50 %, with 15 jobs against one (1,536 ms
// in all), budgets of 0 (the threads at once) / 4 / 8 / 16 / 32 M took 769 / 955 / 844 / 910
// / 912 ms in all, their slowest board against one job's 9.6 / 2.8 / 1.7 / 1.8 / 1.7 times
// as long, and 20 / 23 / 3 / 6 / 4 boards over 1.2 times (a busy machine, best of 3 runs; then
// variant 0 started over on the threads). A larger budget delays the hard puzzles' threads.
constexpr std::int64_t warmUpProbeCells = 8'000'000;

// solveComplete by variants 0 to jobs - 1 side by side (just variant 0, on this thread, for
// jobs of 1 or less). First variant 0 runs alone on this thread for up to `warmUp` probes times
// cells (at least one probe; none when `warmUp` is 0 or less): when it settles the verdict, or
// the time limit passes, in that time, its answer is the answer and no thread starts. Otherwise
// every variant runs on the threads within what is left of the time limit, variant 0 going on
// where its warm-up stopped, so that its counts are those of one search and no work is done
// twice (its budget of `options.maxProbes`, if any, counts the warm-up's probes). Each variant is a
// complete search, so the verdict and answers are exact; the answers and the counts are those of
// the variant that settled first, which may be another from run to run. Unknown only when the time
// limit passed, with variant 0's counts (another's when variant 0 failed). A variant that throws
// on its thread (it ran out of memory) drops out, and the others go on; when every one does, the
// first one's exception is thrown here, on the caller's thread, as solveComplete would throw it.
// Each variant keeps a search board of its own (see portfolio_memory.h for what they take).
// `options.variant` is not read; the variants share a stop of their own, so `options.stop` and
// `options.trace` must be unset.
CompleteAnswer solvePortfolio(const CompletePuzzle& puzzle, const CellGrid& givens,
                              const CompleteOptions& options, unsigned jobs,
                              const RunOnThreads& runOnThreads,
                              std::int64_t warmUp = warmUpProbeCells);
