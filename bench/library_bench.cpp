// What the library page costs the game: reading the shipped shelf as the page shows, and laying
// it out, which every pointer move and frame does.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "screens/pages/library_page.h"
#include "tests/temporary_user_folders.h"

namespace {

// No saves of the real home are read.
const TemporaryUserFolders benchUserFolders;

// The shipped puzzles, as the build puts them beside the game.
void useBuildFolder() {
    std::filesystem::current_path(GRILO_BUILD_FOLDER);
    gameState = GameState{};
    setupDefaultBoard();
}

// The index, every picture, its key and its progress, read afresh.
void BM_ShowLibraryPage(benchmark::State& state) {
    useBuildFolder();
    for (auto _ : state) {
        showLibraryPage();
        benchmark::DoNotOptimize(libraryPage().shelf.data());
    }
    state.counters["puzzles"] = static_cast<double>(libraryPage().shelf.size());
}
BENCHMARK(BM_ShowLibraryPage)->Unit(benchmark::kMillisecond);

void BM_LibraryLayout(benchmark::State& state) {
    useBuildFolder();
    showLibraryPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(libraryLayout());
    }
}
BENCHMARK(BM_LibraryLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
