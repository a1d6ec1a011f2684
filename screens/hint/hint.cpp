// The hint key: asking the worker thread, taking its answer back, proposing and setting a step.
#include "screens/hint/hint.h"

#include <atomic>
#include <utility>

#include "puzzle/board_history.h"
#include "puzzle/tick_count.h"
#include "screens/workers/pending_work.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/deadline.h"

namespace {

// The hint being worked out, touched by the window's thread only.
struct PendingHint {
    PendingWork<HintStep> work;
    std::uint64_t askedAt = 0;  // cellChanges when it was asked for, or last seen unchanged
    CellGrid askedOn;           // the marks it was asked about
};

PendingHint& pending() {
    static PendingHint hint;
    return hint;
}

// The step the board shows, set by the next hint key.
HintStep& proposal() {
    static HintStep step;
    return step;
}

BoardCell boardCellOf(std::int32_t index) {
    return BoardCell{index % gameState.width, index / gameState.width};
}

// The marks the shown text and proposal belong to.
CellGrid& shownOn() {
    static CellGrid board;
    return board;
}

// Same states, and same colours where filled: what a hint reads of a board (not the selection).
bool sameMarks(const CellGrid& a, const CellGrid& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].state != b[i].state ||
            (a[i].state == CellState::Filled && a[i].color != b[i].color)) {
            return false;
        }
    }
    return true;
}

// cellChanges also counts selections and clicks that change no mark: while the marks and the
// puzzle are as they were, the hint's text and proposal still belong to the board.
void followBoard() {
    ShownHint& shown = gameState.hint;
    if (shown.givenAt != gameState.cellChanges && !shown.message.empty() && !shown.puzzleReplaced &&
        sameMarks(gameState.board, shownOn())) {
        shown.givenAt = gameState.cellChanges;
    }
}

void showText(std::string text) {
    shownOn() = gameState.board;
    ShownHint& shown = gameState.hint;
    shown.proposed = false;
    shown.line = -1;
    shown.message = std::move(text);
    shown.givenAt = gameState.cellChanges;
}

// Sets the step's cells as one undoable step and outlines them.
void setCells(const HintStep& step) {
    if (step.cells.empty()) {
        return;
    }
    beginBoardChange();
    ShownHint& shown = gameState.hint;
    shown.cells.clear();
    for (const HintCell& set : step.cells) {
        Cell& cell = gameState.board[static_cast<std::size_t>(set.index)];
        cell.state = set.value.state;
        if (set.value.state == CellState::Filled) {
            cell.color = set.value.color;
        }
        shown.cells.push_back(boardCellOf(set.index));
    }
    ++gameState.cellChanges;
    endBoardChange();
    const bool correction = step.kind == HintKind::Correction;
    shown.active = true;
    shown.cell = shown.cells.front();
    shown.correction = correction;
    shown.shownAt = systemTickCount();
    // A correction's text stays with its outline; a set step has said what it had to.
    showText(correction ? step.text : std::string());
}

// Shows what the worker found: a correction at once, a step as a proposal, or only its text.
void showStep(HintStep step) {
    if (step.kind == HintKind::Correction) {
        setCells(step);
        return;
    }
    showText(step.text);
    if (step.cells.empty()) {
        return;
    }
    ShownHint& shown = gameState.hint;
    shown.proposed = true;
    shown.line = step.line;
    shown.cells.clear();
    for (const HintCell& cell : step.cells) {
        shown.cells.push_back(boardCellOf(cell.index));
    }
    proposal() = std::move(step);
}

bool proposalFresh() {
    followBoard();
    return gameState.hint.proposed && gameState.hint.givenAt == gameState.cellChanges;
}

}  // namespace

HintQuestion hintQuestionOfGame() {
    HintQuestion question;
    question.puzzle = completePuzzleFromClues(gameState.clueTable, gameState.width,
                                              gameState.height, gameState.colorMode);
    question.board = gameState.board;
    question.lastWorked = gameState.lastEdit;
    return question;
}

void hintKey() {
    if (hintPending()) {
        return;
    }
    if (proposalFresh()) {
        setCells(proposal());
        return;
    }
    PendingHint& hint = pending();
    hint.askedAt = gameState.cellChanges;
    hint.askedOn = gameState.board;
    gameState.hint.puzzleReplaced = false;
    // The worker owns its copy of the question. Nothing may leave its thread: the search throws
    // only when memory runs out, and by then has given back what it took.
    hint.work.start([question = hintQuestionOfGame()](const std::atomic<bool>& stop) {
        try {
            return findHint(question, Deadline(hintSeconds, &stop));
        } catch (...) {
            HintStep step;
            step.kind = HintKind::OutOfMemory;
            step.text = "No hint: not enough memory";
            return step;
        }
    });
    showText("Looking for a hint...");
}

bool hintPending() {
    return pending().work.pending();
}

bool takeFinishedHint() {
    followBoard();
    PendingHint& hint = pending();
    if (!hint.work.pending()) {
        return false;
    }
    if (hint.askedAt != gameState.cellChanges) {
        if (gameState.hint.puzzleReplaced || !sameMarks(gameState.board, hint.askedOn)) {
            // Asked about another board: whatever it finds no longer fits.
            dropPendingHint();
            return true;
        }
        hint.askedAt = gameState.cellChanges;
    }
    if (!hint.work.finished()) {
        return false;
    }
    showStep(hint.work.take());
    return true;
}

void awaitPendingHint() {
    pending().work.await();
}

void finishPendingHint() {
    awaitPendingHint();
    takeFinishedHint();
}

void dropPendingHint() {
    pending().work.drop();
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

bool hintTextShown() {
    return !gameState.hint.message.empty() && gameState.hint.givenAt == gameState.cellChanges;
}
