// Probing: each way of an unsettled cell is tried with propagation; values whose trial
// contradicts are removed, and what every surviving trial agrees on is kept.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/deadline.h"
#include "solver/complete/search_board.h"

enum class ProbeOutcome { Stable, Contradiction, TimedOut };

class Prober {
  public:
    explicit Prober(std::int32_t cells);

    // Probes until a whole pass over the unsettled cells learns nothing (Stable), the board
    // is shown to have no solution, or the deadline passes. Propagates first.
    ProbeOutcome run(SearchBoard& board, const Deadline& deadline);

    // After a Stable run with cells left: the one whose weakest trial settled the most.
    std::int32_t branchCell() const { return branchCell_; }

  private:
    enum class CellOutcome { Nothing, Learned, Contradiction };

    CellOutcome probeCell(SearchBoard& board, std::int32_t cell);
    // One pass over the unsettled cells, or only over those next to the board's edge or to a
    // settled cell (where trials most often contradict). Learned or not, or a failure.
    ProbeOutcome pass(SearchBoard& board, const Deadline& deadline, bool nearOnly, bool& learned);
    void collect(const SearchBoard& board, std::size_t from, std::int32_t trial);

    std::vector<ValueMask> union_;          // values the trials so far gave the cell
    std::vector<std::int32_t> hits_;        // trials so far that changed the cell
    std::vector<std::uint32_t> hitsCell_;   // the probe hits_ and union_ belong to
    std::vector<std::uint32_t> seenTrial_;  // last trial that counted the cell
    std::vector<std::int32_t> touched_;     // cells changed by the probe's first trial
    std::uint32_t probe_ = 0;
    std::uint32_t trial_ = 0;
    std::int32_t branchCell_ = -1;
    std::size_t branchGain_ = 0;
};
