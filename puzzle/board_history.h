// The board's undo history: every change of the cells or of the whole puzzle, bounded in size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "puzzle/board_model.h"
#include "puzzle/puzzle_file.h"

// A whole puzzle as the board shows it: what a Generate or an opened puzzle replaces.
struct PuzzleSnapshot {
    std::int32_t width = 0;         // columns
    std::int32_t height = 0;        // rows
    CellGrid board;                 // the cells
    ClueTable clueTable;            // the clues
    BoardLayout layout{};           // the layout that shows them
    bool colorMode = false;         // colour puzzle
    std::int32_t currentColor = 0;  // the paint colour it was played with
};

// One cell of a change: where it is and its state on the other side of the change.
struct CellChange {
    std::size_t index;  // row-major cell index
    Cell cell;          // the cell's other state
};

// One undoable step; applying it swaps the board with what it holds, so the same step
// undoes and, once applied, redoes.
struct HistoryStep {
    std::vector<CellChange> cells;         // a change of cells on the same puzzle
    std::optional<PuzzleSnapshot> puzzle;  // or, when set, the whole other puzzle
};

// The most cells (changed cells and cells of whole puzzles, clues counted as cells) the history
// keeps: older steps are dropped beyond it, except the latest step, kept whatever its size.
constexpr std::size_t historyCellLimit = static_cast<std::size_t>(maxPuzzleCells);

// The steps on either side of the board's present; owned by gameState.
struct BoardHistory {
    std::deque<HistoryStep> undoSteps;  // oldest first
    std::deque<HistoryStep> redoSteps;  // the next redo last
    std::size_t heldCells = 0;          // cells held by both sides, as historyCellLimit counts
    CellGrid before;                    // the cells when the open change began
    bool changeOpen = false;            // beginBoardChange ran, endBoardChange has not
};

// Takes the cells as they are before an edit, a Solve or any other change of cells.
void beginBoardChange();

// Ends the change begun last: when a cell's state or colour differs from before, records the
// step and drops every redo step. Refreshes gameState.solved and counts a change in cellChanges
// either way.
void endBoardChange();

// Records the whole puzzle before it is replaced (Generate, an opened puzzle) and drops every
// redo step; the replacement then calls endPuzzleChange.
void beginPuzzleChange();

// Refreshes gameState.solved for the puzzle now on the board and counts it in cellChanges, and
// starts its time from none; the held cells come onto it (forgetHeldCellsOfOldPuzzle).
void endPuzzleChange();

// Brings back the board as it was before the latest step (a change in cellChanges); false when
// there is none. A step of a whole puzzle brings the held cells onto it as endPuzzleChange does.
bool undoBoardChange();

// Applies again the step undone last; false when there is none.
bool redoBoardChange();

// Forgets every step.
void clearBoardHistory();
