// Probing: each way of an unsettled cell is tried with propagation; values whose trial
// contradicts are removed, and what every surviving trial agrees on is kept.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solver/complete/conflict_focus.h"
#include "solver/complete/deadline.h"
#include "solver/complete/probe_cache.h"
#include "solver/complete/search_board.h"
#include "solver/complete/search_trace.h"
#include "solver/complete/search_tuning.h"
#include "solver/complete/search_variant.h"

enum class ProbeOutcome { Stable, Contradiction, TimedOut };

// A probe's trial stops after this many line solves a line of the board, but never before
// fewestTrialSolves, and what it settled so far counts for agreement as it is: it holds
// wherever the trial's value does. On the 300 x 300 boards nearly every line solve of probing
// went to trials that settled the whole board through 20,000 to 25,000 solves, about 40 a
// line. Of board 94's 13,629 trials, 50 ran past 2 solves a line; two of them contradicted
// after that, none after 4. On the hundred boards every budget takes the same nodes (board 68,
// which times out, aside); line solves summed, and medians of two budgets run side by side:
//   solves a line   line solves   median beside 2's
//   no cut          30.6 M        1.05 s against 0.61 s
//   8               20.7 M        0.79 s against 0.56 s
//   4               18.6 M        0.69 s against 0.66 s
//   2               16.9 M
//   1               15.6 M        0.60 s against 0.62 s, and two boards a second slower
constexpr std::int64_t trialSolvesPerLine = 2;
// Cut at 4 a line, the diagonal band family (10 x 10 to 25 x 25) took 102 nodes instead of 99,
// and at 2 a line 5,455; from 1,000 solves on, no trial of the sets up to 30 x 30 is cut, so
// they take the same work as with no cut.
constexpr std::int64_t fewestTrialSolves = 1000;

// The budget of line solves of one trial on a board of this size.
std::int64_t trialSolvesFor(std::int32_t width, std::int32_t height);

class Prober {
  public:
    // For the board's size; each probe that learns is told to `trace` when set. Each trial
    // stops after `trialSolves` line solves (tests make it small). The variant weighs the
    // branch cells (see branchWeight). `wideOpen` is the share of the unsettled cells under
    // which the best guess's strongest trial makes the board wide open (wideOpenShare; tests
    // make it large, so that small boards follow the refutations too).
    Prober(const SearchBoard& board, SearchTrace* trace, std::int64_t trialSolves,
           SearchVariant variant = 0, double wideOpen = wideOpenShare);

    // Probes until a pass learns nothing (Stable), the board is shown to have no solution, or
    // the deadline passes. Propagates first. With `wholePasses` the last pass that learns
    // nothing is one over every unsettled cell; without, one near the edge and settled cells.
    // After the deadline passed between two probes, the next run on the board as it was left
    // goes on with the pass where it stopped, so that the two do what one run would have done.
    // When the board's watched deadline stopped a propagation (SearchBoard::overdue()), the
    // board is left part propagated and nothing may go on.
    ProbeOutcome run(SearchBoard& board, const Deadline& deadline, bool wholePasses);

    // After a Stable run with cells left: the one whose weakest and strongest trials settled
    // the most together, so that either way of the guess moves the board on; on a wide open
    // board, weighed by where the refutations were (see the .cpp).
    std::int32_t branchCell() const { return branchCell_; }
    // The branch cell's value to try first: the one whose trial settled the most.
    ValueMask branchValue() const { return branch_.strongest; }

    // From now on weighs the branch cells as `variant` does.
    void setVariant(SearchVariant variant) { variant_ = variant; }
    // Notes that the search has finished trying a value of the guessed cell: a refutation
    // (but for the few values that led to answers), which the branch rule follows on wide
    // open boards.
    void noteTried(std::int32_t cell) { focus_.raise(cell, 1); }

    // Cells probed so far, and probes skipped as their lines had not changed.
    std::int64_t probes() const { return probes_; }
    std::int64_t probesSkipped() const { return probesSkipped_; }
    // Trials stopped at their budget of line solves.
    std::int64_t trialsCut() const { return trialsCut_; }
    // Branch cells the refutations chose over the best guess by its trials alone.
    std::int64_t focusedBranches() const { return focusedBranches_; }

  private:
    enum class CellOutcome { Nothing, Learned, Contradiction, Overdue };
    // Where a pass stopped at the deadline: the cell it was to probe next (-1: none stopped),
    // and how the pass stood.
    struct PassPlace {
        std::int32_t cell = -1;
        bool nearOnly = true;
        bool learned = false;
        std::int32_t fruitless = 0;
    };

    CellOutcome probeCell(SearchBoard& board, std::int32_t cell);
    // One pass over the unsettled cells, or only over those next to the board's edge or to a
    // settled cell (where trials most often contradict). Learned or not, or a failure.
    ProbeOutcome pass(SearchBoard& board, const Deadline& deadline, bool nearOnly, bool& learned);
    void collect(const SearchBoard& board, std::size_t from, std::int32_t trial);
    struct Candidate {
        std::int32_t cell;
        ProbeScore score;
    };

    // Keeps the cell, probed or its probe's score recalled, as a candidate for the branch.
    void considerBranch(std::int32_t cell, ProbeScore score) {
        candidates_.push_back({cell, score});
    }
    // Chooses the branch cell among the last pass's candidates, `unsettled` cells being left.
    void chooseBranch(std::int32_t unsettled);
    // The candidate of the highest worth, the first of equals: branchWorth alone, or led by
    // the refutations' scores.
    Candidate bestCandidate(bool ledByRefutations) const;
    // How much the cell's trials settled together, weighed for the variant.
    double branchWorth(std::int32_t cell, ProbeScore score) const;

    // Per cell: the values the trials so far gave it, and the trials so far that changed it;
    // both set at the probe's first trial that reaches the cell before they are read (see
    // hitsCell_), so left unset at the start, which on a board of millions of cells saves
    // writing them all.
    std::unique_ptr<ValueMask[]> union_;
    std::unique_ptr<std::int32_t[]> hits_;
    std::vector<std::uint32_t> hitsCell_;    // the probe hits_ and union_ belong to
    std::vector<std::uint32_t> seenTrial_;   // last trial that counted the cell
    std::vector<std::int32_t> touched_;      // cells changed by the probe's first trial
    std::vector<std::int32_t> solvedLines_;  // the lines the probe's trials solved
    std::vector<Candidate> candidates_;      // the pass's cells, in the order it took them
    ProbeCache cache_;
    ConflictFocus focus_;
    PassPlace stopped_;
    std::uint32_t probe_ = 0;
    std::uint32_t trial_ = 0;
    std::int32_t branchCell_ = -1;
    ProbeScore branch_;
    bool belowRoot_ = false;  // the run probes below a guess
    SearchTrace* trace_;
    std::int32_t width_;  // the board's, for the variant's weights
    std::int32_t height_;
    SearchVariant variant_;
    std::int64_t trialSolves_;  // line solves a trial may take
    double wideOpen_;           // the share of the unsettled cells that makes a board wide open
    std::int64_t probes_ = 0;
    std::int64_t probesSkipped_ = 0;
    std::int64_t trialsCut_ = 0;
    std::int64_t focusedBranches_ = 0;
};
