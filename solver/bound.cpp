// Bound: the islands' initial bounds from their lengths and colours alone.
#include <cstddef>
#include <cstdint>

#include "solver/bound_value.h"
#include "solver/solve_line.h"
#include "solver/work_area.h"

namespace {

// The cells that must separate islands i and i + 1: one when they share a colour.
std::int64_t gapAfter(const std::vector<Clue>& islands, std::size_t i) {
    return islands[i].color == islands[i + 1].color ? 1 : 0;
}

}  // namespace

void Bound() {
    std::vector<Clue>& islands = solverWork.LineIslands;
    const std::size_t count = islands.size();

    std::int64_t before = 0;  // cells the islands so far need, packed from the start
    for (std::size_t k = 0; k < count; ++k) {
        islands[k].leftBound = toBound(before);
        before += islands[k].length;
        if (k + 1 < count) {
            before += gapAfter(islands, k);
        }
    }
    std::int64_t after = 0;  // cells the islands after k need, packed against the end
    for (std::size_t k = count; k-- > 0;) {
        islands[k].rightBound = toBound(solverWork.lineLength - 1 - after);
        after += islands[k].length;
        if (k > 0) {
            after += gapAfter(islands, k - 1);
        }
    }
}
