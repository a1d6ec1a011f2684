// Frame times of the two screens, drawn offscreen: a generated 10 x 10 board, 50 x 50 and
// 2048 x 2048 boards with their clues, drags over boards of 10 to 2048 cells a side, frames
// that draw every clue number anew, and the menu.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/pattern_puzzle.h"

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/palette.h"
#include "screens/board/board_edits.h"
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

// A frame of a left drag over a board of state.range(0) cells a side (10: the generated
// puzzle): the rectangle grows by a cell each frame, so every frame selects anew (over all
// cells); on the 2048 x 2048 board each sends the changed part of the cell picture.
void dragFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    const int side = static_cast<int>(state.range(0));
    if (side != 10) {
        loadPatternPuzzle(side, ("bench" + std::to_string(side) + ".pzl").c_str());
    }
    const int from = side / 10;
    int corner = from;
    for (auto _ : state) {
        selectRectangle(CellRectangle{BoardCell{from, from}, BoardCell{corner, corner}});
        corner = corner + 1 < side ? corner + 1 : from;
        drawFrame(drawBoard);
    }
}

// A frame of the 80 x 80 board zoomed to slots of 0.7 units (17 pixels), its top-left corner
// at the window's, that draws every clue number on screen anew, as a frame that moves the view
// must: a clue changes every frame, so the clue picture is made again.
// Measured with llvmpipe on one thread (LP_NUM_THREADS=0), on a busy machine: 75 ms with solid
// glyphs for all 2,500 numbers, 73 ms for those in view only, 68 ms with flat glyphs for those,
// 41 ms with no numbers at all; the draw calls per number, not their triangles, cost the most.
// Drag frames, by the same measure on all threads: 4.0 ms (10 x 10), 9.9 ms (50 x 50) and
// 17.4 ms (80 x 80), the clue picture kept throughout.
void clueRedrawFrame(benchmark::State& state) {
    OffscreenContext context;
    setUpGame();
    loadPatternPuzzle(80, "bench80.pzl");
    BoardLayout& l = gameState.layout;
    l.cellSize = 0.7f;
    l.areaGap = fullAreaGap * l.cellSize;
    l.boardLeft = -16.0f;
    l.boardTop = 10.0f;
    l.gridLeft = l.boardLeft + l.rowClueSlots * l.cellSize + l.areaGap;
    l.gridTop = l.boardTop - l.columnClueSlots * l.cellSize - l.areaGap;
    std::int32_t& changing = gameState.clueTable.front().front().length;
    for (auto _ : state) {
        changing = changing == 2 ? 3 : 2;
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
BENCHMARK(dragFrame)->Arg(10)->Arg(50)->Arg(80)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(dragFrame)->Arg(2048)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(clueRedrawFrame)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(menuFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
