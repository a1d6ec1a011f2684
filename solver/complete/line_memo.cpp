// A few slots per line, picked by a hash of the cells; a hit compares the whole input.
#include "solver/complete/line_memo.h"

#include <algorithm>
#include <cassert>

namespace {

// Results kept at most per line, and the memory all of them may take.
constexpr std::int32_t mostSlots = 32;
constexpr std::size_t memoBytes = std::size_t{64} << 20;

// Four lanes of cells a quarter apart, so that each multiplication need not wait for the one
// before: with one chain the hash took most of a lookup, and a twelfth of the search on
// 300 x 300 boards.
std::uint64_t hashOf(const ValueMask* cells, std::int32_t n) {
    constexpr std::uint64_t prime = 0x100000001b3u;
    std::uint64_t lanes[4] = {0xcbf29ce484222325u, 0x84222325cbf29ce4u, 0x9e3779b97f4a7c15u,
                              0xc2b2ae3d27d4eb4fu};
    std::int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        for (std::int32_t lane = 0; lane < 4; ++lane) {
            lanes[lane] = (lanes[lane] ^ cells[i + lane]) * prime;
        }
    }
    for (; i < n; ++i) {
        lanes[0] = (lanes[0] ^ cells[i]) * prime;
    }
    std::uint64_t hash = lanes[0];
    for (std::int32_t lane = 1; lane < 4; ++lane) {
        hash = (hash ^ lanes[lane]) * prime;
    }
    return hash ^ (hash >> 29);
}

}  // namespace

LineMemo::LineMemo(std::int32_t lines, std::int32_t maxLength)
    : maxLength_(static_cast<std::size_t>(std::max(maxLength, 0))) {
    const std::size_t perSlot = 2 * maxLength_ * sizeof(ValueMask) + sizeof(Slot);
    const std::size_t perLine = std::max<std::size_t>(perSlot * std::max(lines, 1), 1);
    slots_ = lines > 0
                 ? static_cast<std::int32_t>(std::min<std::size_t>(mostSlots, memoBytes / perLine))
                 : 0;
    const std::size_t total = static_cast<std::size_t>(slots_) * std::max(lines, 0);
    slotInfo_.resize(total);
    cells_.reset(new ValueMask[total * 2 * maxLength_]);
    pending_.resize(static_cast<std::size_t>(std::max(lines, 0)), 0);
}

bool LineMemo::recall(std::int32_t line, ValueMask* cells, std::int32_t n, bool& solved) {
    assert(enabled() && line >= 0 && static_cast<std::size_t>(line) < pending_.size());
    assert(n >= 0 && static_cast<std::size_t>(n) <= maxLength_);
    const std::uint64_t hash = hashOf(cells, n);
    const std::size_t slot = static_cast<std::size_t>(line) * static_cast<std::size_t>(slots_) +
                             static_cast<std::size_t>(hash % static_cast<std::uint64_t>(slots_));
    Slot& info = slotInfo_[slot];
    ValueMask* const input = inputOf(slot);
    const auto length = static_cast<std::size_t>(n);
    if (info.used && info.hash == hash && std::equal(cells, cells + length, input)) {
        solved = info.solved;
        if (solved) {
            std::copy_n(input + maxLength_, length, cells);
        }
        return true;
    }
    info.used = false;  // until store() fills it
    info.hash = hash;
    std::copy_n(cells, length, input);
    pending_[static_cast<std::size_t>(line)] = slot;
    return false;
}

void LineMemo::store(std::int32_t line, const ValueMask* cells, std::int32_t n, bool solved) {
    assert(enabled() && line >= 0 && static_cast<std::size_t>(line) < pending_.size());
    assert(n >= 0 && static_cast<std::size_t>(n) <= maxLength_);
    const std::size_t slot = pending_[static_cast<std::size_t>(line)];
    Slot& info = slotInfo_[slot];
    // Only the slot a miss of this very line took, and only once.
    assert(!info.used && slot / static_cast<std::size_t>(slots_) == static_cast<std::size_t>(line));
    info.used = true;
    info.solved = solved;
    if (solved) {
        std::copy_n(cells, static_cast<std::size_t>(n), inputOf(slot) + maxLength_);
    }
}
