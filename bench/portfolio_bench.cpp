// The portfolio against one search on the hardest puzzles of our sets: the hardest of each hard
// family and of a hundred seeded random 30 x 30 boards at 50 %, hardest by one search's nodes;
// and ten seeded random 40 x 40 boards at 50 %, where one search's time has a heavy tail. Wall
// time per puzzle (the portfolio's point), its median and the total, one run each, each puzzle
// within 20 s; run with one job, with one per processor and with one per processor starting the
// threads at once (no warm-up), in the same conditions. And on quick puzzles, the median of a
// set by one search's line solves, timed over many runs: there the portfolio must cost nothing
// over one search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/hard_families.h"
#include "bench/seeded_sets.h"
#include "solver/complete/portfolio.h"

namespace {

struct NamedPuzzle {
    std::string name;
    CompletePuzzle puzzle;
};

// Of the puzzles, the one variant 0 needs the most nodes for.
const CompletePuzzle& hardest(const std::vector<CompletePuzzle>& puzzles) {
    std::size_t best = 0;
    std::int64_t bestNodes = -1;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::int64_t nodes = solveComplete(puzzles[i], {}).stats.nodes;
        if (nodes > bestNodes) {
            bestNodes = nodes;
            best = i;
        }
    }
    return puzzles[best];
}

// This benchmark's own seeds, one per side.
std::vector<CompletePuzzle> randomBoards(std::int32_t side, double fill, int count) {
    return randomPictures(side, fill, count, static_cast<std::uint32_t>(4321 + side));
}

std::vector<NamedPuzzle> hardestPuzzles() {
    std::vector<NamedPuzzle> chosen;
    for (const HardFamily& family : hardFamilies()) {
        chosen.push_back({family.name, hardest(family.puzzles)});
    }
    chosen.push_back({"random 30 x 30 at 50 %", hardest(randomBoards(30, 0.5, 100))});
    const std::vector<CompletePuzzle> large = randomBoards(40, 0.5, 10);
    for (std::size_t i = 0; i < large.size(); ++i) {
        chosen.push_back({"40 x 40 #" + std::to_string(i), large[i]});
    }
    return chosen;
}

// Of the puzzles, the median by the line solves variant 0 needs.
const CompletePuzzle& median(const std::vector<CompletePuzzle>& puzzles) {
    std::vector<std::pair<std::int64_t, std::size_t>> solves;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        solves.emplace_back(solveComplete(puzzles[i], {}).stats.lineSolves, i);
    }
    std::sort(solves.begin(), solves.end());
    return puzzles[solves[solves.size() / 2].second];
}

std::vector<NamedPuzzle> quickPuzzles() {
    return {{"generated 10 x 10", median(generatedPuzzles(false, 100))},
            {"random 30 x 30 at 65 %", median(randomBoards(30, 0.65, 100))},
            {"random 30 x 30 at 50 %", median(randomBoards(30, 0.5, 100))}};
}

void onStdThreads(unsigned count, const std::function<void()>& work) {
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back(work);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// The jobs an argument asks for: one per processor for 0 or less, else that many.
unsigned jobsOf(std::int64_t argument) {
    return argument > 0 ? static_cast<unsigned>(argument)
                        : std::max(1u, std::thread::hardware_concurrency());
}

// The warm-up an argument asks for: none for -1 (the threads at once, to show what it saves).
std::int64_t warmUpOf(std::int64_t argument) {
    return argument < 0 ? 0 : warmUpProbeCells;
}

std::string labelOf(std::int64_t argument) {
    return std::to_string(jobsOf(argument)) + " jobs" + (argument < 0 ? ", no warm-up" : "");
}

// Argument: 1 for one job, 0 for one per processor, -1 for one per processor and no warm-up.
void PortfolioOnTheHardest(benchmark::State& state) {
    static const std::vector<NamedPuzzle> puzzles = hardestPuzzles();
    const unsigned jobs = jobsOf(state.range(0));
    state.SetLabel(labelOf(state.range(0)));
    std::vector<double> millis;
    double timedOut = 0;
    CompleteOptions options;
    options.maxSeconds = 20;
    for (auto _ : state) {
        for (const NamedPuzzle& each : puzzles) {
            const auto start = std::chrono::steady_clock::now();
            const CompleteAnswer answer = solvePortfolio(each.puzzle, {}, options, jobs,
                                                         onStdThreads, warmUpOf(state.range(0)));
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(answer);
            timedOut += answer.verdict == Verdict::Unknown ? 1 : 0;
            millis.push_back(took.count());
            state.counters[each.name + " ms"] = took.count();
            state.counters[each.name + " nodes"] = static_cast<double>(answer.stats.nodes);
        }
    }
    double total = 0;
    for (const double ms : millis) {
        total += ms;
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median ms"] = millis[millis.size() / 2];
    state.counters["total ms"] = total;
    state.counters["timed out"] = timedOut;
}

// Argument 0: the quick puzzle's number; argument 1 as PortfolioOnTheHardest's.
void PortfolioOnAQuickPuzzle(benchmark::State& state) {
    static const std::vector<NamedPuzzle> puzzles = quickPuzzles();
    const NamedPuzzle& each = puzzles[static_cast<std::size_t>(state.range(0))];
    const unsigned jobs = jobsOf(state.range(1));
    const std::int64_t warmUp = warmUpOf(state.range(1));
    state.SetLabel(each.name + ", " + labelOf(state.range(1)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(solvePortfolio(each.puzzle, {}, {}, jobs, onStdThreads, warmUp));
    }
}

}  // namespace

BENCHMARK(PortfolioOnAQuickPuzzle)
    ->ArgsProduct({{0, 1, 2}, {1, 0, -1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(PortfolioOnTheHardest)
    ->Arg(1)
    ->Arg(0)
    ->Arg(-1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
