// Frame times of the two screens, drawn offscreen: a generated 10 x 10 board, 50 x 50 and
// 2048 x 2048 boards with their clues, a drag over the 2048 x 2048 one, and the menu.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pattern_puzzle.h"

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/palette.h"
#include "screens/board_edits.h"
#include "screens/menu.h"
#include "shell/draw/board_draw.h"
#include "shell/draw/menu_draw.h"
#include "shell/render/background.h"
#include "shell/render/gl.h"
#include "shell/render/gl_setup.h"
#include "tests/render/offscreen_context.h"

namespace {

// The game's start-up, as far as drawing needs it.
void setUpGame() {
    initGL(viewWidth, viewHeight);
    resizeGL(viewWidth, viewHeight);
    gameState = GameState{};
    setupDefaultBoard();
    buildMenu();
    buildPalette();
    generatePuzzle();
}

// One frame as the game draws it, finished so that its cost is all counted.
template <typename DrawScreen>
void drawFrame(DrawScreen drawScreen) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, gameState.cameraDepth);
    drawBackground();
    drawScreen();
    glFinish();
}

void boardFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    for (auto _ : state) {
        drawFrame(drawBoard);
    }
}

// A square board of the pattern puzzle with `state.range(0)` cells a side.
void patternBoardFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    const int side = static_cast<int>(state.range(0));
    loadPatternPuzzle(side, ("bench" + std::to_string(side) + ".pzl").c_str());
    for (auto _ : state) {
        drawFrame(drawBoard);
    }
}

// A frame of a left drag over the 2048 x 2048 board: the rectangle grows by a cell each frame,
// so every frame selects anew (over all cells) and sends the changed part of the cell picture.
void dragFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    loadPatternPuzzle(2048, "bench2048.pzl");
    int corner = 100;
    for (auto _ : state) {
        selectRectangle(CellRectangle{BoardCell{100, 100}, BoardCell{corner, corner}});
        ++corner;
        drawFrame(drawBoard);
    }
}

void menuFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    gameState.mode = AppMode::Menu;
    gameState.hoverItemId = static_cast<int>(MenuItemId::Back);
    for (auto _ : state) {
        drawFrame([] {
            glLoadIdentity();
            drawMenu();
        });
    }
}

// The frame without a screen: what every frame costs before the screen is drawn.
void backgroundFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    for (auto _ : state) {
        drawFrame([] {});
    }
}

}  // namespace

BENCHMARK(backgroundFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(boardFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(patternBoardFrame)->Arg(50)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(patternBoardFrame)->Arg(2048)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrame)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(menuFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
