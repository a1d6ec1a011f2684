// The real game's start to its first presented frame, its frame rate on the board screen (each
// frame asked for by an expose, as the game draws only on a change): the generated 10 x 10
// puzzle, and 50 x 50 to 2048 x 2048 ones with their clues put on the board at the first frame;
// then the processor time a still board takes in a second of rest, and the frames drawn in it.
// Run it on a display (bench/run-window-bench gives it an Xvfb screen with Mesa's software
// renderer); GRILO_BENCH_LAUNCH_NS, the launch time in CLOCK_REALTIME nanoseconds, makes the
// first-frame figure count from the process launch instead of from this benchmark's start.
#include <benchmark/benchmark.h>

#include <algorithm>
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

double processCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

// The SDL backend, timing each presented frame: it asks for a frame after each one until it
// has counted frames for `measureSeconds` after `warmUpSeconds`, then leaves the board still for
// `restSeconds` and closes the window.
class TimingPlatform final : public Platform {
  public:
    explicit TimingPlatform(int side = 0) : puzzleSide(side) {}

    SdlPlatform system;
    double firstFrameRealtime = 0;
    int measuredFrames = 0;
    double measuredSeconds = 0;
    double restCpuSeconds = 0;  // processor time of the whole process while the board was still
    int restFrames = 0;         // frames drawn while the board was still

    void swapBuffers(DeviceContext deviceContext) override {
        system.swapBuffers(deviceContext);
        const Clock::time_point now = Clock::now();
        if (resting) {
            ++restFrames;
            return;
        }
        exposePending = true;
        if (frames++ == 0) {
            firstFrameRealtime = realtimeSeconds();
            firstFrame = now;
            if (puzzleSide > 0) {
                loadPatternPuzzle(puzzleSide, "window_bench.pzl");
                firstFrame = Clock::now();  // the warm-up starts once the puzzle is there
            }
            return;
        }
        if (std::chrono::duration<double>(now - firstFrame).count() < warmUpSeconds) {
            return;
        }
        // Counted from the first frame after the warm-up, however late it comes.
        if (!measuring) {
            measuring = true;
            measureStart = now;
            return;
        }
        ++measuredFrames;
        measuredSeconds = std::chrono::duration<double>(now - measureStart).count();
        if (measuredSeconds >= measureSeconds) {
            exposePending = false;
            resting = true;
            restStart = now;
            restCpuStart = processCpuSeconds();
        }
    }

    bool peekMessage() override { return exposePending || system.peekMessage(); }
    bool getMessage(WindowMessage& message) override {
        if (exposePending) {
            exposePending = false;
            message = {Message::Paint, 0, 0};
            return true;
        }
        return system.getMessage(message);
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
    int puzzleSide;  // the side of the puzzle put on the board at the first frame; 0 for none
    int frames = 0;
    bool exposePending = false;  // a frame is asked for by the next message taken
    bool measuring = false;
    bool resting = false;
    bool closing = false;
    Clock::time_point firstFrame;
    Clock::time_point measureStart;
    Clock::time_point restStart;
    double restCpuStart = 0;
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
        state.counters["rest_cpu_ms_per_s"] = timing.restCpuSeconds * 1000.0;
        state.counters["rest_frames"] = timing.restFrames;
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

}  // namespace

BENCHMARK_MAIN();
