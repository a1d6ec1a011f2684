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
    // The puzzle must outlive the search.
    CompleteSearch(const CompletePuzzle& puzzle, const CellGrid& givens,
                   const CompleteOptions& options);

    // Searches on until the verdict is settled (true) or the deadline has passed (false).
    // However many calls it takes, the work and the answer are those of one uninterrupted
    // search.
    bool goOn(const Deadline& deadline);
    // solveComplete's answer from what the search has done so far: Unknown until it is settled.
    CompleteAnswer answer() const;
    // Cells probed so far.
    std::int64_t probes() const;

  private:
    // Both empty when the clues or the givens rule out every answer before any search.
    std::unique_ptr<SearchBoard> board_;
    std::unique_ptr<DepthSearch> search_;
};
