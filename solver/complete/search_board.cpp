// Cell updates with their undo trail, and propagation over the queue of changed lines.
#include "solver/complete/search_board.h"

#include <algorithm>
#include <cassert>

#include "solver/complete/puzzle_runs.h"

namespace {

// Shorter lines solve about as fast as the long-line memo looks them up: on 100-cell lines its
// misses cost more than its hits save. Black-and-white lines of up to 64 cells have the
// short-line memo instead, whose key is two words.
constexpr std::int32_t shortestRecalled = 128;

// The work propagation does between two looks at the watched deadline, a few milliseconds',
// counted as a line's cells times one more than its runs, which a solve takes time in
// proportion to: on the longest colour lines, 4,096 cells of 1,700 runs (7 million), one solve
// took 14 ms; 800 black-and-white cells of 200 runs, 22 us. The board looks after as many
// solves as that work allows its longest line with the most runs.
constexpr std::int64_t workBetweenLooks = std::int64_t{1} << 23;

std::int32_t longestLine(const CompletePuzzle& puzzle) {
    return std::max(puzzle.width, puzzle.height);
}

}  // namespace

SearchBoard::SearchBoard(const CompletePuzzle& puzzle)
    : puzzle_(puzzle),
      width_(puzzle.width),
      height_(puzzle.height),
      values_(static_cast<std::size_t>(puzzle.width) * static_cast<std::size_t>(puzzle.height),
              valuesOfRuns(puzzle)),
      usedValues_(valuesOfRuns(puzzle)),
      lineStamps_(puzzle.lines.size(), 0),
      queue_(puzzle.lines.size()),
      queued_(puzzle.lines.size(), 0),
      lineCells_(static_cast<std::size_t>(longestLine(puzzle))),
      lineBefore_(lineCells_.size()),
      work_(longestLine(puzzle), mostRuns(puzzle)),
      memo_(longestLine(puzzle) >= shortestRecalled ? static_cast<std::int32_t>(puzzle.lines.size())
                                                    : 0,
            longestLine(puzzle)),
      blackAndWhite_((usedValues_ & ~(blankValue | colorValue(0))) == 0),
      nogoods_(cellCount()),
      solvesBetweenLooks_(std::max<std::int64_t>(
          1, workBetweenLooks / (std::max<std::int64_t>(longestLine(puzzle), 1) *
                                 (std::int64_t{mostRuns(puzzle)} + 1)))) {
    // Rows, then columns: a line count off would solve one line's runs on another's cells.
    assert(width_ >= 0 && height_ >= 0 &&
           puzzle.lines.size() == static_cast<std::size_t>(width_) + height_);
    unsettled_ = isSettled(usedValues_) ? 0 : cellCount();
    trail_.reserve(values_.size());
    for (std::int32_t line = 0; line < static_cast<std::int32_t>(puzzle.lines.size()); ++line) {
        queueLine(line);
    }
}

// A line is in the ring at most once, thanks to its mark, so a ring with one slot per line cannot
// overflow. With 5 lines, head 3 and 4 queued, the next goes to slot (3 + 4) % 5 = 2.
void SearchBoard::queueLine(std::int32_t line) {
    if (queued_[static_cast<std::size_t>(line)] != 0) {
        return;
    }
    queued_[static_cast<std::size_t>(line)] = 1;
    queue_[(queueHead_ + queueSize_) % queue_.size()] = line;
    ++queueSize_;
}

// Every change of a cell after construction, by line logic, nogoods or units, goes through here,
// which keeps the trail, the stamps, the unsettled count and both queues in step with the values.
bool SearchBoard::restrict(std::int32_t cell, ValueMask allowed) {
    assert(cell >= 0 && cell < cellCount());
    ValueMask& values = values_[static_cast<std::size_t>(cell)];
    const ValueMask narrowed = values & allowed;
    if (narrowed == values) {
        return true;
    }
    if (narrowed == 0) {
        return false;
    }
    const std::int32_t row = cell / width_;
    const std::int32_t column = height_ + cell % width_;
    std::uint64_t& rowStamp = lineStamps_[static_cast<std::size_t>(row)];
    std::uint64_t& columnStamp = lineStamps_[static_cast<std::size_t>(column)];
    // Saved before anything is overwritten, as `values` and both stamps are references into the
    // board.
    trail_.push_back({cell, values, rowStamp, columnStamp});
    if (!isSettled(values) && isSettled(narrowed)) {
        --unsettled_;
    }
    // Only noted here; propagateNogoods() looks at the nogoods later, once the cell holds its new
    // value.
    if (isSettled(narrowed) && nogoods_.watches(cell)) {
        settledWatched_.push_back(cell);
    }
    values = narrowed;
    // One new stamp serves both lines. The clock is not turned back by undo(), so a stamp given to
    // an undone state is not given out again for different cells.
    rowStamp = ++stampClock_;
    columnStamp = rowStamp;
    queueLine(row);
    queueLine(column);
    return true;
}

// Goes backwards through the trail, so a cell changed twice since the mark ends with its oldest
// value and its lines with their oldest stamps. The queues are left as they are.
void SearchBoard::undo(std::size_t mark) {
    // A mark beyond the trail belongs to a board state already undone.
    assert(mark <= trail_.size());
    while (trail_.size() > mark) {
        const Change& change = trail_.back();
        ValueMask& values = values_[static_cast<std::size_t>(change.cell)];
        if (isSettled(values) && !isSettled(change.before)) {
            ++unsettled_;
        }
        values = change.before;
        lineStamps_[static_cast<std::size_t>(change.cell / width_)] = change.rowStamp;
        lineStamps_[static_cast<std::size_t>(height_ + change.cell % width_)] = change.columnStamp;
        trail_.pop_back();
    }
}

// Copies the line into lineCells_, solves it there and writes back through restrict(), which
// queues the crossing lines of the changed cells. False leaves the board untouched.
bool SearchBoard::solveLine(std::int32_t line) {
    assert(line >= 0 && line < width_ + height_);
    ++lineSolves_;
    const bool row = line < height_;
    const std::int32_t length = row ? width_ : height_;
    const std::int32_t first = row ? line * width_ : line - height_;
    const std::int32_t step = row ? 1 : width_;
    for (std::int32_t i = 0; i < length; ++i) {
        lineCells_[static_cast<std::size_t>(i)] =
            values_[static_cast<std::size_t>(first + i * step)];
    }
    std::copy_n(lineCells_.begin(), length, lineBefore_.begin());
    if (!solveCells(line, length)) {
        return false;
    }
    // Only the cells the solve narrowed go back: on a column the board's cells lie a row
    // apart, and reading each again cost a tenth of the search on 300 x 300 boards.
    for (std::int32_t i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (lineCells_[at] != lineBefore_[at]) {
            restrict(first + i * step, lineCells_[at]);
        }
    }
    return true;
}

// The shorter side decides, as the memo is worth having if either the rows or the columns fit it;
// solveCells() checks each line's own length. Later calls leave a started memo alone.
void SearchBoard::rememberShortLines() {
    if (blackAndWhite_ && std::min(width_, height_) <= longestShortLine && !shortMemo_.enabled()) {
        shortMemo_.start(width_ + height_);
    }
}

// Works in place on lineCells_. A line goes to the short-line memo if that is on and the line fits
// it, else to the long-line memo from shortestRecalled cells up, else straight to the solver.
// Failed solves are stored as well, so a contradiction can be recalled too.
bool SearchBoard::solveCells(std::int32_t line, std::int32_t length) {
    if (shortMemo_.enabled() && length <= longestShortLine) {
        return solveShortLine(line, length);
    }
    bool solved = false;
    const bool recalled = length >= shortestRecalled && memo_.enabled() &&
                          memo_.recall(line, lineCells_.data(), length, solved);
    lineCacheHits_ += recalled ? 1 : 0;
    if (!recalled) {
        solved =
            work_.solve(puzzle_.lines[static_cast<std::size_t>(line)], lineCells_.data(), length);
        if (length >= shortestRecalled && memo_.enabled()) {
            memo_.store(line, lineCells_.data(), length, solved);
        }
    }
    return solved;
}

bool SearchBoard::solveShortLine(std::int32_t line, std::int32_t length) {
    ValueMask* const cells = lineCells_.data();
    // One bit per cell in each word, set where the cell may still be blank or filled. Three cells
    // that are blank, open and filled give blank = 0b011 and filled = 0b110. The key has to be
    // packed before the solve, which overwrites the cells.
    ShortLine key;
    for (std::int32_t i = 0; i < length; ++i) {
        key.blank |= static_cast<std::uint64_t>(cells[i] & blankValue) << i;
        key.filled |= static_cast<std::uint64_t>((cells[i] & colorValue(0)) >> 1) << i;
    }
    ShortLine result;
    bool solved = false;
    if (shortMemo_.recall(line, key, result, solved)) {
        ++lineCacheHits_;
        // A remembered contradiction has no cells to unpack, so they stay as they were.
        for (std::int32_t i = 0; solved && i < length; ++i) {
            cells[i] = static_cast<ValueMask>((result.blank >> i) & 1) * blankValue |
                       static_cast<ValueMask>((result.filled >> i) & 1) * colorValue(0);
        }
        return solved;
    }
    solved = work_.solve(puzzle_.lines[static_cast<std::size_t>(line)], cells, length);
    for (std::int32_t i = 0; solved && i < length; ++i) {
        result.blank |= static_cast<std::uint64_t>(cells[i] & blankValue) << i;
        result.filled |= static_cast<std::uint64_t>((cells[i] & colorValue(0)) >> 1) << i;
    }
    shortMemo_.store(line, key, result, solved);
    return solved;
}

// A single literal cannot have two watched cells, so it goes to units_. It changes nothing on the
// board until imposeUnits() is called.
bool SearchBoard::addNogood(const std::vector<CellLiteral>& literals) {
    assert(!literals.empty());
    if (literals.size() == 1) {
        units_.push_back(literals[0]);
        return true;
    }
    return nogoods_.add(literals);
}

// Goes through the whole list each time: a value already gone costs only the comparison in
// restrict(). The removals are on the trail, so an undo to an earlier mark brings the values back
// and the units must be imposed again. The lines changed are queued, not solved.
bool SearchBoard::imposeUnits() {
    for (const CellLiteral& unit : units_) {
        if (!restrict(unit.cell, ~unit.value)) {
            return false;
        }
    }
    return true;
}

// Ruling out a value may settle another watched cell, which restrict() adds to the same list, so
// the loop runs until no nogood has more to say.
bool SearchBoard::propagateNogoods() {
    while (!settledWatched_.empty()) {
        const std::int32_t cell = settledWatched_.back();
        // Taken off before the restrict() calls below, which may push new cells on top.
        settledWatched_.pop_back();
        ruledOut_.clear();
        if (!nogoods_.settled(cell, values_, ruledOut_)) {
            return false;
        }
        for (const CellLiteral& literal : ruledOut_) {
            if (!restrict(literal.cell, ~literal.value)) {
                return false;
            }
        }
    }
    return true;
}

void SearchBoard::clearQueue() {
    settledWatched_.clear();
    while (queueSize_ > 0) {
        // A mark left set would make queueLine() pass over this line from then on.
        queued_[static_cast<std::size_t>(queue_[queueHead_])] = 0;
        queueHead_ = (queueHead_ + 1) % queue_.size();
        --queueSize_;
    }
}

bool SearchBoard::lookedOverdue() {
    if (deadline_ == nullptr || --solvesToLook_ > 0) {
        return false;
    }
    solvesToLook_ = solvesBetweenLooks_;
    overdue_ = deadline_->overdue();
    return overdue_;
}

SearchBoard::Propagation SearchBoard::propagateWithin(std::int64_t mostSolves) {
    const std::int64_t stopAt = mostSolves < 0 ? -1 : lineSolves_ + mostSolves;
    if (overdue_) {
        clearQueue();
        return Propagation::Overdue;
    }
    while (queueSize_ > 0 || !settledWatched_.empty()) {
        // Nogoods first: a check of a few cells, where a line solve costs a pass over the line.
        if (!propagateNogoods()) {
            clearQueue();
            return Propagation::Contradiction;
        }
        if (queueSize_ == 0) {
            break;
        }
        if (lineSolves_ == stopAt) {
            clearQueue();
            return Propagation::CutShort;
        }
        const std::int32_t line = queue_[queueHead_];
        if (lookedOverdue()) {
            clearQueue();
            return Propagation::Overdue;
        }
        queueHead_ = (queueHead_ + 1) % queue_.size();
        --queueSize_;
        if (solvedLog_ != nullptr) {
            solvedLog_->push_back(line);
        }
        // The line stays marked while it is solved: what it settles needs no second pass.
        const bool solved = solveLine(line);
        queued_[static_cast<std::size_t>(line)] = 0;
        if (!solved) {
            clearQueue();
            return Propagation::Contradiction;
        }
    }
    return Propagation::Done;
}
