// The search loop: an explicit stack of guesses, so deep boards cannot overflow the call stack.
//
// How the pieces fit. Figures are from bench/complete_solver_bench: "30 x 30" is its 100 boards
// at 50 % fill, "300 x 300" its 20 boards at 65 % under 5 s each; nodes and line solves summed.
//
// Propagation (SearchBoard::propagate) solves each line whose cells changed exactly, until no
// line changes or one has no placement. It is the only thing that reads the clues, and alone
// it settles most puzzles made for people: the median generated 10 x 10 takes one node.
//
// Probing (Prober) runs at every node: each unsettled cell is tried each way with propagation;
// a way that contradicts is dropped, and cells every way narrows alike are narrowed. Passes
// go first over cells next to the edge or a settled cell, where trials most often contradict;
// only the root ends with a pass over every cell, since below a guess whole passes seldom
// learn and on wide open boards cost most of the search. A pass stops after width + height
// probes in a row that learned nothing: with no such stop the 300 x 300 set needs 11.6 M line
// solves instead of 5.3 M and two boards pass 5 s; half or twice that many probes change the
// line solves of both sets by 4 % or less. A probe that learned nothing is skipped until a
// line its trials solved changes (ProbeCache). A trial stops after 2 line solves a line (at
// least 1,000), and what it settled until then counts as it is: on the 300 x 300 boards trials
// that settle the whole board took 40 solves a line, nine tenths of all line solves, and
// hardly any that ran past 2 contradicted (Prober's trialSolvesPerLine has the figures).
//
// Branching: when probing is stable, the search guesses the cell whose weakest and strongest
// trials settled the most together (their product), trying first the way that settled the
// most. The older rule, the strongest weakest trial, wandered about 30 guesses deep on the
// 300 x 300 boards, most of which have nothing settled before the first guess; the product
// finds the guesses that set off the chain, mostly within 12 to 40. On a board so wide open
// that the best guess's strongest trial settles under 0.3 % of what is left, the product
// hardly tells guesses apart, and the search guesses instead where its latest refutations
// were, each finished value of a guess and each probe trial that contradicts below one
// raising its cell's score (ConflictFocus): on the 300 x 300 boards a wrong guess in one
// corner otherwise sends whole runs to another (Prober::chooseBranch has the figures).
//
// Restarts: a wrong early guess can lead into a huge subtree without answers while another
// order finds one soon, so the search starts over from the root after firstRunNodes nodes,
// each run allowed twice the nodes of the one before (so the last run always runs to its end
// and the search stays complete), odd runs trying the highest value first; answers found
// again are kept once. The first run's budget, measured before the nogoods below:
//   first run   30 x 30 nodes   300 x 300 nodes   300 x 300 boards over 5 s
//   16          1,244           760               0 (worst 4.3 s)
//   64          1,006           519               0 (worst 3.2 s)
//   256         943             658               1
//   no restart  943             645               1
//
// Learning: each value a guess has finished trying becomes a nogood (NogoodStore), that value
// with the values of the guesses above that still have others to try: under those no answer
// with it is left unfound. Propagation rules the value out wherever those hold again, in
// probe trials, in siblings, and above all in the later runs, which go on where the run
// before stopped instead of proving its refutations again; refuted first guesses hold from
// each restart on. The 20 x 20 diagonal band of the hard families took 55,671 nodes (4.4 s)
// without, 68 (10 ms) with; the 30 x 30 set 1,006 nodes without, 950 with, in the same time.
// The first run's budget measured with them, as nodes of the 30 x 30 set and of the
// diagonal band family: 16: 1,012 and 51; 32: 982 and 67; 64: 950 and 99; 128: 943 and 163;
// no restart: 943 and 22,989. The budget is 64: the smaller ones cost the 30 x 30 set and the
// sparse family more line solves than they save on the band.
#include "solver/complete/depth_search.h"

#include <algorithm>
#include <cassert>

#include "solver/complete/prober.h"

namespace {

std::vector<ValueMask> snapshot(const SearchBoard& board) {
    std::vector<ValueMask> values(static_cast<std::size_t>(board.cellCount()));
    for (std::int32_t cell = 0; cell < board.cellCount(); ++cell) {
        values[static_cast<std::size_t>(cell)] = board.values(cell);
    }
    return values;
}

// The guessed cell's value to try first: the one whose trial settled the most, or on the runs
// the variant says (odd runs in variant 0) the highest value, so that a run differs from the
// one before.
ValueMask firstValue(const Prober& prober, ValueMask values, SearchVariant variant,
                     std::int32_t run) {
    if (!triesHighestFirst(variant, run)) {
        return prober.branchValue();
    }
    ValueMask highest = values;
    while ((highest & (highest - 1)) != 0) {
        highest &= highest - 1;
    }
    return highest;
}

}  // namespace

DepthSearch::DepthSearch(SearchBoard& board, std::int32_t maxSolutions, SearchTrace* trace,
                         SearchVariant variant, const SearchTuning& tuning)
    : board_(board),
      maxSolutions_(maxSolutions),
      trace_(trace),
      variant_(variant),
      prober_(board, trace,
              tuning.trialSolves >= 0 ? tuning.trialSolves
                                      : trialSolvesFor(board.width(), board.height()),
              variant, tuning.wideOpen),
      start_(board.mark()),
      runNodes_(tuning.firstRun) {
    assert(maxSolutions > 0 && tuning.firstRun > 0);
}

bool DepthSearch::goOn(const Deadline& deadline) {
    if (cutOff_) {
        return false;
    }
    board_.watchDeadline(&deadline);
    const bool ended = searchOn(deadline);
    cutOff_ = board_.overdue();
    board_.watchDeadline(nullptr);
    return ended && !cutOff_;
}

bool DepthSearch::start() {
    const std::int32_t unsettledAtStart = board_.unsettledCells();
    // Probing would propagate first all the same; done here, the trace can tell line logic
    // from what probing adds.
    const bool propagated = board_.propagate();
    if (board_.overdue()) {
        return false;
    }
    started_ = true;
    if (trace_ != nullptr) {
        trace_->lineLogic(unsettledAtStart - board_.unsettledCells(), propagated);
    }
    if (propagated && board_.unsettledCells() > 0) {
        board_.rememberShortLines();
    }
    atNode_ = propagated;
    return true;
}

bool DepthSearch::searchOn(const Deadline& deadline) {
    if (!started_ && !start()) {
        return false;
    }
    SearchStats& stats = outcome_.stats;
    while (atNode_) {
        // A node whose probing the deadline broke off is the same node still.
        if (!probing_) {
            if (!guesses_.empty() && ++runNodesSoFar_ > runNodes_ && !restart()) {
                break;
            }
            ++stats.nodes;
        }
        const ProbeOutcome probed = prober_.run(board_, deadline, guesses_.empty());
        probing_ = probed == ProbeOutcome::TimedOut;
        if (probing_) {
            return false;
        }
        if (guesses_.empty() && probed == ProbeOutcome::Stable && run_ == 0) {
            outcome_.settledBeforeGuessing = snapshot(board_);
        }
        const bool solved = probed == ProbeOutcome::Stable && board_.unsettledCells() == 0;
        const std::vector<ValueMask> answer = solved ? snapshot(board_) : std::vector<ValueMask>();
        // A later run may find an answer again.
        const bool seen = std::find(outcome_.solutions.begin(), outcome_.solutions.end(), answer) !=
                          outcome_.solutions.end();
        if (solved && !seen) {
            outcome_.solutions.push_back(answer);
            if (trace_ != nullptr) {
                trace_->answer(static_cast<std::int32_t>(outcome_.solutions.size()), depth());
            }
            if (static_cast<std::int32_t>(outcome_.solutions.size()) >= maxSolutions_) {
                break;
            }
        } else if (probed == ProbeOutcome::Stable && !solved) {
            const std::int32_t cell = prober_.branchCell();
            guesses_.push_back({board_.mark(), cell, board_.values(cell),
                                firstValue(prober_, board_.values(cell), variant_, run_), 0});
        }
        atNode_ = nextNode();
        if (board_.overdue()) {
            return false;
        }
    }
    atNode_ = false;
    return true;
}

bool DepthSearch::restart() {
    SearchStats& stats = outcome_.stats;
    if (trace_ != nullptr) {
        trace_->restart(stats.restarts + 1, runNodesSoFar_ - 1);
    }
    board_.undo(guesses_.front().mark);
    guesses_.clear();
    ++run_;
    prober_.setVariant(variantOfRun(variant_, run_));
    ++stats.restarts;
    runNodes_ *= 2;
    runNodesSoFar_ = 0;
    // What the runs before refuted at the root holds from the start.
    return board_.imposeUnits();
}

// Keeps as a nogood the value the last guess has just finished trying, together with the
// values of the guesses above it that still have values to try: under those, every answer
// with that value has been found. A guess on its last value adds nothing, as the nogoods of
// its other values and the guesses above it already force that value. The guess's own literal
// and the deepest one above it go first, to be watched.
bool DepthSearch::learnRefuted() {
    const Guess& refuted = guesses_.back();
    prober_.noteTried(refuted.cell);
    nogood_.assign(1, CellLiteral{refuted.cell, refuted.tried});
    for (std::size_t above = guesses_.size() - 1; above-- > 0;) {
        if (guesses_[above].remaining != 0) {
            nogood_.push_back({guesses_[above].cell, guesses_[above].tried});
        }
    }
    return board_.addNogood(nogood_);
}

bool DepthSearch::nextNode() {
    SearchStats& stats = outcome_.stats;
    while (!guesses_.empty()) {
        Guess& guess = guesses_.back();
        board_.undo(guess.mark);
        if (guess.tried != 0 && learnRefuted()) {
            ++stats.nogoods;
        }
        if (guess.remaining == 0) {
            guesses_.pop_back();
            continue;
        }
        // The run's first value, then the others, lowest first.
        const ValueMask lowest = guess.remaining & (~guess.remaining + 1);
        const ValueMask value = (guess.remaining & guess.first) != 0 ? guess.first : lowest;
        guess.remaining &= ~value;
        guess.tried = value;
        ++stats.guesses;
        const std::int32_t unsettled = board_.unsettledCells();
        const bool held = board_.restrict(guess.cell, value) && board_.propagate();
        if (board_.overdue()) {
            return false;
        }
        if (trace_ != nullptr) {
            trace_->guess(depth(), guess.cell, value, unsettled - board_.unsettledCells(), held);
        }
        if (held) {
            return true;
        }
    }
    return false;
}

SearchOutcome DepthSearch::outcome() const {
    SearchOutcome outcome = outcome_;
    outcome.timedOut = atNode_ || cutOff_;
    SearchStats& stats = outcome.stats;
    stats.probes = prober_.probes();
    stats.probesSkipped = prober_.probesSkipped();
    stats.trialsCut = prober_.trialsCut();
    stats.focusedBranches = prober_.focusedBranches();
    stats.lineSolves = board_.lineSolves();
    stats.lineCacheHits = board_.lineCacheHits();
    return outcome;
}

void DepthSearch::leaveBoard() {
    board_.undo(start_);
}

SearchOutcome searchSolutions(SearchBoard& board, std::int32_t maxSolutions,
                              const Deadline& deadline, SearchTrace* trace, SearchVariant variant,
                              const SearchTuning& tuning) {
    DepthSearch search(board, maxSolutions, trace, variant, tuning);
    search.goOn(deadline);
    SearchOutcome outcome = search.outcome();
    search.leaveBoard();
    return outcome;
}
