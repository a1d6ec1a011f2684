// Refuted guess sets: values of cells that together lead to no answer the search has not found
// already, kept so that neither a sibling nor a restarted run proves it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "solver/complete/cell_values.h"

// The cell holds exactly `value` (one bit).
struct CellLiteral {
    std::int32_t cell;
    ValueMask value;
};

// Nogoods of two or more literals, each watched on two of them that do not hold, so that only
// a cell that settles onto a watched literal costs any work, and undoing costs none.
class NogoodStore {
  public:
    // For a board of `cells` cells; no nogood yet.
    explicit NogoodStore(std::int32_t cells);

    // Keeps a nogood of two or more literals on distinct cells. `literals[0]` and
    // `literals[1]` are watched: on the board they are recorded on, every other literal must
    // hold only if these two were set no earlier (the guessed cell and the deepest guess), so
    // that undoing frees a watched literal first. False, keeping nothing, once the store is
    // full.
    bool add(const std::vector<CellLiteral>& literals);

    // True when some nogood watches the cell. Asked of every cell that settles, so it reads a
    // byte per cell rather than the cell's list.
    bool watches(std::int32_t cell) const { return watched_[static_cast<std::size_t>(cell)] != 0; }

    // The cell has just settled on the board `values`: each nogood watching it moves its
    // watch to another literal that does not hold, or, when all its other literals hold but
    // one, appends that one to `ruledOut` (its value must go). False when every literal of a
    // nogood holds.
    bool settled(std::int32_t cell, const std::vector<ValueMask>& values,
                 std::vector<CellLiteral>& ruledOut);

  private:
    struct Span {
        std::size_t first;
        std::uint32_t size;
    };

    std::vector<CellLiteral> literals_;
    std::vector<Span> nogoods_;
    void watch(std::int32_t cell, std::uint32_t nogood);
    // The nogoods watching the cell; its list is made at its first watch.
    std::vector<std::uint32_t>& watchers(std::int32_t cell);
    // Per cell, 1 + the place of its list of watchers in lists_ (0 for none), made at the first
    // nogood: on a board of millions of cells a list for each would take long to set up. A
    // deque, so that a list made keeps the others where they are.
    std::vector<std::uint32_t> listOf_;
    std::deque<std::vector<std::uint32_t>> lists_;
    // Per cell, whether any nogood watches it.
    std::vector<std::uint8_t> watched_;
};
