// The Solve action's speed on generated 10 x 10 puzzles and on large random pictures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "puzzle/tick_count.h"
#include "solver/solve_board.h"

namespace {

// A puzzle as the reader leaves it: blank board, fresh islands.
struct Puzzle {
    std::int32_t width;
    std::int32_t height;
    bool colorMode;
    ClueTable clues;
};

// The clues of the board's picture, written and read back through a puzzle file as the game
// does, so that the islands are exactly what the reader makes.
Puzzle readBackBoard() {
    const std::string name =
        (std::filesystem::temp_directory_path() /
         (gameState.colorMode ? "grilo_solver_bench.cpzl" : "grilo_solver_bench.pzl"))
            .string();
    writePuzzleFile(name);
    installPuzzleClues(readAnyPuzzle(name));
    std::filesystem::remove(name);
    return {gameState.width, gameState.height, gameState.colorMode, gameState.clueTable};
}

std::vector<Puzzle> generatedPuzzles(bool colorMode) {
    std::vector<Puzzle> puzzles;
    for (std::uint32_t seed = 1; seed <= 64; ++seed) {
        setTickSource([seed] { return seed; });
        gameState.colorMode = colorMode;
        paintRandomPicture();
        puzzles.push_back(readBackBoard());
    }
    setTickSource({});
    return puzzles;
}

// Pictures with every cell filled at random, half of them on average.
std::vector<Puzzle> randomPictures(std::int32_t side, int count) {
    std::mt19937 random(static_cast<std::uint32_t>(side));
    std::vector<Puzzle> puzzles;
    for (int i = 0; i < count; ++i) {
        gameState.colorMode = false;
        gameState.width = side;
        gameState.height = side;
        gameState.board = CellGrid(static_cast<std::size_t>(side * side));
        for (Cell& cell : gameState.board) {
            cell.state = random() % 2 == 0 ? CellState::Filled : CellState::Empty;
        }
        puzzles.push_back(readBackBoard());
    }
    return puzzles;
}

// Puts the puzzle on a blank board, as reading its file would.
void loadPuzzle(const Puzzle& puzzle) {
    gameState.width = puzzle.width;
    gameState.height = puzzle.height;
    gameState.colorMode = puzzle.colorMode;
    gameState.board.assign(static_cast<std::size_t>(puzzle.width * puzzle.height), Cell{});
    gameState.clueTable = puzzle.clues;
}

// Each iteration loads the next puzzle of the set (a copy of its clues and a blank board) and
// runs the Solve action on it.
void solvePuzzles(benchmark::State& state, const std::vector<Puzzle>& puzzles) {
    std::size_t next = 0;
    std::int64_t cells = 0;
    std::int64_t solved = 0;
    for (auto _ : state) {
        const Puzzle& puzzle = puzzles[next];
        next = (next + 1) % puzzles.size();
        loadPuzzle(puzzle);
        solveBoard();
        cells += static_cast<std::int64_t>(puzzle.width) * puzzle.height;
        solved += boardSolved() ? 1 : 0;
    }
    state.counters["cells/s"] =
        benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
    state.counters["solved"] =
        static_cast<double>(solved) / static_cast<double>(state.iterations());
}

void Generated10x10BlackAndWhite(benchmark::State& state) {
    static const std::vector<Puzzle> puzzles = generatedPuzzles(false);
    solvePuzzles(state, puzzles);
}

void Generated10x10Colour(benchmark::State& state) {
    static const std::vector<Puzzle> puzzles = generatedPuzzles(true);
    solvePuzzles(state, puzzles);
}

void RandomPicture(benchmark::State& state) {
    const std::int32_t side = static_cast<std::int32_t>(state.range(0));
    const std::vector<Puzzle> puzzles = randomPictures(side, side >= 300 ? 4 : 16);
    solvePuzzles(state, puzzles);
}

}  // namespace

BENCHMARK(Generated10x10BlackAndWhite)->Unit(benchmark::kMicrosecond);
BENCHMARK(Generated10x10Colour)->Unit(benchmark::kMicrosecond);
BENCHMARK(RandomPicture)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
