// The hard families' pictures, drawn cell by cell, and their clues.
#include "bench/hard_families.h"

#include <functional>
#include <random>

#include "puzzle/picture_clues.h"

namespace {

using CellRule = std::function<bool(std::int32_t row, std::int32_t column)>;

// Calls the rule once per cell, row by row from the top left; the random pictures rely on this,
// since each call draws the next number.
CompletePuzzle puzzleOf(std::int32_t side, const CellRule& filled) {
    CellGrid picture(static_cast<std::size_t>(side * side), Cell{CellState::Empty, 0, 0});
    for (std::int32_t row = 0; row < side; ++row) {
        for (std::int32_t column = 0; column < side; ++column) {
            if (filled(row, column)) {
                picture[static_cast<std::size_t>(row * side + column)].state = CellState::Filled;
            }
        }
    }
    return completePuzzleFromClues(clueTableOfPicture(picture, side, side, false), side, side,
                                   false);
}

}  // namespace

std::vector<HardFamily> hardFamilies(std::int32_t largestSide) {
    // The order is fixed: the loops below fill the families by index, and the benchmark picks them
    // by number, 0 to 3.
    std::vector<HardFamily> families = {
        {"diagonal band", {}}, {"diagonal dominoes", {}}, {"2 x 2 choices", {}}, {"sparse", {}}};
    for (std::int32_t side = 10; side <= largestSide; side += 5) {
        families[0].puzzles.push_back(puzzleOf(side, [](std::int32_t row, std::int32_t column) {
            return column - row == 0 || column - row == 1;
        }));
        families[1].puzzles.push_back(puzzleOf(side, [](std::int32_t row, std::int32_t column) {
            // The remainder of a negative number is negative in C++, so it is shifted into 0 to 3:
            // row 3, column 0 gives -3, then 1, and is filled.
            const std::int32_t diagonal = ((column - row) % 4 + 4) % 4;
            return diagonal == 0 || diagonal == 1;
        }));
    }
    // Sides of the form 3k + 2 end on a whole block: 11 is four blocks and three gaps.
    for (std::int32_t side = 11; side <= largestSide; side += 6) {
        families[2].puzzles.push_back(puzzleOf(side, [](std::int32_t row, std::int32_t column) {
            // Either diagonal of a block gives its lines the same clues, so each block doubles the
            // answers.
            return row % 3 != 2 && column % 3 != 2 && row % 3 == column % 3;
        }));
    }
    // One generator serves both loops, so changing an earlier draw changes every later picture.
    std::mt19937 random(2021);
    for (const std::uint32_t percent : {5u, 8u, 10u}) {
        for (const std::int32_t side : {20, 25}) {
            families[3].puzzles.push_back(puzzleOf(
                side, [&](std::int32_t, std::int32_t) { return random() % 100 < percent; }));
        }
    }
    for (const std::uint32_t percent : {5u, 8u, 10u}) {
        for (std::int32_t side = 30; side <= largestSide; side += 5) {
            families[3].puzzles.push_back(puzzleOf(
                side, [&](std::int32_t, std::int32_t) { return random() % 100 < percent; }));
        }
    }
    return families;
}
