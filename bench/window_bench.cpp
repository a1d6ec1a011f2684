// The real game's start to its first presented frame, its frame rate on the board screen (each
// frame asked for by an expose, as the game draws only on a change): the generated 10 x 10
// puzzle, and 50 x 50 to 2048 x 2048 ones with their clues put on the board at the first frame;
// then the processor time a still board takes in a second of rest, and the frames drawn in it.
// Then the frames of a left drag and of a middle-drag pan, and a click's release to its frame on
// screen, on 10 x 10, 50 x 50 and 80 x 80 boards, fitted (Home) and zoomed in three times.
// Run it on a display (bench/run-window-bench gives it an Xvfb screen with Mesa's software
// renderer); GRILO_BENCH_LAUNCH_NS, the launch time in CLOCK_REALTIME nanoseconds, makes the
// first-frame figure count from the process launch instead of from this benchmark's start.
//
// Measured on a shared 15-core machine, drawing the cells, the grid lines and the clue slots one
// by one against drawing them in batches and keeping the clue picture band by band, as the game
// does, the two builds run by turns; the same build differs by up to two times from run to run,
// so these are ranges over two to eight runs each under a load of 4 to 8. Frames a second, one by
// one -> batched:
//   drag, fitted   10 x 10: 201-496 -> 184-404    zoomed 10 x 10: 221-427 -> 213-347
//                  50 x 50: 131-132 -> 167-187           50 x 50: 349-378 -> 160-226
//                  80 x 80:  70-71  -> 131-163           80 x 80: 156-276 -> 143-368
//   pan, zoomed    10 x 10:  79-135 ->  63-133           50 x 50:  68-74  ->  67-86
//                  80 x 80:  34-43  ->  69-74
// Under a load of 20 the fitted drags went from 94, 38 and 33 to 208, 122 and 98, the pans from
// 25, 18 and 15 to 141, 111 and 64. A click, in ms from the release's handling to its frame
// shown, the mean (and the longest), one by one -> batched: fitted 80 x 80 12.6-13.8 (19.6) ->
// 6.1-9.1 (18.0), 50 x 50 7.0-9.5 (20.1) -> 5.4-6.3 (14.4); every other board within 9 ms on the
// mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>

#include "bench/pattern_puzzle.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"
#include "shell/platform/sdl_platform.h"
#include "shell/win_main.h"
#include "tests/temporary_user_folders.h"

namespace {

using Clock = std::chrono::steady_clock;

double realtimeSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double processCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// What a run puts on the board at its first frame, and how each measured frame is asked for.
enum class BoardChoice { Generated, Opening, Fitted, Zoomed };
enum class FrameCause {
    Expose,  // an expose after each frame, nothing changed
    Drag,    // a left drag whose rectangle's corner moves a cell along the diagonal each frame
    Clicks,  // a press and a release on one cell, each in its own frame, over and over
    Pan,     // a middle drag whose pointer moves a few pixels each frame, to and fro
};
struct Scenario {
    int side = 0;  // the pattern puzzle's side, unused for BoardChoice::Generated
    BoardChoice board = BoardChoice::Generated;
    FrameCause cause = FrameCause::Expose;
};

// A zoomed run's view: the fit view zoomed this much about the grid's middle, so both clue bands
// are frozen over a grid that runs past the window on every side (the zoom stops at cells of
// 3 units, which the 10 x 10 board reaches).
constexpr float benchZoom = 3.0f;

// The pointer's message position over the middle of a cell of the shown grid.
std::intptr_t cellPosition(BoardCell cell) {
    const BoardLayout l = shownLayout();
    const BoardPoint middle{l.gridLeft + (static_cast<float>(cell.column) + 0.5f) * l.cellSize,
                            l.gridTop - (static_cast<float>(cell.row) + 0.5f) * l.cellSize};
    const PixelPoint pixel = planeToPixel(gameState.window, middle, gameState.cameraDepth);
    const auto x = static_cast<std::intptr_t>(pixel.x);
    const auto y = static_cast<std::intptr_t>(pixel.y);
    return x | (y << 16);
}

// The board the scenario names, in its view.
void putBoard(const Scenario& scenario) {
    if (scenario.board == BoardChoice::Generated) {
        return;
    }
    loadPatternPuzzle(scenario.side, "window_bench.pzl");
    if (scenario.board == BoardChoice::Opening) {
        return;
    }
    fitWholeBoard();
    if (scenario.board == BoardChoice::Zoomed) {
        const BoardLayout l = shownLayout();
        zoomAbout(BoardPoint{l.gridLeft + 0.5f * static_cast<float>(gameState.width) * l.cellSize,
                             l.gridTop - 0.5f * static_cast<float>(gameState.height) * l.cellSize},
                  benchZoom);
    }
}

// The SDL backend, timing each presented frame: it asks for a frame after each one (by the
// scenario's cause) until it has counted frames for `measureSeconds` after `warmUpSeconds`, then
// leaves the board still for `restSeconds` and closes the window. Its own messages come before
// the system's.
class TimingPlatform final : public Platform {
  public:
    explicit TimingPlatform(Scenario chosen = {}) : scenario(chosen) {}

    SdlPlatform system;
    double firstFrameRealtime = 0;
    int measuredFrames = 0;
    double measuredSeconds = 0;
    double restCpuSeconds = 0;  // processor time of the whole process while the board was still
    int restFrames = 0;         // frames drawn while the board was still
    int clicks = 0;             // releases measured, each from its handling to its frame shown
    double clickSecondsTotal = 0;
    double clickSecondsLongest = 0;

    void swapBuffers(DeviceContext deviceContext) override {
        system.swapBuffers(deviceContext);
        const Clock::time_point now = Clock::now();
        if (resting) {
            ++restFrames;
            return;
        }
        if (frames++ == 0) {
            firstFrameRealtime = realtimeSeconds();
            putBoard(scenario);
            firstFrame = Clock::now();  // the warm-up starts once the board is there
            askForFrame();
            return;
        }
        if (releaseTaken) {
            releaseTaken = false;
            if (measuring) {
                const double seconds = std::chrono::duration<double>(now - releaseTime).count();
                ++clicks;
                clickSecondsTotal += seconds;
                clickSecondsLongest = std::max(clickSecondsLongest, seconds);
            }
        }
        if (!measuring &&
            std::chrono::duration<double>(now - firstFrame).count() >= warmUpSeconds) {
            // Counted from the first frame after the warm-up, however late it comes.
            measuring = true;
            measureStart = now;
        } else if (measuring) {
            ++measuredFrames;
            measuredSeconds = std::chrono::duration<double>(now - measureStart).count();
            if (measuredSeconds >= measureSeconds) {
                queued.clear();
                resting = true;
                restStart = now;
                restCpuStart = processCpuSeconds();
                return;
            }
        }
        askForFrame();
    }

    bool peekMessage() override { return !queued.empty() || system.peekMessage(); }
    bool getMessage(WindowMessage& message) override {
        if (queued.empty()) {
            return system.getMessage(message);
        }
        message = queued.front();
        queued.pop_front();
        if (message.message == Message::LeftButtonUp) {
            releaseTaken = true;
            releaseTime = Clock::now();
        }
        return true;
    }
    void waitMessage(std::int32_t milliseconds) override {
        if (!resting) {
            system.waitMessage(milliseconds);
            return;
        }
        const double restedSeconds =
            std::chrono::duration<double>(Clock::now() - restStart).count();
        if (restedSeconds >= restSeconds) {
            if (!closing) {
                closing = true;
                restCpuSeconds = processCpuSeconds() - restCpuStart;
                system.sendMessage(Message::Close, 0, 0);
            }
            return;
        }
        const auto restLeft = static_cast<std::int32_t>((restSeconds - restedSeconds) * 1000) + 1;
        system.waitMessage(milliseconds == waitForever ? restLeft
                                                       : std::min(milliseconds, restLeft));
    }

    void messageBox(const char* text, const char* caption, BoxIcon icon) override {
        system.messageBox(text, caption, icon);
    }
    bool registerWindowClass(WindowProcedure procedure) override {
        return system.registerWindowClass(procedure);
    }
    ScreenArea usableArea() override { return system.usableArea(); }
    bool createWindow(const char* title, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) override {
        return system.createWindow(title, x, y, width, height);
    }
    void showWindow() override { system.showWindow(); }
    ClientSize clientSize() override { return system.clientSize(); }
    DeviceContext getDeviceContext() override { return system.getDeviceContext(); }
    void releaseDeviceContext(DeviceContext surface) override {
        system.releaseDeviceContext(surface);
    }
    std::int32_t choosePixelFormat(DeviceContext surface, const PixelFormat& request) override {
        return system.choosePixelFormat(surface, request);
    }
    bool setPixelFormat(DeviceContext surface, std::int32_t format,
                        const PixelFormat& request) override {
        return system.setPixelFormat(surface, format, request);
    }
    RenderingContext createContext(DeviceContext surface) override {
        return system.createContext(surface);
    }
    bool makeCurrent(DeviceContext surface, RenderingContext context) override {
        return system.makeCurrent(surface, context);
    }
    void deleteContext(RenderingContext context) override { system.deleteContext(context); }
    void changeDisplayMode(std::int32_t width, std::int32_t height) override {
        system.changeDisplayMode(width, height);
    }
    void restoreDisplayMode() override { system.restoreDisplayMode(); }
    void toggleFullscreen() override { system.toggleFullscreen(); }
    bool isFullscreen() override { return system.isFullscreen(); }
    std::int32_t sendMessage(Message message, std::uintptr_t wParam,
                             std::intptr_t lParam) override {
        return system.sendMessage(message, wParam, lParam);
    }
    void postQuitMessage(std::int32_t exitCode) override { system.postQuitMessage(exitCode); }
    std::int32_t defaultProcedure(Message message, std::uintptr_t wParam,
                                  std::intptr_t lParam) override {
        return system.defaultProcedure(message, wParam, lParam);
    }
    void openUrl(const char* url) override { system.openUrl(url); }

  private:
    static constexpr double warmUpSeconds = 0.5;
    static constexpr double measureSeconds = 3.0;
    static constexpr double restSeconds = 1.0;

    // Queues the message that makes the next frame due.
    void askForFrame() {
        if (scenario.cause == FrameCause::Expose) {
            queued.push_back({Message::Paint, 0, 0});
            return;
        }
        const CellSpan columns = shownColumns(shownLayout());
        const CellSpan rows = shownRows(shownLayout());
        // The drag starts a cell in from the shown grid's top-left corner, clear of the bands.
        const BoardCell from{columns.first + 1, rows.first + 1};
        if (scenario.cause == FrameCause::Pan) {
            askForPanFrame(from);
            return;
        }
        if (scenario.cause == FrameCause::Clicks) {
            const Message next = pressed ? Message::LeftButtonUp : Message::LeftButtonDown;
            pressed = !pressed;
            queued.push_back({next, 0, cellPosition(from)});
            return;
        }
        if (!pressed) {
            pressed = true;
            queued.push_back({Message::LeftButtonDown, 0, cellPosition(from)});
            return;
        }
        // Short of the last shown cells, which may be cut by the window's edge.
        const int reach =
            std::max(std::min(columns.last - from.column, rows.last - from.row) - 1, 1);
        step = step % reach + 1;
        queued.push_back(
            {Message::MouseMove, 0, cellPosition({from.column + step, from.row + step})});
    }

    // Pans by panStep pixels a frame down and to the right, then as far back, and again.
    void askForPanFrame(BoardCell from) {
        static constexpr int panStep = 3;
        static constexpr int panFrames = 20;
        if (!pressed) {
            pressed = true;
            panAt = cellPosition(from);
            queued.push_back({Message::MiddleButtonDown, 0, panAt});
            return;
        }
        const std::intptr_t move = ++step / panFrames % 2 == 0 ? panStep : -panStep;
        panAt += move + (move << 16);
        queued.push_back({Message::MouseMove, 0, panAt});
    }

    Scenario scenario;
    int frames = 0;
    std::intptr_t panAt = 0;           // the pointer's message position during a pan
    std::deque<WindowMessage> queued;  // messages of ours, handed out before the system's
    bool pressed = false;              // the left button is down, as our messages have it
    int step = 0;                      // the drag's corner, in cells along the diagonal
    bool releaseTaken = false;         // a release was handled and its frame is not shown yet
    Clock::time_point releaseTime;
    bool measuring = false;
    bool resting = false;
    bool closing = false;
    Clock::time_point firstFrame;
    Clock::time_point measureStart;
    Clock::time_point restStart;
    double restCpuStart = 0;
};

// The runs' saves and settings go to a folder of their own, never the real home's.
const TemporaryUserFolders benchUserFolders;

// One whole run of the game; the figures are counters, the iteration time is the run's.
void BM_GameStartAndBoardFrames(benchmark::State& state) {
    const char* launch = std::getenv("GRILO_BENCH_LAUNCH_NS");
    const double start =
        launch != nullptr ? std::strtod(launch, nullptr) * 1e-9 : realtimeSeconds();
    for (auto _ : state) {
        TimingPlatform timing;
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["first_frame_ms"] = (timing.firstFrameRealtime - start) * 1000.0;
        state.counters["board_fps"] = timing.measuredFrames / timing.measuredSeconds;
        state.counters["rest_cpu_ms_per_s"] = timing.restCpuSeconds * 1000.0;
        state.counters["rest_frames"] = timing.restFrames;
    }
}
BENCHMARK(BM_GameStartAndBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame rate with a puzzle of state.range(0) cells a side and its clues on the board.
void BM_PatternBoardFrames(benchmark::State& state) {
    for (auto _ : state) {
        TimingPlatform timing(
            Scenario{static_cast<int>(state.range(0)), BoardChoice::Opening, FrameCause::Expose});
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["board_fps"] = timing.measuredFrames / timing.measuredSeconds;
        state.counters["rest_cpu_ms_per_s"] = timing.restCpuSeconds * 1000.0;
        state.counters["rest_frames"] = timing.restFrames;
    }
}
BENCHMARK(BM_PatternBoardFrames)
    ->Arg(50)
    ->Arg(100)
    ->Arg(300)
    ->Arg(2048)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The frame rate of a left drag over a puzzle of state.range(0) cells a side, fitted (Home) when
// state.range(1) is 0, zoomed in about the grid's middle when 1.
void BM_DragFrames(benchmark::State& state) {
    for (auto _ : state) {
        TimingPlatform timing(Scenario{
            static_cast<int>(state.range(0)),
            state.range(1) == 0 ? BoardChoice::Fitted : BoardChoice::Zoomed, FrameCause::Drag});
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["drag_fps"] = timing.measuredFrames / timing.measuredSeconds;
    }
}
BENCHMARK(BM_DragFrames)
    ->ArgsProduct({{10, 50, 80}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The frame rate of a middle drag that pans the view over a puzzle of state.range(0) cells a side,
// zoomed in as BM_DragFrames's: each frame moves the clue bands' numbers.
void BM_PanFrames(benchmark::State& state) {
    for (auto _ : state) {
        TimingPlatform timing(
            Scenario{static_cast<int>(state.range(0)), BoardChoice::Zoomed, FrameCause::Pan});
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["pan_fps"] = timing.measuredFrames / timing.measuredSeconds;
    }
}
BENCHMARK(BM_PanFrames)->Arg(10)->Arg(50)->Arg(80)->Iterations(1)->Unit(benchmark::kMillisecond);

// A click's paint on screen: from the release's handling to its frame presented (a release that
// comes while a frame is drawn waits for that frame too), in the mean and at the longest; the
// arguments as BM_DragFrames's.
void BM_ClickToFrame(benchmark::State& state) {
    for (auto _ : state) {
        TimingPlatform timing(Scenario{
            static_cast<int>(state.range(0)),
            state.range(1) == 0 ? BoardChoice::Fitted : BoardChoice::Zoomed, FrameCause::Clicks});
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["click_ms"] = timing.clickSecondsTotal * 1000.0 / timing.clicks;
        state.counters["click_max_ms"] = timing.clickSecondsLongest * 1000.0;
    }
}
BENCHMARK(BM_ClickToFrame)
    ->ArgsProduct({{10, 50, 80}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
