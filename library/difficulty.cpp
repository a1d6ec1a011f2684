// Grading a puzzle by the complete solver's counts.
#include "library/difficulty.h"

#include "solver/complete/complete_puzzle.h"

std::int32_t starsOfStats(const SearchStats& stats, std::int32_t cells) {
    (void)cells;
    if (stats.guesses > 0) {
        return stats.guesses > 20 ? 5 : 4;
    }
    if (stats.probes > 0) {
        return 3;
    }
    return stats.lineSolves > 200 ? 2 : 1;
}

Difficulty gradePuzzle(const PuzzleClues& clues, const std::atomic<bool>* stop) {
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOf(clues), clues.width, clues.height, clues.colorMode);
    CompleteOptions options;
    options.stop = stop;
    const CompleteAnswer answer = solveComplete(puzzle, {}, options);
    Difficulty difficulty;
    difficulty.verdict = answer.verdict;
    difficulty.stats = answer.stats;
    difficulty.stars = starsOfStats(answer.stats, clues.width * clues.height);
    return difficulty;
}
