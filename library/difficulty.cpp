// Grading a puzzle by the complete solver's counts.
#include "library/difficulty.h"

#include "solver/complete/complete_puzzle.h"

namespace {

// Line solves a line up to which line logic alone is 1 star. Our hand-drawn pictures take 1.7
// to 1.9 (each line solved about twice: once, then once more after its crossings moved), and
// the generator's dense 10 x 10 pictures 1.5 to 2.6; sparser or larger random pictures, where
// settled cells trickle through many passes, take 3 to 6.5.
constexpr double oneStarLineSolvesPerLine = 3.0;

// Probes a line up to which a puzzle that needs probing is 3 stars. Random pictures that need
// it took from 1 probe (one cell tried settles the rest) to 5 a line (10 x 10 to 15 x 15):
// about half of them one or two probes in all, the rest tens of them.
constexpr double threeStarProbesPerLine = 0.5;

}  // namespace

std::int32_t starsOfStats(const SearchStats& stats, std::int32_t lines) {
    // A guess means line logic and probing together got stuck: the hardest grade. Unique
    // puzzles that need one are rare (none among a few thousand random ones up to 15 x 15).
    if (stats.guesses > 0) {
        return 5;
    }
    if (stats.probes > 0) {
        return static_cast<double>(stats.probes) > threeStarProbesPerLine * lines ? 4 : 3;
    }
    return static_cast<double>(stats.lineSolves) > oneStarLineSolvesPerLine * lines ? 2 : 1;
}

Difficulty gradePuzzle(const PuzzleClues& clues, const CompleteOptions& options) {
    const CompletePuzzle puzzle =
        completePuzzleFromClues(clueTableOf(clues), clues.width, clues.height, clues.colorMode);
    const CompleteAnswer answer = solveComplete(puzzle, {}, options);
    Difficulty difficulty;
    difficulty.verdict = answer.verdict;
    difficulty.stats = answer.stats;
    difficulty.stars = starsOfStats(answer.stats, clues.width + clues.height);
    return difficulty;
}
