// What saved progress costs the game: the session's take of a changed board each frame, and
// writing and reading a whole save, for boards of 10 to 2048 cells a side.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pattern_puzzle.h"
#include "library/progress_store.h"
#include "library/puzzle_key.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/session/puzzle_session.h"
#include "tests/temporary_user_folders.h"

namespace {

// The saves go to a folder of their own, never the real home's.
const TemporaryUserFolders benchUserFolders;

// A side x side puzzle on the board, its session begun, every cell filled or blank.
void setUpSession(int side) {
    gameState = GameState{};
    setupDefaultBoard();
    loadPatternPuzzle(side, "saves_bench.pzl");
    for (std::size_t i = 0; i < gameState.board.size(); ++i) {
        gameState.board[i].state = i % 3 == 0 ? CellState::Filled : CellState::Empty;
    }
    keepPuzzleSaves(true);
    beginPuzzleSession("");
}

// The save of the board as it is: the game's clues and marks.
PuzzleSave saveOfGame() {
    PuzzleSave save;
    save.clues = cluesOfGame();
    save.board = GridText{gameState.width, gameState.height, gameState.board};
    return save;
}

// A frame after a change of the board, before the pause has passed: the session copies it.
void BM_SessionTakesAChangedBoard(benchmark::State& state) {
    setUpSession(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ++gameState.cellChanges;
        benchmark::DoNotOptimize(tickPuzzleSession(0));
    }
    keepPuzzleSaves(false);
}
BENCHMARK(BM_SessionTakesAChangedBoard)->Arg(10)->Arg(50)->Arg(400)->Arg(2048);

// The save written whole once the pause has passed: its text, the temporary file, the rename.
void BM_SaveIsWritten(benchmark::State& state) {
    setUpSession(static_cast<int>(state.range(0)));
    const PuzzleSave save = saveOfGame();
    const std::string key = puzzleKeyOf(save.clues);
    std::string problem;
    for (auto _ : state) {
        benchmark::DoNotOptimize(storePuzzleSave(key, save, problem));
    }
    keepPuzzleSaves(false);
}
BENCHMARK(BM_SaveIsWritten)->Arg(10)->Arg(50)->Arg(400)->Arg(2048)->Unit(benchmark::kMillisecond);

// The save read and checked when its puzzle opens.
void BM_SaveIsRead(benchmark::State& state) {
    setUpSession(static_cast<int>(state.range(0)));
    const PuzzleSave save = saveOfGame();
    const std::string key = puzzleKeyOf(save.clues);
    std::string problem;
    storePuzzleSave(key, save, problem);
    for (auto _ : state) {
        PuzzleSave read;
        benchmark::DoNotOptimize(loadPuzzleSave(key, read, problem));
    }
    keepPuzzleSaves(false);
}
BENCHMARK(BM_SaveIsRead)->Arg(10)->Arg(50)->Arg(400)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
