// Start-up and per-frame cost of the shell's drawing, offscreen: the font's glyph lists, and a
// frame of the background with 60 two-digit clue numbers.
#include <benchmark/benchmark.h>

#include "shell/render/background.h"
#include "shell/render/font.h"
#include "shell/render/gl.h"
#include "shell/render/gl_setup.h"
#include "shell/render/text.h"
#include "tests/render/offscreen_context.h"
#include "tests/shell/recording_platform.h"

namespace {

void BM_BuildAllGlyphLists(benchmark::State& state) {
    RecordingPlatform platform;
    OffscreenContext context;
    if (!context.ready()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    for (auto _ : state) {
        createFont();
        glFinish();
        state.PauseTiming();
        glDeleteLists(fontListBase, 512);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAllGlyphLists)->Unit(benchmark::kMillisecond);

// One board-like frame: background, then a 6 x 10 block of numbers at the board plane.
void BM_BackgroundAnd60Numbers(benchmark::State& state) {
    RecordingPlatform platform;
    OffscreenContext context;
    if (!context.ready()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    initGL(viewWidth, viewHeight);
    resizeGL(viewWidth, viewHeight);
    textAlign = TextAlign::Center;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -30);
        drawBackground();
        glColor3f(0, 0, 1);
        for (int n = 0; n < 60; ++n) {
            glPushMatrix();
            glTranslatef(-10.0f + n % 6, 8.0f - n / 6, 0.01f);
            drawText("%d", 10 + n);
            glPopMatrix();
        }
        glFinish();
    }
}
BENCHMARK(BM_BackgroundAnd60Numbers)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
