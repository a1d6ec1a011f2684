// Depth-first search with probing at every node, undoing through the board's trail.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/deadline.h"
#include "solver/complete/prober.h"
#include "solver/complete/search_board.h"
#include "solver/complete/search_stats.h"
#include "solver/complete/search_trace.h"
#include "solver/complete/search_variant.h"

struct SearchOutcome {
    std::vector<std::vector<ValueMask>> solutions;  // the first ones found, in order
    std::vector<ValueMask> settledBeforeGuessing;   // the root after probing; empty if it failed
    bool timedOut = false;
    SearchStats stats;  // the work done, on the board's counts from its start
};

// The nodes the search's first run may visit before it starts over; each run may visit twice
// as many as the one before, so the last one always runs to its end.
constexpr std::int64_t firstRunNodes = 64;

// Searches the board for up to maxSolutions solutions; the board is left as it started. Each
// step is told to `trace` when it is set. `firstRun` is the first run's budget of nodes (tests
// make it small, so that tiny boards start over too); `variant` orders the guesses;
// `trialSolves` a probe trial's budget of line solves, when not negative (tests make it small,
// so that tiny boards' trials are cut); else trialSolvesFor the board's size.
SearchOutcome searchSolutions(SearchBoard& board, std::int32_t maxSolutions,
                              const Deadline& deadline, SearchTrace* trace = nullptr,
                              std::int64_t firstRun = firstRunNodes, SearchVariant variant = 0,
                              std::int64_t trialSolves = -1);
