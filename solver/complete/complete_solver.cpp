// The complete solver's entry points: givens onto the search board, masks back to cells.
#include "solver/complete/complete_solver.h"

#include "solver/complete/complete_search.h"
#include "solver/complete/deadline.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/search_board.h"

namespace {

// The one value a board cell shows; 0 for Unknown and for colours outside the palette.
ValueMask valueOfCell(const Cell& cell, bool colorMode) {
    if (cell.state == CellState::Empty) {
        return blankValue;
    }
    if (cell.state != CellState::Filled) {
        return 0;
    }
    const std::int32_t color = colorMode ? cell.color : 0;
    return color >= 0 && color < paletteColors ? colorValue(color) : 0;
}

// The givens' Filled and Empty cells on the board; false when one cannot be held.
bool putGivens(SearchBoard& board, const CellGrid& givens, bool colorMode) {
    for (std::int32_t cell = 0; cell < static_cast<std::int32_t>(givens.size()); ++cell) {
        const Cell& given = givens[static_cast<std::size_t>(cell)];
        if (given.state == CellState::Unknown) {
            continue;
        }
        if (!board.restrict(cell, valueOfCell(given, colorMode))) {
            return false;
        }
    }
    return true;
}

CellGrid cellsOf(const std::vector<ValueMask>& values) {
    CellGrid cells(values.size(), Cell{CellState::Unknown, 0, 0});
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!isSettled(values[i])) {
            continue;
        }
        if (values[i] == blankValue) {
            cells[i].state = CellState::Empty;
            continue;
        }
        cells[i].state = CellState::Filled;
        for (ValueMask bit = values[i] >> 1; bit > 1; bit >>= 1) {
            ++cells[i].color;
        }
    }
    return cells;
}

bool givensFit(const CompletePuzzle& puzzle, const CellGrid& givens) {
    return givens.empty() ||
           givens.size() == static_cast<std::size_t>(puzzle.width) * puzzle.height;
}

}  // namespace

CompleteSearch::CompleteSearch(const CompletePuzzle& puzzle, const CellGrid& givens,
                               const CompleteOptions& options) {
    if (puzzle.unpaintable || !givensFit(puzzle, givens)) {
        return;
    }
    board_ = std::make_unique<SearchBoard>(puzzle);
    if (!putGivens(*board_, givens, puzzle.colorMode)) {
        board_.reset();
        return;
    }
    search_ = std::make_unique<DepthSearch>(
        *board_, 2, options.trace, firstRunOf(options.variant, firstRunNodes), options.variant);
}

bool CompleteSearch::goOn(const Deadline& deadline) {
    return search_ == nullptr || search_->goOn(deadline);
}

std::int64_t CompleteSearch::probes() const {
    return search_ == nullptr ? 0 : search_->outcome().stats.probes;
}

CompleteAnswer CompleteSearch::answer() const {
    CompleteAnswer answer;
    answer.verdict = Verdict::None;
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

CompleteAnswer solveComplete(const CompletePuzzle& puzzle, const CellGrid& givens,
                             const CompleteOptions& options) {
    const Deadline deadline(options.maxSeconds, options.stop, options.maxProbes);
    CompleteSearch search(puzzle, givens, options);
    search.goOn(deadline);
    return search.answer();
}

bool answersAgreeOn(const CompletePuzzle& puzzle, const CellGrid& givens, std::int32_t cell,
                    const Cell& value) {
    if (puzzle.unpaintable || !givensFit(puzzle, givens)) {
        return true;
    }
    SearchBoard board(puzzle);
    if (!putGivens(board, givens, puzzle.colorMode) ||
        !board.restrict(cell, ~valueOfCell(value, puzzle.colorMode))) {
        return true;
    }
    return searchSolutions(board, 1, Deadline(0)).solutions.empty();
}
