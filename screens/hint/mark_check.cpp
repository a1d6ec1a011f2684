// The Check helper's worker, the puzzle its values belong to, and the wrong marks they find.
#include "screens/hint/mark_check.h"

#include <atomic>
#include <optional>
#include <utility>

#include "screens/hint/answer_values.h"
#include "screens/session/line_notice.h"
#include "screens/workers/pending_work.h"
#include "solver/complete/complete_puzzle.h"

namespace {

// Everything the check keeps, touched by the window's thread only.
struct MarkCheck {
    CompletePuzzle puzzle;               // the puzzle the values and the pending work are for
    bool puzzleTaken = false;            // `puzzle` was taken from the board at all
    std::uint64_t puzzleSeenAt = 0;      // cellChanges when the board last showed it
    std::optional<AnswerValues> values;  // made for `puzzle`
    PendingWork<AnswerValues> work;      // the values being made
    std::vector<BoardCell> wrong;        // the wrong marks as last found
    std::uint64_t wrongAt = 0;           // cellChanges they were found at
    bool wrongMade = false;              // `wrong` follows the values and the board
};

MarkCheck& markCheck() {
    static MarkCheck check;
    return check;
}

void stopWork() {
    markCheck().work.drop();
}

// Follows the board's puzzle: once another puzzle is on it, what belonged to the one before goes.
// True when the values went.
bool followPuzzle() {
    MarkCheck& check = markCheck();
    if (check.puzzleTaken && check.puzzleSeenAt == gameState.cellChanges) {
        return false;
    }
    check.puzzleSeenAt = gameState.cellChanges;
    check.wrongMade = false;
    CompletePuzzle now = completePuzzleFromClues(gameState.clueTable, gameState.width,
                                                 gameState.height, gameState.colorMode);
    if (check.puzzleTaken && now == check.puzzle) {
        return false;
    }
    stopWork();
    check.puzzle = std::move(now);
    check.puzzleTaken = true;
    const bool hadValues = check.values.has_value();
    check.values.reset();
    return hadValues;
}

void startWork() {
    MarkCheck& check = markCheck();
    // The worker owns its copy of the puzzle. Nothing may leave its thread: the search throws
    // only when memory runs out, which the values then tell.
    check.work.start([puzzle = check.puzzle](const std::atomic<bool>& stop) {
        try {
            return findAnswerValues(puzzle, markCheckSeconds, stop);
        } catch (...) {
            AnswerValues none;
            none.outOfMemory = true;
            return none;
        }
    });
}

}  // namespace

bool refreshMarkCheck() {
    MarkCheck& check = markCheck();
    if (!gameState.helpers.check) {
        stopWork();
        return false;
    }
    bool changed = followPuzzle();
    if (!check.work.pending() && !check.values.has_value()) {
        startWork();
        return changed;  // a later call takes the values, once they are in
    }
    if (check.work.finished()) {
        check.values = check.work.take();
        check.wrongMade = false;
        changed = true;
        if (check.values->outOfMemory) {
            showLineNotice("Check: not enough memory for this puzzle's answers");
        } else if (check.values->outOfTime) {
            // Once a puzzle: its values are worked out once, and nothing is crossed out.
            showLineNotice("Check: no answer found in time");
        }
    }
    return changed;
}

bool markCheckPending() {
    return markCheck().work.pending();
}

void awaitMarkCheck() {
    markCheck().work.await();
}

void dropMarkCheck() {
    stopWork();
    MarkCheck& check = markCheck();
    check.puzzleTaken = false;
    check.values.reset();
    check.wrongMade = false;
}

const std::vector<BoardCell>& wrongMarks() {
    MarkCheck& check = markCheck();
    if (!gameState.helpers.check) {
        static const std::vector<BoardCell> none;
        return none;
    }
    followPuzzle();
    if (check.wrongMade && check.wrongAt == gameState.cellChanges) {
        return check.wrong;
    }
    check.wrong.clear();
    check.wrongAt = gameState.cellChanges;
    check.wrongMade = true;
    if (!check.values.has_value()) {
        return check.wrong;
    }
    const CellGrid& board = gameState.board;
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (board[i].selected != 1 && markFitsNoAnswer(*check.values, i, board[i])) {
            const auto index = static_cast<std::int32_t>(i);
            check.wrong.push_back(BoardCell{index % gameState.width, index / gameState.width});
        }
    }
    return check.wrong;
}
