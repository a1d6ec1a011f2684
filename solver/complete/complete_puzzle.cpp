// Turning the game's clue table into the complete solver's runs.
#include "solver/complete/complete_puzzle.h"

#include "solver/complete/cell_values.h"

// One pass copies the clues into runs; a clue that cannot be painted is left out and only raises
// the flag that CompleteSearch and answersAgreeOn test before building a board.
CompletePuzzle completePuzzleFromClues(const ClueTable& clues, std::int32_t width,
                                       std::int32_t height, bool colorMode) {
    CompletePuzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.colorMode = colorMode;
    puzzle.lines.resize(static_cast<std::size_t>(width) + static_cast<std::size_t>(height));
    for (std::size_t line = 0; line < puzzle.lines.size() && line < clues.size(); ++line) {
        for (const Clue& clue : clues[line]) {
            const std::int32_t color = colorMode ? clue.color : 0;
            // Skipped before the range check, so a placeholder's colour can never make the puzzle
            // unpaintable.
            if (clue.length == 0) {
                continue;
            }
            if (clue.length < 0 || color < 0 || color >= paletteColors) {
                puzzle.unpaintable = true;
            } else {
                puzzle.lines[line].push_back({clue.length, color});
            }
        }
    }
    return puzzle;
}
