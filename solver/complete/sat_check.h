// The complete check done by a SAT solver (CaDiCaL) instead of the search: each line's clue
// becomes its automaton (line_automaton.h) over the line's cells, as clauses.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/complete_solver.h"

struct SatEncodingSize {
    std::int64_t variables = 0;  // before the SAT solver simplifies anything
    std::int64_t clauses = 0;
    std::int64_t literals = 0;  // summed over the clauses
};

// True where the build has the SAT check: Linux, not the Windows cross-build, which has no
// CaDiCaL.
bool satCheckBuiltIn();

// solveComplete's verdict and answers, found by encoding the puzzle and its givens for CaDiCaL,
// solving, forbidding the answer found and solving again. Honours `options.maxSeconds` and
// `options.stop` (through CaDiCaL's terminate hook), reads neither the trace nor the variant.
// Its counts are all 0, as the search did not run; `settled` is the answer when Unique (every
// answer has every cell), every cell Unknown when Several. Unknown always where the check is
// not built in. When `size` is given, it is told the encoding's size.
CompleteAnswer solveBySat(const CompletePuzzle& puzzle, const CellGrid& givens,
                          const CompleteOptions& options, SatEncodingSize* size = nullptr);
