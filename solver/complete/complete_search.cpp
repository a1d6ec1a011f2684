// A complete solve kept on the heap between deadlines: the board and the search on it.
#include "solver/complete/complete_search.h"

#include "solver/complete/board_cells.h"

CompleteSearch::CompleteSearch(const CompletePuzzle& puzzle, const CellGrid& givens,
                               const CompleteOptions& options, const Deadline& building) {
    if (puzzle.unpaintable || !givensFit(puzzle, givens)) {
        return;
    }
    // Each part of the building takes some milliseconds on a board of millions of cells:
    // looked at between them, and within the givens.
    unbuilt_ = building.overdue();
    if (unbuilt_) {
        return;
    }
    board_ = std::make_unique<SearchBoard>(puzzle);
    const bool given = putGivens(*board_, givens, puzzle.colorMode, building);
    unbuilt_ = building.overdue();
    if (!given || unbuilt_) {
        board_.reset();
        return;
    }
    SearchTuning tuning = options.tuning;
    tuning.firstRun = firstRunOf(options.variant, tuning.firstRun);
    search_ = std::make_unique<DepthSearch>(*board_, 2, options.trace, options.variant, tuning);
}

bool CompleteSearch::goOn(const Deadline& deadline) {
    return !unbuilt_ && (search_ == nullptr || search_->goOn(deadline));
}

std::int64_t CompleteSearch::probes() const {
    return search_ == nullptr ? 0 : search_->probes();
}

CompleteAnswer CompleteSearch::answer() const {
    CompleteAnswer answer;
    answer.verdict = unbuilt_ ? Verdict::Unknown : Verdict::None;
    if (search_ == nullptr) {
        return answer;
    }
    const SearchOutcome outcome = search_->outcome();
    answer.stats = outcome.stats;
    if (outcome.timedOut) {
        answer.verdict = Verdict::Unknown;
        return answer;
    }
    for (const auto& solution : outcome.solutions) {
        answer.solutions.push_back(cellsOf(solution));
    }
    if (!answer.solutions.empty()) {
        answer.verdict = answer.solutions.size() == 1 ? Verdict::Unique : Verdict::Several;
        answer.settled = cellsOf(outcome.settledBeforeGuessing);
    }
    return answer;
}
