// How soon the hint stops on large boards once its stop is set or its deadline passes: the
// wall time from the stop (or the deadline) to findHint's return, as the manual time of each
// run, with the worst of the runs as a counter. The boards are random pictures at half fill,
// in black and white or in colours, nothing marked, so that the hint is still at work when it
// is stopped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "puzzle/picture_clues.h"
#include "screens/hint/hint.h"
#include "screens/hint/hint_search.h"

namespace {

using Clock = std::chrono::steady_clock;

// A width x height picture at half fill, its filled cells in `colors` colours (0 for black
// and white), nothing marked on the board.
HintQuestion randomQuestion(std::int32_t width, std::int32_t height, std::int32_t colors) {
    std::mt19937 random(static_cast<std::uint32_t>(width * 7919 + height));
    std::bernoulli_distribution filled(0.5);
    std::uniform_int_distribution<std::int32_t> colour(1, std::max(colors, 1));
    const bool colorMode = colors > 0;
    CellGrid picture(static_cast<std::size_t>(width) * height, Cell{CellState::Empty, 0, 0});
    for (Cell& cell : picture) {
        if (filled(random)) {
            cell = Cell{CellState::Filled, colorMode ? colour(random) : 0, 0};
        }
    }
    HintQuestion question;
    question.puzzle = completePuzzleFromClues(clueTableOfPicture(picture, width, height, colorMode),
                                              width, height, colorMode);
    question.board.assign(picture.size(), Cell{CellState::Unknown, 0, 0});
    question.lastWorked = BoardCell{height / 2, width / 2};
    return question;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Args: width, height, colours, and the milliseconds after which the stop is set, as the
// window's thread sets it when the marks change; the game's 3 s deadline runs too.
void StopSet(benchmark::State& state) {
    const HintQuestion question = randomQuestion(static_cast<std::int32_t>(state.range(0)),
                                                 static_cast<std::int32_t>(state.range(1)),
                                                 static_cast<std::int32_t>(state.range(2)));
    const auto after = std::chrono::milliseconds(state.range(3));
    double worst = 0;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        Clock::time_point stoppedAt;
        std::thread stopper([&] {
            std::this_thread::sleep_for(after);
            stoppedAt = Clock::now();
            stop = true;
        });
        const HintStep step = findHint(question, Deadline(hintSeconds, &stop));
        const Clock::time_point returned = Clock::now();
        stopper.join();
        if (step.kind != HintKind::NotInTime) {
            state.SkipWithError("the hint was found before the stop");
            break;
        }
        const double late = std::chrono::duration<double>(returned - stoppedAt).count();
        worst = std::max(worst, late);
        state.SetIterationTime(late);
    }
    state.counters["worst_late_ms"] = worst * 1000;
}

// Args: width, height, colours; no stop, only the game's 3 s deadline.
void DeadlinePassed(benchmark::State& state) {
    const HintQuestion question = randomQuestion(static_cast<std::int32_t>(state.range(0)),
                                                 static_cast<std::int32_t>(state.range(1)),
                                                 static_cast<std::int32_t>(state.range(2)));
    double worst = 0;
    for (auto _ : state) {
        const std::atomic<bool> stop{false};
        const Clock::time_point start = Clock::now();
        const HintStep step = findHint(question, Deadline(hintSeconds, &stop));
        const double took = secondsSince(start);
        if (step.kind != HintKind::NotInTime) {
            state.SkipWithError("the hint was found before the deadline");
            break;
        }
        const double late = std::max(0.0, took - hintSeconds);
        worst = std::max(worst, late);
        state.SetIterationTime(late);
    }
    state.counters["worst_late_ms"] = worst * 1000;
}

// The boards the testers measured, and the game's largest, 2048 x 2048 and 4096 x 1024 cells,
// in black and white and in 3 colours, whose long lines take longest to solve. Stops at 50 ms
// fall in the building of the first search, at 500 ms in that search, at 1600 ms in the lines,
// probes or the shared cells after it.
void boards(benchmark::internal::Benchmark* bench, bool withStops) {
    const std::int64_t sizes[][3] = {{400, 400, 0},   {800, 800, 0},   {2048, 2048, 0},
                                     {4096, 1024, 0}, {2048, 2048, 3}, {4096, 1024, 3}};
    for (const auto& size : sizes) {
        if (!withStops) {
            bench->Args({size[0], size[1], size[2]});
            continue;
        }
        for (const std::int64_t after : {50, 500, 1600}) {
            bench->Args({size[0], size[1], size[2], after});
        }
    }
}

}  // namespace

BENCHMARK(StopSet)
    ->Apply([](benchmark::internal::Benchmark* bench) { boards(bench, true); })
    ->ArgNames({"width", "height", "colours", "stop_ms"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DeadlinePassed)
    ->Apply([](benchmark::internal::Benchmark* bench) { boards(bench, false); })
    ->ArgNames({"width", "height", "colours"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
