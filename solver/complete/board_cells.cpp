// Cells to values and back, as the complete solver's entry points need them.
#include "solver/complete/board_cells.h"

#include <cassert>

namespace {

// Given cells put on the board between two looks at the deadline.
constexpr std::int32_t givensBetweenLooks = 1 << 16;

}  // namespace

// Black-and-white puzzles ignore the stored colour, so every Filled cell there becomes colour 0,
// value 2.
ValueMask valueOfCell(const Cell& cell, bool colorMode) {
    if (cell.state == CellState::Empty) {
        return blankValue;
    }
    if (cell.state != CellState::Filled) {
        return 0;
    }
    const std::int32_t color = colorMode ? cell.color : 0;
    // The range check comes before colorValue's shift, which is undefined for a negative count.
    return color >= 0 && color < paletteColors ? colorValue(color) : 0;
}

bool putGivens(SearchBoard& board, const CellGrid& givens, bool colorMode,
               const Deadline& deadline) {
    for (std::int32_t cell = 0; cell < static_cast<std::int32_t>(givens.size()); ++cell) {
        // Looks at cell 0 too, before any given is put; overdue() spends none of the deadline's
        // budget of looks, which passed() would.
        if (cell % givensBetweenLooks == 0 && deadline.overdue()) {
            return false;
        }
        const Cell& given = givens[static_cast<std::size_t>(cell)];
        // Skipped here because valueOfCell gives 0 for Unknown, the same as for a colour outside
        // the palette.
        if (given.state == CellState::Unknown) {
            continue;
        }
        if (!board.restrict(cell, valueOfCell(given, colorMode))) {
            return false;
        }
    }
    return true;
}

Cell cellOfValue(ValueMask value) {
    assert(isSettled(value));
    Cell cell{CellState::Empty, 0, 0};
    if (value != blankValue) {
        cell.state = CellState::Filled;
        // Counts the shifts down to bit 0: colour 3 is value 16, so bit goes 8, 4, 2 and color
        // ends at 3.
        for (ValueMask bit = value >> 1; bit > 1; bit >>= 1) {
            ++cell.color;
        }
    }
    return cell;
}

CellGrid cellsOf(const std::vector<ValueMask>& values) {
    CellGrid cells(values.size(), Cell{CellState::Unknown, 0, 0});
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Keeps cellOfValue's precondition: 0 or several values left stay Unknown.
        if (isSettled(values[i])) {
            cells[i] = cellOfValue(values[i]);
        }
    }
    return cells;
}

bool givensFit(const CompletePuzzle& puzzle, const CellGrid& givens) {
    // The cast makes the product a size_t one, not a 32-bit signed one that could overflow.
    return givens.empty() ||
           givens.size() == static_cast<std::size_t>(puzzle.width) * puzzle.height;
}
