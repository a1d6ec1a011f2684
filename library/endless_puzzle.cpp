// Making endless puzzles: random pictures, kept when they have one answer of the wanted grade.
#include "library/endless_puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "library/difficulty.h"
#include "puzzle/generator.h"
#include "puzzle/picture_clues.h"

namespace {

// A sparse picture with many answers can keep the solver for a minute (30 x 30 at half a draw
// a cell); such a try is given up and counted as too sparse.
constexpr double maxSecondsPerTry = 2.0;

// Scatter draws per cell of the first try: generate's own, which fills about 63 % of the cells.
constexpr double firstDrawsPerCell = 1.0;
// The sparsest and densest scatter tried: sparser pictures are harder, but below about 0.6
// draws a cell (45 % filled) they seldom have one answer, and from 20 x 20 up never did in our
// runs; denser ones are all line logic.
constexpr double fewestDrawsPerCell = 0.6;
constexpr double mostDrawsPerCell = 2.0;
// How much each try moves the scatter towards the wanted grade.
constexpr double drawsStep = 1.12;

PuzzleClues cluesOfRandomPicture(std::int32_t size, std::uint32_t seed, double drawsPerCell) {
    const std::int32_t draws = static_cast<std::int32_t>(drawsPerCell * size * size);
    const RandomPicture picture = randomPicture(size, size, false, seed, draws);
    return cluesOfPicture(size, size, pictureIndices(picture.cells, false), false);
}

}  // namespace

PuzzleClues makeEndlessPuzzle(std::int32_t size, std::int32_t stars, std::uint32_t seed,
                              const std::atomic<bool>& stop, std::atomic<std::int32_t>& tries) {
    size = std::clamp(size, minEndlessSize, maxEndlessSize);
    stars = std::clamp(stars, 1, 5);
    double drawsPerCell = firstDrawsPerCell;
    PuzzleClues nearest;
    std::int32_t nearestMiss = 5;
    for (std::int32_t k = 0; !stop.load(); ++k) {
        PuzzleClues clues =
            cluesOfRandomPicture(size, seed + static_cast<std::uint32_t>(k), drawsPerCell);
        CompleteOptions options;
        options.maxSeconds = maxSecondsPerTry;
        options.stop = &stop;
        const Difficulty difficulty = gradePuzzle(clues, options);
        ++tries;
        if (difficulty.verdict == Verdict::Unique) {
            const std::int32_t miss = std::abs(difficulty.stars - stars);
            if (miss < nearestMiss) {
                nearestMiss = miss;
                nearest = std::move(clues);
            }
            if (miss == 0) {
                return nearest;
            }
        }
        if (k + 1 >= maxEndlessTries && nearest.width > 0) {
            return nearest;
        }
        // Several answers (or a solve given up) come of too sparse a picture, as harder grades do.
        const bool denser = difficulty.verdict != Verdict::Unique || difficulty.stars > stars;
        drawsPerCell = std::clamp(denser ? drawsPerCell * drawsStep : drawsPerCell / drawsStep,
                                  fewestDrawsPerCell, mostDrawsPerCell);
    }
    return PuzzleClues{};
}
