// How a cell of the line relates to an island's colour.
#pragma once

#include <cstdint>

#include "puzzle/board_model.h"

// A Filled cell of the island's colour: it may belong to the island.
inline bool isIslandColour(const Cell& cell, std::int32_t color) {
    return cell.state == CellState::Filled && cell.color == color;
}

// A Filled cell of another colour: the island cannot cover it.
inline bool isForeign(const Cell& cell, std::int32_t color) {
    return cell.state == CellState::Filled && cell.color != color;
}
