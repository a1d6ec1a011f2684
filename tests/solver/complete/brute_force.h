// Brute force for tiny puzzles, independent of the complete solver: every placement of a
// line's runs, and every board made of row placements that the columns accept.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "puzzle/board_model.h"
#include "solver/complete/complete_puzzle.h"

// A line's cells as values: -1 blank, else the colour.
using LineFilling = std::vector<std::int32_t>;

// Every filling of a line of `length` cells that places `runs` in order, same-coloured
// neighbours at least one blank apart.
std::vector<LineFilling> allPlacements(const RunLine& runs, std::int32_t length);

// The puzzle's answers that keep the givens (empty: none), at most `limit` of them, each as a
// board of Filled (with colour) and Empty cells.
std::vector<CellGrid> bruteForceAnswers(const CompletePuzzle& puzzle, const CellGrid& givens,
                                        std::size_t limit);

// The runs as a clue table whose every clue has bounds 0, for the checks of clues.
ClueTable clueTableOfRuns(const CompletePuzzle& puzzle);
