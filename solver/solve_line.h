// The line procedure: one row or column of a solver state through the line logic.
#pragma once

#include <cstdint>

#include "solver/solver_state.h"

// A call runs at most this many deduction passes over its line.
constexpr std::int32_t MaxLinePasses = 11;

// Copies line `line` of `state` into the work area, runs Bound on it while boundChecks is
// below height + width (counting the call) or else up to MaxLinePasses deduction passes, and
// writes the line's cells and islands back. Cross lines of decided cells go on the TaskList.
// A line index outside the puzzle (left on the TaskList by a failed solve of a bigger
// puzzle), or a state not built for this board, is ignored.
void solveLine(SolverState& state, std::int32_t line);

// The initial bounds of every island of the current line: each as far left as the islands
// before it packed against the line's start allow, and as far right as those after it packed
// against the line's end allow; neighbours of the same colour need one cell between them.
void Bound();
