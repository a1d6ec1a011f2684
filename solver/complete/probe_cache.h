// What a fruitless probe of each cell depended on, so a pass skips probes that would only
// repeat themselves: on a wide open board most probes learn nothing, again and again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/complete/search_board.h"

// How much a probe's trials settled: the fewest changes any trial made, the most, and the
// value whose trial made the most.
struct ProbeScore {
    std::size_t weakest = 0;
    std::size_t most = 0;
    ValueMask strongest = 0;
};

class ProbeCache {
  public:
    explicit ProbeCache(std::int32_t cells);

    // Notes that probing the cell learned nothing, its trials solving `lines` (repeats
    // allowed) and scoring `score`; the lines' stamps are read now.
    void store(const SearchBoard& board, std::int32_t cell, const std::vector<std::int32_t>& lines,
               ProbeScore score);

    // True when the cell's last stored probe read only lines still as they are now: its
    // trials would run exactly as then and learn nothing. Its score then.
    bool unchanged(const SearchBoard& board, std::int32_t cell, ProbeScore& score) const;

  private:
    struct LineStamp {
        std::int32_t line;
        std::uint64_t stamp;
    };
    struct Entry {
        std::vector<LineStamp> lines;  // empty: nothing stored
        ProbeScore score;
    };

    // Per cell, 1 + its entry's place in entries_, 0 for none: four bytes a cell, so that a
    // board of millions of cells is quick to set up, and entries only for the cells probed.
    std::vector<std::uint32_t> entryOf_;
    std::vector<Entry> entries_;
};
