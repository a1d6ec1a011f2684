// The benchmarks' seeded sets, drawn the same way wherever they are measured.
#include "bench/seeded_sets.h"

#include <random>

#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/picture_clues.h"
#include "puzzle/tick_count.h"

// Builds puzzle sets that come out the same on each run by turning pictures, drawn from a seeded
// generator or painted by the game under a fixed tick count, into clues; the pictures themselves
// are not kept.
std::vector<CompletePuzzle> randomPictures(std::int32_t side, double fill, int count,
                                           std::uint32_t seed) {
    // One generator runs through the whole set, so a larger count keeps the earlier puzzles and
    // adds new ones after them.
    std::mt19937 random(seed);
    std::bernoulli_distribution filled(fill);
    std::vector<CompletePuzzle> puzzles;
    for (int i = 0; i < count; ++i) {
        CellGrid picture(static_cast<std::size_t>(side * side), Cell{CellState::Empty, 0, 0});
        for (Cell& cell : picture) {
            if (filled(random)) {
                cell.state = CellState::Filled;
            }
        }
        puzzles.push_back(completePuzzleFromClues(clueTableOfPicture(picture, side, side, false),
                                                  side, side, false));
    }
    return puzzles;
}

std::uint32_t setSeed(std::int32_t side, double fill) {
    // Side 30 at fill 0.5 gives 30000 + 50 = 30050; fills up to 1 add at most 100, so different
    // sides never share a seed.
    return static_cast<std::uint32_t>(side * 1000 + fill * 100);
}

// Works through the global gameState, whose colour mode and board stay as the last puzzle left
// them.
std::vector<CompletePuzzle> generatedPuzzles(bool colorMode, int count) {
    std::vector<CompletePuzzle> puzzles;
    for (int seed = 1; seed <= count; ++seed) {
        setTickSource([seed] { return static_cast<std::uint32_t>(seed); });
        gameState.colorMode = colorMode;
        paintRandomPicture();
        puzzles.push_back(completePuzzleFromClues(
            clueTableOfPicture(gameState.board, gameState.width, gameState.height, colorMode),
            gameState.width, gameState.height, colorMode));
    }
    // Otherwise the last seed's constant source would stay installed after the return.
    setTickSource({});
    return puzzles;
}
