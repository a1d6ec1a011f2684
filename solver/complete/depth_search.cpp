// The search loop: an explicit stack of guesses, so deep boards cannot overflow the call stack.
#include "solver/complete/depth_search.h"

#include "solver/complete/prober.h"

namespace {

struct Guess {
    std::size_t mark;     // the board before the guess
    std::int32_t cell;    // the cell guessed
    ValueMask remaining;  // its values not tried yet
};

std::vector<ValueMask> snapshot(const SearchBoard& board) {
    std::vector<ValueMask> values(static_cast<std::size_t>(board.cellCount()));
    for (std::int32_t cell = 0; cell < board.cellCount(); ++cell) {
        values[static_cast<std::size_t>(cell)] = board.values(cell);
    }
    return values;
}

}  // namespace

SearchOutcome searchSolutions(SearchBoard& board, std::int32_t maxSolutions,
                              const Deadline& deadline) {
    SearchOutcome outcome;
    Prober prober(board.cellCount());
    std::vector<Guess> guesses;
    const std::size_t start = board.mark();
    bool atNode = true;
    while (true) {
        if (atNode) {
            const ProbeOutcome probed = prober.run(board, deadline);
            if (probed == ProbeOutcome::TimedOut) {
                outcome.timedOut = true;
                break;
            }
            if (guesses.empty() && probed == ProbeOutcome::Stable) {
                outcome.settledBeforeGuessing = snapshot(board);
            }
            if (probed == ProbeOutcome::Stable && board.unsettledCells() == 0) {
                outcome.solutions.push_back(snapshot(board));
                if (static_cast<std::int32_t>(outcome.solutions.size()) >= maxSolutions) {
                    break;
                }
            } else if (probed == ProbeOutcome::Stable) {
                const std::int32_t cell = prober.branchCell();
                guesses.push_back({board.mark(), cell, board.values(cell)});
            }
        }
        atNode = false;
        while (!guesses.empty() && !atNode) {
            Guess& guess = guesses.back();
            board.undo(guess.mark);
            if (guess.remaining == 0) {
                guesses.pop_back();
                continue;
            }
            const ValueMask value = guess.remaining & (~guess.remaining + 1);
            guess.remaining &= ~value;
            atNode = board.restrict(guess.cell, value) && board.propagate();
        }
        if (!atNode) {
            break;
        }
    }
    board.undo(start);
    return outcome;
}
