// Probing each unsettled cell each way, keeping what the ways agree on.
#include "solver/complete/prober.h"

#include <algorithm>
#include <cassert>
#include <limits>

Prober::Prober(const SearchBoard& board, SearchTrace* trace, std::int64_t trialSolves,
               SearchVariant variant, double wideOpen)
    : union_(new ValueMask[static_cast<std::size_t>(board.cellCount())]),
      hits_(new std::int32_t[static_cast<std::size_t>(board.cellCount())]),
      hitsCell_(static_cast<std::size_t>(board.cellCount()), 0),
      seenTrial_(static_cast<std::size_t>(board.cellCount()), 0),
      cache_(board.cellCount()),
      focus_(board.cellCount()),
      trace_(trace),
      width_(board.width()),
      height_(board.height()),
      variant_(variant),
      trialSolves_(trialSolves),
      wideOpen_(wideOpen) {
    assert(trialSolves >= 0 && wideOpen >= 0);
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

// The product rewards a cell whose two ways both settle much over one where a single way
// settles very much: on wide open boards that finds the guesses that set off long chains.
double Prober::branchWorth(std::int32_t cell, ProbeScore score) const {
    return (static_cast<double>(score.weakest) + 1) * (static_cast<double>(score.most) + 1) *
           branchWeight(variant_, cell, width_, height_);
}

namespace {

// How far a cell's refutations outweigh its trials on a wide open board: a cell with the
// highest score is worth this many times more than one with none, so the scores lead.
constexpr double focusWeight = 1000;
// A probe trial that contradicts below a guess raises its cell this much against a refuted
// guess's 1.
constexpr double trialRefutedWeight = 0.1;

}  // namespace

Prober::Candidate Prober::bestCandidate(bool ledByRefutations) const {
    Candidate best{-1, ProbeScore()};
    double bestWorth = 0;  // every worth is at least 1
    for (const Candidate& candidate : candidates_) {
        double worth = branchWorth(candidate.cell, candidate.score);
        if (ledByRefutations) {
            worth *= 1 + focusWeight * focus_.share(candidate.cell);
        }
        if (worth > bestWorth) {
            bestWorth = worth;
            best = candidate;
        }
    }
    return best;
}

// On a wide open board the product hardly tells the guesses apart: most of the benchmark's
// 300 x 300 boards at 65 % have nothing settled before the first guess, and a guess settles
// 20 to 120 of their 90,000 cells. A wrong guess in one corner can then be refuted only at
// the end of a long chain from another corner, where the search spends whole runs, and each
// restart takes the same guesses again. Led by the cells of its latest refutations, it stays
// where they were until that part is settled. Alone, the benchmark's hundred took 61 s
// instead of 68, its slowest board 4.5 s instead of over 10. Chosen on three hundred such
// boards (that hundred and those of seeds 777 and 999), 14 at a time with a 30 s limit, where
// the product alone left 7 unsettled (454 s in all); each setting tried on all 300:
//   fading   trial weight   wide open under   over 10 s   unsettled   all boards' time
//   0.95     0.1            0.3 %             1           0           274 s
//   0.95     0.1            1 %               2           2           332 s
//   0.9      0.1            0.3 %             5           1           380 s
//   0.99     0.1            0.3 %             1           0           283 s
//   0.95     0.05           0.3 %             5           2           368 s
//   0.95     0.2            0.3 %             5           2           373 s
// Trials 1 against guesses 0.1 left 3 over 10 s, trials alone 7. With either share the 30 x 30
// boards and the hard families take the same work as without the lead, as there a guess
// settles more.
// Led by the refutations on every board, the hundred 30 x 30s at 50 % took 1,237 nodes
// instead of 950; taking the scores only among the guesses within 0.8 or 0.5 of the best
// left 6 of the 13 slowest 300 x 300s unsettled.
void Prober::chooseBranch(std::int32_t unsettled) {
    Candidate chosen = bestCandidate(false);
    const bool wideOpen =
        chosen.cell >= 0 && static_cast<double>(chosen.score.most) < wideOpen_ * unsettled;
    if (wideOpen && !focus_.empty()) {
        const Candidate led = bestCandidate(true);
        focusedBranches_ += led.cell != chosen.cell ? 1 : 0;
        chosen = led;
    }
    branchCell_ = chosen.cell;
    branch_ = chosen.score;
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
        if (propagated == SearchBoard::Propagation::Overdue) {
            board.logSolvedLines(nullptr);
            board.undo(mark);
            return CellOutcome::Overdue;
        }
        trialsCut_ += propagated == SearchBoard::Propagation::CutShort ? 1 : 0;
        if (propagated == SearchBoard::Propagation::Contradiction) {
            if (belowRoot_) {
                focus_.raise(cell, trialRefutedWeight);
            }
            board.logSolvedLines(nullptr);
            board.undo(mark);
            const bool held = board.restrict(cell, ~value) && board.propagate();
            if (board.overdue()) {
                return CellOutcome::Overdue;
            }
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
    if (board.overdue()) {
        return CellOutcome::Overdue;
    }
    if (trace_ != nullptr) {
        trace_->probeAgreed(cell, agreed, unsettled - board.unsettledCells(), held);
    }
    return held ? CellOutcome::Learned : CellOutcome::Contradiction;
}

namespace {

// Cells a pass goes over between two looks at the deadline's time and stop, besides the look
// before each probe.
constexpr std::int32_t passCellsBetweenLooks = 4096;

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
        candidates_.clear();
    }
    // A pass that keeps learning nothing stops: on a wide open board every trial costs a
    // long propagation, and guessing then does better.
    const std::int32_t fruitlessLimit = board.width() + board.height();
    for (std::int32_t cell = from; cell < board.cellCount() && board.unsettledCells() > 0; ++cell) {
        // Between the probes' looks, one at every so many cells: on a board of millions of
        // cells a pass may skip all but a few.
        if ((cell - from) % passCellsBetweenLooks == passCellsBetweenLooks - 1 &&
            deadline.overdue()) {
            stopped_ = {cell, nearOnly, learned, fruitless};
            return ProbeOutcome::TimedOut;
        }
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
        if (outcome == CellOutcome::Overdue) {
            return ProbeOutcome::TimedOut;
        }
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
    assert(static_cast<std::size_t>(board.cellCount()) == hitsCell_.size());
    belowRoot_ = !wholePasses;
    if (!board.propagate()) {
        return board.overdue() ? ProbeOutcome::TimedOut : ProbeOutcome::Contradiction;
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
    chooseBranch(board.unsettledCells());
    return ProbeOutcome::Stable;
}
