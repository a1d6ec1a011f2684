// A picture mended until its clues have one answer, one changed cell at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "puzzle/board_model.h"
#include "puzzle/puzzle_clues.h"
#include "solver/complete/complete_solver.h"

// What a repair came to.
struct RepairOutcome {
    CellGrid picture;   // the picture with its changed cells
    PuzzleClues clues;  // the clues of that picture
    // Unique once mended; Several when the changes allowed ran out first; Unknown when the
    // time did (or the stop flag was set).
    Verdict verdict = Verdict::Unknown;
    std::int32_t changed = 0;  // cells changed
    SearchStats stats;         // the last solve's work, which grades the puzzle
};

// The limits of a repair, and which of the cells where two answers differ it changes:
// `choose(count)` gives an index below count into those cells, in reading order.
struct RepairRules {
    std::int32_t maxChanges = 0;
    double maxSeconds = 0;  // the solves together; 0 or less for no limit
    const std::atomic<bool>* stop = nullptr;
    std::function<std::size_t(std::size_t count)> choose;
};

// While the complete solver finds two answers of the picture's clues, one cell where those two
// differ (as `rules.choose` picks) changes to a value of an answer that the picture has not
// there: the picture stays an answer of its new clues, and the other answer is ruled out.
// Filled cells keep their colour index; every other state counts as blank. Safe on a worker
// thread: it touches no game state.
RepairOutcome repairToOneAnswer(CellGrid picture, std::int32_t width, std::int32_t height,
                                bool colorMode, const RepairRules& rules);
