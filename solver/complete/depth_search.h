// Depth-first search with probing at every node, undoing through the board's trail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/complete/deadline.h"
#include "solver/complete/prober.h"
#include "solver/complete/search_board.h"
#include "solver/complete/search_stats.h"
#include "solver/complete/search_trace.h"
#include "solver/complete/search_tuning.h"
#include "solver/complete/search_variant.h"

struct SearchOutcome {
    std::vector<std::vector<ValueMask>> solutions;  // the first ones found, in order
    std::vector<ValueMask> settledBeforeGuessing;   // the root after probing; empty if it failed
    bool timedOut = false;
    SearchStats stats;  // the work done, on the board's counts from its start
};

// The search as an object that can stop at a deadline and go on later exactly where it
// stopped, so that its work is never done twice: the portfolio's warm-up goes on on a thread.
// It keeps the board as the search has it until leaveBoard().
class DepthSearch {
  public:
    // The arguments are searchSolutions' below; the first goOn propagates the board's lines.
    DepthSearch(SearchBoard& board, std::int32_t maxSolutions, SearchTrace* trace = nullptr,
                SearchVariant variant = 0, const SearchTuning& tuning = {});

    // Searches on until the search has ended (true) or the deadline has passed (false): any
    // number of calls, each with a deadline of its own, do the same work as one that does not
    // stop. Calls after the end do nothing. The board's propagation watches the deadline too
    // (SearchBoard::watchDeadline), so that a large board stops soon after its time or its
    // stop; a search its time or stop broke off within a propagation cannot go on, and every
    // later call gives false at once. A budget of looks only ever stops it between probes.
    bool goOn(const Deadline& deadline);
    // What the search found and did so far: timedOut until it has ended.
    SearchOutcome outcome() const;
    // Cells probed so far: outcome()'s count, without copying the answers.
    std::int64_t probes() const { return prober_.probes(); }
    // Puts the board back as it was before the search; goOn is not to be called after.
    void leaveBoard();

  private:
    struct Guess {
        std::size_t mark;     // the board before the guess
        std::int32_t cell;    // the cell guessed
        ValueMask remaining;  // its values not tried yet
        ValueMask first;      // the value to try first, until it is tried
        ValueMask tried;      // the value being tried, 0 before the first
    };

    // goOn's search, the board's deadline watched throughout.
    bool searchOn(const Deadline& deadline);
    // Line logic before any probe; false when the watched deadline stopped it.
    bool start();
    // Starts the next run from the root; false when what the runs before refuted leaves none.
    bool restart();
    // Keeps as a nogood the value the last guess has just finished trying (see the .cpp).
    bool learnRefuted();
    // Backs up to the next value some guess has left to try and tries it: true at the node it
    // leads to, false when no guess has a value left.
    bool nextNode();
    std::int32_t depth() const { return static_cast<std::int32_t>(guesses_.size()); }

    SearchBoard& board_;
    std::int32_t maxSolutions_;
    SearchTrace* trace_;
    SearchVariant variant_;
    Prober prober_;
    std::size_t start_;  // the board's mark before the search
    SearchOutcome outcome_;
    std::vector<Guess> guesses_;
    std::vector<CellLiteral> nogood_;
    bool started_ = false;  // the line logic before any probe is done
    bool atNode_ = true;    // at a node still to probe, or being probed
    bool probing_ = false;  // the deadline broke off the node's probing
    bool cutOff_ = false;   // the deadline broke off a propagation: nothing can go on
    // Restarts: on wide open boards a few early guesses can lead into a huge subtree without
    // answers, while another order finds one soon.
    std::int32_t run_ = 0;
    std::int64_t runNodes_;
    std::int64_t runNodesSoFar_ = 0;
};

// Searches the board for up to maxSolutions solutions; the board is left as it started. Each
// step is told to `trace` when it is set. `variant` orders the guesses; `tuning` holds the
// budgets and thresholds (tests change them, so that tiny boards start over, cut trials and
// follow their refutations too).
SearchOutcome searchSolutions(SearchBoard& board, std::int32_t maxSolutions,
                              const Deadline& deadline, SearchTrace* trace = nullptr,
                              SearchVariant variant = 0, const SearchTuning& tuning = {});
