// The complete solver's entry point: one search to its end.
#include "solver/complete/complete_solver.h"

#include "solver/complete/complete_search.h"
#include "solver/complete/deadline.h"

CompleteAnswer solveComplete(const CompletePuzzle& puzzle, const CellGrid& givens,
                             const CompleteOptions& options) {
    const Deadline deadline(options.maxSeconds, options.stop, options.maxProbes);
    CompleteSearch search(puzzle, givens, options, deadline);
    search.goOn(deadline);
    return search.answer();
}
