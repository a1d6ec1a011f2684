// The answers' values by search: the first answers found, then one search per value left open.
#include "screens/hint/answer_values.h"

#include "solver/complete/board_cells.h"
#include "solver/complete/deadline.h"
#include "solver/complete/depth_search.h"
#include "solver/complete/search_board.h"

namespace {

void addAnswers(const std::vector<std::vector<ValueMask>>& answers, std::vector<ValueMask>& seen) {
    for (const std::vector<ValueMask>& answer : answers) {
        for (std::size_t i = 0; i < answer.size(); ++i) {
            seen[i] |= answer[i];
        }
    }
}

}  // namespace

AnswerValues findAnswerValues(const CompletePuzzle& puzzle, double seconds,
                              const std::atomic<bool>& stop) {
    AnswerValues result;
    result.colorMode = puzzle.colorMode;
    if (puzzle.unpaintable) {
        return result;
    }
    const Deadline deadline(seconds, &stop);
    SearchBoard board(puzzle);
    const SearchOutcome first = searchSolutions(board, 2, deadline);
    if (first.timedOut || first.solutions.empty()) {
        result.outOfTime = first.timedOut;
        return result;
    }
    std::vector<ValueMask> seen(static_cast<std::size_t>(board.cellCount()), 0);
    addAnswers(first.solutions, seen);
    if (first.solutions.size() > 1) {
        // Every answer lies within the probed start, so only its open values need a search; the
        // board starts each search from there.
        const std::vector<ValueMask>& root = first.settledBeforeGuessing;
        for (std::int32_t cell = 0; cell < board.cellCount() && !root.empty(); ++cell) {
            board.restrict(cell, root[static_cast<std::size_t>(cell)]);
        }
        // The starting board's propagation too looks at the time: on millions of cells it can
        // take seconds.
        board.watchDeadline(&deadline);
        if (!board.propagate() && board.overdue()) {
            result.outOfTime = true;
            return result;
        }
        const std::size_t start = board.mark();
        for (std::int32_t cell = 0; cell < board.cellCount(); ++cell) {
            const auto at = static_cast<std::size_t>(cell);
            ValueMask open = board.values(cell) & ~seen[at];
            while (open != 0) {
                const ValueMask value = open & (~open + 1);
                open &= ~value;
                if ((seen[at] & value) != 0) {
                    continue;  // an answer found meanwhile has it
                }
                SearchOutcome found;
                if (board.restrict(cell, value)) {
                    found = searchSolutions(board, 1, deadline);
                }
                board.undo(start);
                if (found.timedOut) {
                    result.outOfTime = true;
                    return result;
                }
                addAnswers(found.solutions, seen);
            }
        }
    }
    result.known = true;
    result.values = std::move(seen);
    return result;
}

bool markFitsNoAnswer(const AnswerValues& answers, std::size_t cell, const Cell& mark) {
    if (!answers.known || cell >= answers.values.size() || mark.state == CellState::Unknown) {
        return false;
    }
    return (answers.values[cell] & valueOfCell(mark, answers.colorMode)) == 0;
}
