// Making endless puzzles: random pictures, mended until they have one answer, kept when their
// grade is the one wanted.
#include "library/endless_puzzle.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "library/difficulty.h"
#include "library/one_answer_repair.h"
#include "puzzle/generator.h"
#include "puzzle/picture_clues.h"
#include "puzzle/random_draws.h"
#include "solver/complete/complete_solver.h"

namespace {

// The time one try may take, its mends' solves together: a sparse picture with many answers
// can keep the solver for a minute (30 x 30 at half a draw a cell). A try that runs out is
// counted as too sparse.
constexpr double maxSecondsPerTry = 3.0;

// Scatter draws per cell of the first try: generate's own, which fills about 63 % of the cells.
constexpr double firstDrawsPerCell = 1.0;
// The sparsest and densest scatter tried. Mended, 20 x 20 pictures graded mostly 5 stars at
// half a draw a cell, 2 to 4 stars at 0.7; generate's own density gives 1 or 2 stars up to
// 20 x 20 and 4 stars from 30 x 30 up. Below 0.45 even 30 x 30 pictures ran out of time.
constexpr double fewestDrawsPerCell = 0.45;
constexpr double mostDrawsPerCell = 3.0;
// How much each try moves the scatter towards the wanted grade.
constexpr double drawsStep = 1.15;

// What one try came to: a puzzle with one answer and its grade, or none (width 0).
struct TryResult {
    PuzzleClues clues;
    std::int32_t stars = 0;
};

// One try: the picture generate paints for the seed, at the density, mended to one answer
// (repairToOneAnswer), the cells changed drawn with the seed; at most 4 changes a line.
TryResult mendedTry(std::int32_t size, std::uint32_t seed, double drawsPerCell,
                    const std::atomic<bool>& stop) {
    const std::int32_t draws = static_cast<std::int32_t>(drawsPerCell * size * size);
    RandomDraws flips = seedDraws(seed);
    RepairRules rules;
    rules.maxChanges = 4 * size;
    rules.maxSeconds = maxSecondsPerTry;
    rules.stop = &stop;
    rules.choose = [&flips](std::size_t count) {
        return static_cast<std::size_t>(
            scaleDrawToIndex(nextDraw(flips), static_cast<std::int32_t>(count)));
    };
    RepairOutcome repaired = repairToOneAnswer(randomPicture(size, size, false, seed, draws).cells,
                                               size, size, false, rules);
    if (repaired.verdict != Verdict::Unique) {
        return {};
    }
    return {std::move(repaired.clues), starsOfStats(repaired.stats, 2 * size)};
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
        TryResult result =
            mendedTry(size, seed + static_cast<std::uint32_t>(k), drawsPerCell, stop);
        ++tries;
        if (result.clues.width > 0) {
            const std::int32_t miss = std::abs(result.stars - stars);
            if (miss < nearestMiss) {
                nearestMiss = miss;
                nearest = std::move(result.clues);
            }
            if (miss == 0) {
                return nearest;
            }
        }
        if (k + 1 >= maxEndlessTries && nearest.width > 0) {
            return nearest;
        }
        // A try that found nothing in time was too sparse, as one graded too hard was.
        const bool denser = result.clues.width == 0 || result.stars > stars;
        drawsPerCell = std::clamp(denser ? drawsPerCell * drawsStep : drawsPerCell / drawsStep,
                                  fewestDrawsPerCell, mostDrawsPerCell);
    }
    return PuzzleClues{};
}
