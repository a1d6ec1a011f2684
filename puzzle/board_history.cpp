// Steps as swaps: a step holds the other side of the board, so undo and redo share one apply.
#include "puzzle/board_history.h"

#include <utility>

#include "puzzle/board_check.h"
#include "puzzle/game_state.h"
#include "puzzle/held_cells.h"

namespace {

std::size_t cluesIn(const ClueTable& table) {
    std::size_t count = 0;
    for (const ClueList& line : table) {
        count += line.size();
    }
    return count;
}

// A step's size can change when it is applied, because a whole puzzle may be swapped for one of
// another size. Callers therefore subtract it before the swap and add it again afterwards.
std::size_t cellsHeldBy(const HistoryStep& step) {
    if (step.puzzle.has_value()) {
        return step.puzzle->board.size() + cluesIn(step.puzzle->clueTable);
    }
    return step.cells.size();
}

// A drag's selection marks are not part of the picture.
bool samePicture(const Cell& one, const Cell& other) {
    return one.state == other.state && one.color == other.color;
}

// The solved flag and the timer are not exchanged; move works out solved again after the swap.
void swapPuzzle(PuzzleSnapshot& snapshot) {
    GameState& g = gameState;
    std::swap(g.width, snapshot.width);
    std::swap(g.height, snapshot.height);
    std::swap(g.board, snapshot.board);
    std::swap(g.clueTable, snapshot.clueTable);
    std::swap(g.layout, snapshot.layout);
    std::swap(g.colorMode, snapshot.colorMode);
    std::swap(g.currentColor, snapshot.currentColor);
}

// Swaps the board with the step's other side, leaving the step holding this side.
void apply(HistoryStep& step) {
    if (step.puzzle.has_value()) {
        swapPuzzle(*step.puzzle);
        // The step now holds the outgoing board with any selection marks it had; they are cleared
        // here when that board comes back.
        for (Cell& cell : gameState.board) {
            cell.selected = 0;
        }
        forgetHeldCellsOfOldPuzzle();
        return;
    }
    // endBoardChange records an index at most once per step, so the order of the swaps does not
    // matter.
    for (CellChange& change : step.cells) {
        if (change.index < gameState.board.size()) {
            std::swap(gameState.board[change.index], change.cell);
        }
    }
}

void dropRedoSteps(BoardHistory& history) {
    // The sizes must be taken off while the steps still exist, or heldCells would stay too high
    // and push would drop undo steps too early.
    for (const HistoryStep& step : history.redoSteps) {
        history.heldCells -= cellsHeldBy(step);
    }
    history.redoSteps.clear();
}

void push(HistoryStep step) {
    BoardHistory& history = gameState.history;
    dropRedoSteps(history);
    history.heldCells += cellsHeldBy(step);
    history.undoSteps.push_back(std::move(step));
    // Drops from the oldest end. With a limit of 1000, steps of 600, 300 and 200 cells total 1100,
    // so the first goes and 500 remain.
    while (history.heldCells > historyCellLimit && history.undoSteps.size() > 1) {
        history.heldCells -= cellsHeldBy(history.undoSteps.front());
        history.undoSteps.pop_front();
    }
}

// Moves the last step of `from` to `to`, applying it; the held count follows the swap.
bool move(std::deque<HistoryStep>& from, std::deque<HistoryStep>& to) {
    if (from.empty()) {
        return false;
    }
    BoardHistory& history = gameState.history;
    HistoryStep step = std::move(from.back());
    from.pop_back();
    // Undoing from a 400-cell board to a 100-cell one takes off 100 and later adds 400, clues
    // aside. This can pass historyCellLimit, which only push enforces.
    history.heldCells -= cellsHeldBy(step);
    apply(step);
    history.heldCells += cellsHeldBy(step);
    to.push_back(std::move(step));
    ++gameState.cellChanges;
    gameState.solved = boardAgreesWithClues();
    return true;
}

}  // namespace

void beginBoardChange() {
    BoardHistory& history = gameState.history;
    // Copies the whole board; a second call before endBoardChange replaces the first copy, so
    // changes do not nest.
    history.before = gameState.board;
    history.changeOpen = true;
}

void endBoardChange() {
    BoardHistory& history = gameState.history;
    // Cells are compared by index, so a board whose cell count changed meanwhile records no step.
    if (history.changeOpen && history.before.size() == gameState.board.size()) {
        HistoryStep step;
        for (std::size_t i = 0; i < history.before.size(); ++i) {
            if (!samePicture(history.before[i], gameState.board[i])) {
                // The step keeps the old cell. For Unknown turned Filled it holds Unknown; undo
                // puts that on the board and leaves Filled in the step for redo.
                Cell earlier = history.before[i];
                earlier.selected = 0;
                step.cells.push_back(CellChange{i, earlier});
            }
        }
        if (!step.cells.empty()) {
            push(std::move(step));
        }
    }
    history.before = CellGrid{};
    history.changeOpen = false;
    ++gameState.cellChanges;
    gameState.solved = boardAgreesWithClues();
}

void beginPuzzleChange() {
    const GameState& g = gameState;
    HistoryStep step;
    // The snapshot is a copy, so the board stays in place until the caller replaces it; this must
    // run before any of these fields change.
    step.puzzle = PuzzleSnapshot{g.width,  g.height,    g.board,       g.clueTable,
                                 g.layout, g.colorMode, g.currentColor};
    for (Cell& cell : step.puzzle->board) {
        cell.selected = 0;
    }
    push(std::move(step));
}

void endPuzzleChange() {
    forgetHeldCellsOfOldPuzzle();
    gameState.timer.milliseconds = 0;
    ++gameState.cellChanges;
    gameState.solved = boardAgreesWithClues();
}

bool undoBoardChange() {
    BoardHistory& history = gameState.history;
    return move(history.undoSteps, history.redoSteps);
}

bool redoBoardChange() {
    BoardHistory& history = gameState.history;
    return move(history.redoSteps, history.undoSteps);
}

void clearBoardHistory() {
    gameState.history = BoardHistory{};
}
