// Probing each unsettled cell each way, keeping what the ways agree on.
#include "solver/complete/prober.h"

#include <algorithm>
#include <limits>

Prober::Prober(std::int32_t cells)
    : union_(static_cast<std::size_t>(cells)),
      hits_(static_cast<std::size_t>(cells)),
      hitsCell_(static_cast<std::size_t>(cells), 0),
      seenTrial_(static_cast<std::size_t>(cells), 0) {}

void Prober::collect(const SearchBoard& board, std::size_t from, std::int32_t trial) {
    for (std::size_t entry = from; entry < board.mark(); ++entry) {
        const std::int32_t cell = board.changedCell(entry);
        const auto c = static_cast<std::size_t>(cell);
        if (seenTrial_[c] == trial_) {
            continue;
        }
        seenTrial_[c] = trial_;
        if (hitsCell_[c] != probe_) {
            if (trial != 0) {
                continue;  // an earlier trial left it alone: the trials cannot agree on it
            }
            hitsCell_[c] = probe_;
            hits_[c] = 0;
            union_[c] = 0;
            touched_.push_back(cell);
        }
        if (hits_[c] == trial) {
            ++hits_[c];
            union_[c] |= board.values(cell);
        }
    }
}

Prober::CellOutcome Prober::probeCell(SearchBoard& board, std::int32_t cell) {
    ++probe_;
    touched_.clear();
    const ValueMask values = board.values(cell);
    std::int32_t trials = 0;
    std::size_t weakest = std::numeric_limits<std::size_t>::max();
    for (ValueMask rest = values; rest != 0; rest &= rest - 1) {
        const ValueMask value = rest & (~rest + 1);
        const std::size_t mark = board.mark();
        ++trial_;
        if (!board.restrict(cell, value) || !board.propagate()) {
            board.undo(mark);
            if (!board.restrict(cell, ~value) || !board.propagate()) {
                return CellOutcome::Contradiction;
            }
            return CellOutcome::Learned;
        }
        weakest = std::min(weakest, board.mark() - mark);
        collect(board, mark, trials);
        board.undo(mark);
        ++trials;
    }
    if (weakest > branchGain_ || branchCell_ < 0) {
        branchGain_ = weakest;
        branchCell_ = cell;
    }
    bool learned = false;
    for (const std::int32_t other : touched_) {
        const auto c = static_cast<std::size_t>(other);
        if (hits_[c] == trials && union_[c] != board.values(other)) {
            board.restrict(other, union_[c]);
            learned = true;
        }
    }
    if (!learned) {
        return CellOutcome::Nothing;
    }
    return board.propagate() ? CellOutcome::Learned : CellOutcome::Contradiction;
}

namespace {

bool nearEdgeOrSettled(const SearchBoard& board, std::int32_t cell) {
    const std::int32_t width = board.width();
    const std::int32_t row = cell / width;
    const std::int32_t column = cell % width;
    if (row == 0 || column == 0 || row == board.height() - 1 || column == width - 1) {
        return true;
    }
    return isSettled(board.values(cell - 1)) || isSettled(board.values(cell + 1)) ||
           isSettled(board.values(cell - width)) || isSettled(board.values(cell + width));
}

}  // namespace

ProbeOutcome Prober::pass(SearchBoard& board, const Deadline& deadline, bool nearOnly,
                          bool& learned) {
    learned = false;
    branchCell_ = -1;
    branchGain_ = 0;
    // A pass that keeps learning nothing stops: on a wide open board every trial costs a
    // long propagation, and guessing then does better.
    const std::int32_t fruitlessLimit = board.width() + board.height();
    std::int32_t fruitless = 0;
    for (std::int32_t cell = 0; cell < board.cellCount() && board.unsettledCells() > 0; ++cell) {
        if (isSettled(board.values(cell)) || (nearOnly && !nearEdgeOrSettled(board, cell))) {
            continue;
        }
        if (deadline.passed()) {
            return ProbeOutcome::TimedOut;
        }
        const CellOutcome outcome = probeCell(board, cell);
        if (outcome == CellOutcome::Contradiction) {
            return ProbeOutcome::Contradiction;
        }
        learned = learned || outcome == CellOutcome::Learned;
        fruitless = outcome == CellOutcome::Learned ? 0 : fruitless + 1;
        if (!nearOnly && fruitless > fruitlessLimit) {
            break;
        }
    }
    return ProbeOutcome::Stable;
}

ProbeOutcome Prober::run(SearchBoard& board, const Deadline& deadline) {
    if (!board.propagate()) {
        return ProbeOutcome::Contradiction;
    }
    // Passes near the settled cells until they learn nothing, then one over every cell; only
    // a whole pass that learns nothing ends the probing.
    bool nearOnly = true;
    while (board.unsettledCells() > 0) {
        bool learned = false;
        const ProbeOutcome outcome = pass(board, deadline, nearOnly, learned);
        if (outcome != ProbeOutcome::Stable) {
            return outcome;
        }
        if (!learned && !nearOnly) {
            break;
        }
        nearOnly = learned;
    }
    return ProbeOutcome::Stable;
}
