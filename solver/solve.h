// The search driver: sweeping every line of a solver state and handing back the result.
#pragma once

#include <cstdint>

#include "solver/solver_state.h"

// Results of solve: no other value is returned.
constexpr std::int32_t Unsolved = 0;
constexpr std::int32_t Solved = 2;

// Solves its own copy of `state`: two sweeps over every line (the first only sets initial
// bounds, the second deduces; the second runs only if the first left a cell Unknown),
// copying the cells into SolutionGrid and the islands over the clue table after each sweep.
// Returns Solved when no cell is Unknown, else Unsolved. Any exception inside the call makes
// it return Unsolved, leaving SolutionGrid, the clue table and the TaskList as they were.
// `trialCell` is the cell a trial node would try; no trial is made (see solve.cpp), so it
// is not read.
std::int32_t solve(SolverState state, std::int32_t& trialCell);

// True when none of the first width x height cells of `state` is Unknown (true for an empty
// board).
bool isComplete(const SolverState& state);
