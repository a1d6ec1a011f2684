// Probing each unsettled cell each way, keeping what the ways agree on.
#include "solver/complete/prober.h"

#include <algorithm>
#include <cassert>
#include <limits>

Prober::Prober(const SearchBoard& board, SearchTrace* trace, std::int64_t trialSolves,
               SearchVariant variant)
    : union_(static_cast<std::size_t>(board.cellCount())),
      hits_(static_cast<std::size_t>(board.cellCount())),
      hitsCell_(static_cast<std::size_t>(board.cellCount()), 0),
      seenTrial_(static_cast<std::size_t>(board.cellCount()), 0),
      cache_(board.cellCount()),
      trace_(trace),
      width_(board.width()),
      height_(board.height()),
      variant_(variant),
      trialSolves_(trialSolves) {
    assert(trialSolves >= 0);
}

std::int64_t trialSolvesFor(std::int32_t width, std::int32_t height) {
    return std::max(trialSolvesPerLine * (width + height), fewestTrialSolves);
}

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

namespace {

// The product rewards a cell whose two ways both settle much over one where a single way
// settles very much: on wide open boards that finds the guesses that set off long chains.
double branchWorth(const ProbeScore& score) {
    return (static_cast<double>(score.weakest) + 1) * (static_cast<double>(score.most) + 1);
}

}  // namespace

void Prober::considerBranch(std::int32_t cell, ProbeScore score) {
    const double worth = branchWorth(score) * branchWeight(variant_, cell, width_, height_);
    if (branchCell_ < 0 || worth > branchWorthSoFar_) {
        branchWorthSoFar_ = worth;
        branch_ = score;
        branchCell_ = cell;
    }
}

Prober::CellOutcome Prober::probeCell(SearchBoard& board, std::int32_t cell) {
    assert(cell >= 0 && cell < board.cellCount() && !isSettled(board.values(cell)));
    ++probe_;
    ++probes_;
    const std::int32_t unsettled = board.unsettledCells();
    touched_.clear();
    solvedLines_.clear();
    board.logSolvedLines(&solvedLines_);
    const ValueMask values = board.values(cell);
    std::int32_t trials = 0;
    ProbeScore score;
    score.weakest = std::numeric_limits<std::size_t>::max();
    for (ValueMask rest = values; rest != 0; rest &= rest - 1) {
        const ValueMask value = rest & (~rest + 1);
        const std::size_t mark = board.mark();
        ++trial_;
        const SearchBoard::Propagation propagated = board.restrict(cell, value)
                                                        ? board.propagateWithin(trialSolves_)
                                                        : SearchBoard::Propagation::Contradiction;
        trialsCut_ += propagated == SearchBoard::Propagation::CutShort ? 1 : 0;
        if (propagated == SearchBoard::Propagation::Contradiction) {
            board.logSolvedLines(nullptr);
            board.undo(mark);
            const bool held = board.restrict(cell, ~value) && board.propagate();
            if (trace_ != nullptr) {
                trace_->probeRuledOut(cell, value, unsettled - board.unsettledCells(), held);
            }
            return held ? CellOutcome::Learned : CellOutcome::Contradiction;
        }
        const std::size_t settled = board.mark() - mark;
        score.weakest = std::min(score.weakest, settled);
        if (settled >= score.most) {
            score.most = settled;
            score.strongest = value;
        }
        collect(board, mark, trials);
        board.undo(mark);
        ++trials;
    }
    board.logSolvedLines(nullptr);
    considerBranch(cell, score);
    std::int32_t agreed = 0;
    for (const std::int32_t other : touched_) {
        const auto c = static_cast<std::size_t>(other);
        if (hits_[c] == trials && union_[c] != board.values(other)) {
            board.restrict(other, union_[c]);
            ++agreed;
        }
    }
    if (agreed == 0) {
        cache_.store(board, cell, solvedLines_, score);
        return CellOutcome::Nothing;
    }
    const bool held = board.propagate();
    if (trace_ != nullptr) {
        trace_->probeAgreed(cell, agreed, unsettled - board.unsettledCells(), held);
    }
    return held ? CellOutcome::Learned : CellOutcome::Contradiction;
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
    learned = stopped_.learned;
    std::int32_t fruitless = stopped_.fruitless;
    std::int32_t from = stopped_.cell;
    stopped_ = PassPlace();
    if (from < 0) {
        from = 0;
        branchCell_ = -1;
        branch_ = ProbeScore();
    }
    // A pass that keeps learning nothing stops: on a wide open board every trial costs a
    // long propagation, and guessing then does better.
    const std::int32_t fruitlessLimit = board.width() + board.height();
    for (std::int32_t cell = from; cell < board.cellCount() && board.unsettledCells() > 0; ++cell) {
        if (isSettled(board.values(cell)) || (nearOnly && !nearEdgeOrSettled(board, cell))) {
            continue;
        }
        ProbeScore score;
        if (cache_.unchanged(board, cell, score)) {
            considerBranch(cell, score);
            ++probesSkipped_;
            continue;
        }
        if (deadline.passed()) {
            stopped_ = {cell, nearOnly, learned, fruitless};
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

ProbeOutcome Prober::run(SearchBoard& board, const Deadline& deadline, bool wholePasses) {
    assert(static_cast<std::size_t>(board.cellCount()) == union_.size());
    if (!board.propagate()) {
        return ProbeOutcome::Contradiction;
    }
    // Passes near the settled cells until they learn nothing, then one over every cell; only
    // a whole pass that learns nothing ends the probing. Below a guess the whole passes are
    // left out: they seldom learn there, and on a wide open board cost most of the search.
    bool nearOnly = stopped_.cell < 0 || stopped_.nearOnly;
    while (board.unsettledCells() > 0) {
        bool learned = false;
        const ProbeOutcome outcome = pass(board, deadline, nearOnly, learned);
        if (outcome != ProbeOutcome::Stable) {
            return outcome;
        }
        if (!learned && (!nearOnly || !wholePasses)) {
            break;
        }
        nearOnly = learned;
    }
    return ProbeOutcome::Stable;
}
