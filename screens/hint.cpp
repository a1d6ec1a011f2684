// Finding and setting the hint's cell with the complete solver.
#include "screens/hint.h"

#include <cstdint>

#include "puzzle/board_history.h"
#include "puzzle/tick_count.h"
#include "solver/complete/complete_solver.h"

namespace {

// Time for each solve; a hint that takes longer is not given.
constexpr double hintSeconds = 2.0;

// Colours count only in colour puzzles; a black-and-white board may hold any.
bool sameValue(const Cell& a, const Cell& b) {
    return a.state == b.state &&
           (a.state != CellState::Filled || !gameState.colorMode || a.color == b.color);
}

Hint setCell(std::size_t index, const Cell& value, bool correction) {
    ++gameState.cellChanges;
    Cell& cell = gameState.board[index];
    cell.state = value.state;
    if (value.state == CellState::Filled) {
        cell.color = value.color;
    }
    const auto i = static_cast<std::int32_t>(index);
    return Hint{true, BoardCell{i % gameState.width, i / gameState.width}, correction};
}

Hint correctFirstWrongMark(const CompletePuzzle& puzzle, const CompleteOptions& options) {
    const CompleteAnswer free = solveComplete(puzzle, {}, options);
    if (free.solutions.empty()) {
        return {};
    }
    const CellGrid& answer = free.solutions[0];
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const Cell& mark = gameState.board[i];
        if (mark.state != CellState::Unknown && !sameValue(mark, answer[i])) {
            return setCell(i, answer[i], true);
        }
    }
    return {};
}

}  // namespace

Hint giveHint() {
    const CompletePuzzle puzzle = completePuzzleFromClues(gameState.clueTable, gameState.width,
                                                          gameState.height, gameState.colorMode);
    CompleteOptions options;
    options.maxSeconds = hintSeconds;
    const CompleteAnswer answer = solveComplete(puzzle, gameState.board, options);
    if (answer.verdict == Verdict::None) {
        return correctFirstWrongMark(puzzle, options);
    }
    if (answer.solutions.empty()) {
        return {};
    }
    const CellGrid& board = gameState.board;
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].state == CellState::Unknown && answer.settled[i].state != CellState::Unknown) {
            return setCell(i, answer.settled[i], false);
        }
    }
    const CellGrid& first = answer.solutions[0];
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].state != CellState::Unknown) {
            continue;
        }
        if (answer.verdict == Verdict::Unique) {
            return setCell(i, first[i], false);
        }
        if (sameValue(first[i], answer.solutions[1][i]) &&
            answersAgreeOn(puzzle, board, static_cast<std::int32_t>(i), first[i])) {
            return setCell(i, first[i], false);
        }
    }
    return {};
}

void hintKey() {
    beginBoardChange();
    const Hint hint = giveHint();
    endBoardChange();
    if (hint.found) {
        gameState.hint = ShownHint{true, hint.cell, hint.correction, systemTickCount()};
    }
}

bool hintHighlighted() {
    return hintOutlineMillisecondsLeft() > 0;
}

std::uint32_t hintOutlineMillisecondsLeft() {
    // The system's clock, not tickCount(): a fixed seed for the generator must not stop time.
    const ShownHint& hint = gameState.hint;
    const std::uint32_t shownFor = systemTickCount() - hint.shownAt;
    return hint.active && shownFor < hintShownMilliseconds ? hintShownMilliseconds - shownFor : 0;
}
