// The complete solver's entry points: one search to its end, or one question of the answers.
#include "solver/complete/complete_solver.h"

#include "solver/complete/board_cells.h"
#include "solver/complete/complete_search.h"
#include "solver/complete/deadline.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/search_board.h"

CompleteAnswer solveComplete(const CompletePuzzle& puzzle, const CellGrid& givens,
                             const CompleteOptions& options) {
    const Deadline deadline(options.maxSeconds, options.stop, options.maxProbes);
    CompleteSearch search(puzzle, givens, options, deadline);
    search.goOn(deadline);
    return search.answer();
}

bool answersAgreeOn(const CompletePuzzle& puzzle, const CellGrid& givens, std::int32_t cell,
                    const Cell& value) {
    if (puzzle.unpaintable || !givensFit(puzzle, givens)) {
        return true;
    }
    SearchBoard board(puzzle);
    if (!putGivens(board, givens, puzzle.colorMode, Deadline(0)) ||
        !board.restrict(cell, ~valueOfCell(value, puzzle.colorMode))) {
        return true;
    }
    return searchSolutions(board, 1, Deadline(0)).solutions.empty();
}
