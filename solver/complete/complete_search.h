// The complete solve as an object that can stop at a deadline and go on later where it stopped:
// what lets the portfolio's warm-up go on on a thread instead of starting over there.
#pragma once

#include <memory>

#include "solver/complete/complete_solver.h"
#include "solver/complete/deadline.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/search_board.h"

class CompleteSearch {
  public:
    // solveComplete's search of the puzzle for up to two answers that keep the givens, in
    // `options.variant`'s order and told to `options.trace`; its limits are each goOn's own.
    // Building the board and putting the givens on it look at `building`'s time and stop
    // (Deadline::overdue()): once they have passed, the search is left unbuilt, its answer
    // Unknown, and goOn gives false at once. The puzzle must outlive the search.
    CompleteSearch(const CompletePuzzle& puzzle, const CellGrid& givens,
                   const CompleteOptions& options, const Deadline& building = Deadline(0));

    // Searches on until the verdict is settled (true) or the deadline has passed (false).
    // However many calls it takes, the work and the answer are those of one uninterrupted
    // search, but for a deadline's time or stop that broke it off within a propagation (see
    // DepthSearch::goOn): then it cannot go on.
    bool goOn(const Deadline& deadline);
    // solveComplete's answer from what the search has done so far: Unknown until it is settled.
    CompleteAnswer answer() const;
    // Cells probed so far.
    std::int64_t probes() const;

  private:
    // Both empty when the clues or the givens rule out every answer before any search, or
    // when the building's deadline passed first.
    std::unique_ptr<SearchBoard> board_;
    std::unique_ptr<DepthSearch> search_;
    bool unbuilt_ = false;  // the building's deadline passed first
};
