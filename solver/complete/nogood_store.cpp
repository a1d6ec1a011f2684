// Two watched literals per nogood, moved as cells settle, as clause learning keeps its clauses.
#include "solver/complete/nogood_store.h"

#include <cassert>
#include <utility>

namespace {

// The literals all nogoods may hold together, 8 bytes each: a long proof keeps learning
// until then, and stops rather than grow without bound.
constexpr std::size_t mostLiterals = std::size_t{1} << 22;

bool holds(const CellLiteral& literal, const std::vector<ValueMask>& values) {
    return values[static_cast<std::size_t>(literal.cell)] == literal.value;
}

}  // namespace

NogoodStore::NogoodStore(std::int32_t cells) : watched_(static_cast<std::size_t>(cells), 0) {}

std::vector<std::uint32_t>& NogoodStore::watchers(std::int32_t cell) {
    listOf_.resize(watched_.size(), 0);
    std::uint32_t& list = listOf_[static_cast<std::size_t>(cell)];
    if (list == 0) {
        lists_.emplace_back();
        list = static_cast<std::uint32_t>(lists_.size());
    }
    return lists_[list - 1];
}

void NogoodStore::watch(std::int32_t cell, std::uint32_t nogood) {
    watchers(cell).push_back(nogood);
    watched_[static_cast<std::size_t>(cell)] = 1;
}

bool NogoodStore::add(const std::vector<CellLiteral>& literals) {
    assert(literals.size() >= 2 && literals[0].cell != literals[1].cell);
    if (literals_.size() + literals.size() > mostLiterals) {
        return false;
    }
    const auto id = static_cast<std::uint32_t>(nogoods_.size());
    nogoods_.push_back({literals_.size(), static_cast<std::uint32_t>(literals.size())});
    literals_.insert(literals_.end(), literals.begin(), literals.end());
    watch(literals[0].cell, id);
    watch(literals[1].cell, id);
    return true;
}

bool NogoodStore::settled(std::int32_t cell, const std::vector<ValueMask>& values,
                          std::vector<CellLiteral>& ruledOut) {
    std::vector<std::uint32_t>& watching = watchers(cell);
    std::size_t kept = 0;
    bool held = true;
    for (std::size_t i = 0; i < watching.size(); ++i) {
        const std::uint32_t id = watching[i];
        if (!held) {
            watching[kept++] = id;
            continue;
        }
        const Span span = nogoods_[id];
        CellLiteral* const nogood = literals_.data() + span.first;
        // The literal on this cell goes to place 1, the other watched one to place 0.
        if (nogood[0].cell == cell) {
            std::swap(nogood[0], nogood[1]);
        }
        if (!holds(nogood[1], values)) {
            watching[kept++] = id;  // settled on another value: the nogood cannot hold whole
            continue;
        }
        bool moved = false;
        for (std::uint32_t k = 2; k < span.size && !moved; ++k) {
            if (!holds(nogood[k], values)) {
                std::swap(nogood[1], nogood[k]);
                watch(nogood[1].cell, id);
                moved = true;
            }
        }
        if (moved) {
            continue;
        }
        watching[kept++] = id;
        const ValueMask other = values[static_cast<std::size_t>(nogood[0].cell)];
        if ((other & nogood[0].value) == 0) {
            continue;
        }
        if (other == nogood[0].value) {
            held = false;
            continue;
        }
        ruledOut.push_back(nogood[0]);
    }
    watching.resize(kept);
    watched_[static_cast<std::size_t>(cell)] = kept > 0 ? 1 : 0;
    return held;
}
