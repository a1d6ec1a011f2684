// The uniqueness check done by a SAT solver (CaDiCaL) instead of the search, to measure the two
// side by side: each line's clue becomes an automaton over the line's cells.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/complete_solver.h"

struct SatCheck {
    Verdict verdict = Verdict::Unknown;  // Unknown only when the time limit passed
    // Unique: the answer; Several: two different answers; otherwise none; as solveComplete's.
    std::vector<CellGrid> solutions;
    std::int64_t variables = 0;  // of the encoding, before the solver simplifies it
    std::int64_t clauses = 0;
    std::int64_t literals = 0;  // summed over the clauses
};

// Solves the puzzle for up to two answers that keep the givens (empty, or a board of the
// puzzle's size), by encoding it for CaDiCaL, solving, forbidding the answer and solving
// again. Gives up as Unknown after `maxSeconds` (0 or less: no limit) or once `stop` (when set)
// holds true.
SatCheck checkBySat(const CompletePuzzle& puzzle, const CellGrid& givens, double maxSeconds,
                    const std::atomic<bool>* stop = nullptr);
