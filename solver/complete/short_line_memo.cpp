// A fixed number of slots per line, picked by a hash of the two words; a hit compares both.
#include "solver/complete/short_line_memo.h"

#include <cassert>

namespace {

// Results kept per line: a power of two, so the hash picks a slot with a shift. Measured in
// instructions on the signature sets: 32 slots -12 %, 64 -16 %, 128 -20 %, 256 -23 %; on
// boards line logic nearly solves, each doubling adds about 0.5 %.
constexpr std::int32_t slotBits = 7;

}  // namespace

void ShortLineMemo::start(std::int32_t lines) {
    slots_.assign(static_cast<std::size_t>(lines > 0 ? lines : 0) << slotBits, Slot());
}

std::size_t ShortLineMemo::slotOf(std::int32_t line, ShortLine cells) const {
    assert(line >= 0 && (static_cast<std::size_t>(line) << slotBits) < slots_.size());
    const std::uint64_t mixed =
        (cells.blank * 0x9e3779b97f4a7c15u) ^ (cells.filled * 0xc2b2ae3d27d4eb4fu);
    const auto slot = static_cast<std::size_t>((mixed ^ (mixed >> 31)) >> (64 - slotBits));
    return (static_cast<std::size_t>(line) << slotBits) + slot;
}

bool ShortLineMemo::recall(std::int32_t line, ShortLine cells, ShortLine& result,
                           bool& solved) const {
    const Slot& slot = slots_[slotOf(line, cells)];
    if (slot.cells.blank != cells.blank || slot.cells.filled != cells.filled ||
        (cells.blank | cells.filled) == 0) {
        return false;
    }
    result = slot.result;
    solved = slot.solved;
    return true;
}

void ShortLineMemo::store(std::int32_t line, ShortLine cells, ShortLine result, bool solved) {
    Slot& slot = slots_[slotOf(line, cells)];
    slot.cells = cells;
    slot.result = result;
    slot.solved = solved;
}
