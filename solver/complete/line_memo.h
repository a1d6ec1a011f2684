// Recent results of long line solves, kept by the line's cells: probing solves the same line
// contents again and again, each time under a new stamp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/complete/cell_values.h"

class LineMemo {
  public:
    // Room for a few results of each of `lines` lines of up to `maxLength` cells, when that
    // fits a fixed memory budget; otherwise the memo stays off and remembers nothing.
    LineMemo(std::int32_t lines, std::int32_t maxLength);

    bool enabled() const { return slots_ > 0; }

    // Looks up the line's cells[0..n): on a hit, cells become the stored result and `solved`
    // whether a placement fitted; true then. On a miss the cells are noted for store().
    bool recall(std::int32_t line, ValueMask* cells, std::int32_t n, bool& solved);
    // Keeps the result of the cells the last missing recall() of this line looked up.
    void store(std::int32_t line, const ValueMask* cells, std::int32_t n, bool solved);

  private:
    struct Slot {
        std::uint64_t hash = 0;
        bool used = false;
        bool solved = false;
    };

    ValueMask* inputOf(std::size_t slot) { return cells_.get() + slot * 2 * maxLength_; }

    std::size_t maxLength_;
    std::int32_t slots_ = 0;  // per line
    std::vector<Slot> slotInfo_;
    // Per slot: the input, then the result; left uninitialised, so a board pays only for the
    // pages its lines reach.
    std::unique_ptr<ValueMask[]> cells_;
    std::vector<std::size_t> pending_;  // per line: the slot the last miss took
};
