// The complete solver's board: each cell's possible values, a trail to undo changes, and
// line propagation driven by a queue of lines whose cells changed.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"
#include "solver/complete/deadline.h"
#include "solver/complete/line_memo.h"
#include "solver/complete/line_solver.h"
#include "solver/complete/nogood_store.h"
#include "solver/complete/short_line_memo.h"

class SearchBoard {
  public:
    // Every cell may take every value the puzzle's runs use; every line is queued.
    explicit SearchBoard(const CompletePuzzle& puzzle);

    std::int32_t cellCount() const { return static_cast<std::int32_t>(values_.size()); }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    ValueMask values(std::int32_t cell) const {
        assert(cell >= 0 && cell < cellCount());
        return values_[static_cast<std::size_t>(cell)];
    }
    std::int32_t unsettledCells() const { return unsettled_; }

    // Keeps only the `allowed` values of the cell, queueing its row and column if it changed.
    // False when no value is left (the cell is then unchanged).
    bool restrict(std::int32_t cell, ValueMask allowed);

    enum class Propagation { Done, Contradiction, CutShort, Overdue };
    // Solves queued lines, and rules out the values the nogoods forbid, until nothing is left
    // to do. False at the first line no placement fits or the first nogood that holds whole,
    // and once the watched deadline has passed (see overdue()); the queue is then emptied.
    bool propagate() { return propagateWithin(-1) == Propagation::Done; }
    // As propagate(), but stops once `mostSolves` lines (none when negative) have been solved
    // with lines still queued: CutShort, the queue emptied and the board only part propagated,
    // fit only to be undone. What a cut trial settled still holds wherever its guess does.
    // Overdue, the board as after CutShort, once the watched deadline has passed.
    Propagation propagateWithin(std::int64_t mostSolves);

    // From now on propagation looks at `deadline` (overdue(), so not at its budget of looks)
    // after every few milliseconds' work of line solves, so that a board of millions of cells
    // stops soon after it passes; nullptr for none. The deadline must outlive the watch.
    void watchDeadline(const Deadline* deadline) {
        deadline_ = deadline;
        solvesToLook_ = solvesBetweenLooks_;
        overdue_ = false;
    }
    // True once propagation found the watched deadline passed: the board is then part
    // propagated, fit only to be undone, and every propagation stops at once as Overdue until
    // the next watchDeadline().
    bool overdue() const { return overdue_; }

    // Keeps a nogood: these cells never all hold these values in an answer the search still
    // has to find. One literal is kept apart, for imposeUnits(); of more, the first two are
    // watched (see NogoodStore::add). False when there is no room left to keep it.
    bool addNogood(const std::vector<CellLiteral>& literals);
    // Removes the value of each one-literal nogood from its cell. False when a cell has no
    // value left; cells are then changed in part.
    bool imposeUnits();

    // Undo point: a later undo(mark) puts back every cell changed since.
    std::size_t mark() const { return trail_.size(); }
    void undo(std::size_t mark);

    // The cells changed since `mark`, in order, repeats included.
    std::int32_t changedCell(std::size_t entry) const {
        assert(entry < trail_.size());
        return trail_[entry].cell;
    }

    // A stamp of the line's cells: a change gives it a new value that was never used, and
    // undoing the change gives back the old one; so equal stamps mean equal cells.
    std::uint64_t lineStamp(std::int32_t line) const {
        assert(line >= 0 && static_cast<std::size_t>(line) < lineStamps_.size());
        return lineStamps_[static_cast<std::size_t>(line)];
    }
    // While `log` is set, propagate() appends each line it solves to it; nullptr stops that.
    void logSolvedLines(std::vector<std::int32_t>* log) { solvedLog_ = log; }

    // From now on, short black-and-white lines' results are remembered. Worth it once the
    // search probes, which solves the same lines again and again; before, nearly every solve
    // would miss, and clearing the memo would cost a board that line logic solves more than
    // it saves.
    void rememberShortLines();

    // Lines propagate() has solved so far, and of those the ones the line memo answered.
    std::int64_t lineSolves() const { return lineSolves_; }
    std::int64_t lineCacheHits() const { return lineCacheHits_; }

  private:
    struct Change {
        std::int32_t cell;
        ValueMask before;
        std::uint64_t rowStamp;  // the stamps of the cell's lines before the change
        std::uint64_t columnStamp;
    };

    void queueLine(std::int32_t line);
    bool solveLine(std::int32_t line);
    // The exact solve of the line's cells in lineCells_, or a remembered result of it.
    bool solveCells(std::int32_t line, std::int32_t length);
    bool solveShortLine(std::int32_t line, std::int32_t length);
    // What the nogoods watching the cells settled since the last call rule out.
    bool propagateNogoods();
    // Empties the queue of lines and of settled cells after a contradiction.
    void clearQueue();
    // Counts a line solve towards the next look at the watched deadline, and looks when one is
    // due: true once it has passed.
    bool lookedOverdue();

    const CompletePuzzle& puzzle_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<ValueMask> values_;
    ValueMask usedValues_;  // the values some run of the puzzle has; a cell never holds another
    std::int32_t unsettled_ = 0;
    std::vector<Change> trail_;
    std::vector<std::uint64_t> lineStamps_;
    std::uint64_t stampClock_ = 0;
    std::vector<std::int32_t>* solvedLog_ = nullptr;
    std::int64_t lineSolves_ = 0;
    std::int64_t lineCacheHits_ = 0;
    std::vector<std::int32_t> queue_;  // ring of queued lines
    std::vector<std::uint8_t> queued_;
    std::size_t queueHead_ = 0;
    std::size_t queueSize_ = 0;
    std::vector<ValueMask> lineCells_;
    std::vector<ValueMask> lineBefore_;  // the cells as they were before the solve
    LineWork work_;
    LineMemo memo_;
    bool blackAndWhite_;  // every cell may only be blank or filled with colour 0
    ShortLineMemo shortMemo_;
    NogoodStore nogoods_;
    std::vector<CellLiteral> units_;
    std::vector<std::int32_t> settledWatched_;  // cells settled that some nogood watches
    std::vector<CellLiteral> ruledOut_;
    const Deadline* deadline_ = nullptr;
    std::int64_t solvesBetweenLooks_;  // line solves between two looks at the deadline
    std::int64_t solvesToLook_ = 0;
    bool overdue_ = false;
};
