// The real game's start to its first presented frame, and its frame rate on the board screen:
// the generated 10 x 10 puzzle, and 50 x 50 and 2048 x 2048 ones with their clues put on the
// board at the first frame.
// Run it on a display (bench/run-window-bench gives it an Xvfb screen with Mesa's software
// renderer); GRILO_BENCH_LAUNCH_NS, the launch time in CLOCK_REALTIME nanoseconds, makes the
// first-frame figure count from the process launch instead of from this benchmark's start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "bench/pattern_puzzle.h"
#include "shell/platform/sdl_platform.h"
#include "shell/win_main.h"

namespace {

using Clock = std::chrono::steady_clock;

double realtimeSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The SDL backend, timing each presented frame and closing the window once it has counted
// frames for `measureSeconds` after `warmUpSeconds`.
class TimingPlatform final : public Platform {
  public:
    explicit TimingPlatform(int side = 0) : puzzleSide(side) {}

    SdlPlatform system;
    double firstFrameRealtime = 0;
    int measuredFrames = 0;
    double measuredSeconds = 0;

    void swapBuffers(DeviceContext deviceContext) override {
        system.swapBuffers(deviceContext);
        const Clock::time_point now = Clock::now();
        if (frames++ == 0) {
            firstFrameRealtime = realtimeSeconds();
            firstFrame = now;
            if (puzzleSide > 0) {
                loadPatternPuzzle(puzzleSide, "window_bench.pzl");
                firstFrame = Clock::now();  // the warm-up starts once the puzzle is there
            }
            return;
        }
        const double sinceFirst = std::chrono::duration<double>(now - firstFrame).count();
        if (sinceFirst < warmUpSeconds) {
            measureStart = now;
            measuredFrames = 0;
            return;
        }
        ++measuredFrames;
        measuredSeconds = std::chrono::duration<double>(now - measureStart).count();
        if (measuredSeconds >= measureSeconds && !closing) {
            closing = true;
            system.sendMessage(Message::Close, 0, 0);
        }
    }

    void messageBox(const char* text, const char* caption, BoxIcon icon) override {
        system.messageBox(text, caption, icon);
    }
    bool registerWindowClass(WindowProcedure procedure) override {
        return system.registerWindowClass(procedure);
    }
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
    bool peekMessage() override { return system.peekMessage(); }
    bool getMessage(WindowMessage& message) override { return system.getMessage(message); }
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
    int puzzleSide;  // the side of the puzzle put on the board at the first frame; 0 for none
    int frames = 0;
    bool closing = false;
    Clock::time_point firstFrame;
    Clock::time_point measureStart;
};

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
    }
}
BENCHMARK(BM_GameStartAndBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frame rate with a puzzle of state.range(0) cells a side and its clues on the board.
void BM_PatternBoardFrames(benchmark::State& state) {
    for (auto _ : state) {
        TimingPlatform timing(static_cast<int>(state.range(0)));
        usePlatform(timing);
        benchmark::DoNotOptimize(winMain());
        state.counters["board_fps"] = timing.measuredFrames / timing.measuredSeconds;
    }
}
BENCHMARK(BM_PatternBoardFrames)->Arg(50)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
