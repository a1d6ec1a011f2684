// The complete solver's uniqueness check on seeded sets of random pictures: median and worst
// time per puzzle, total and median nodes, the line solves and the line memo's share of them,
// the nogoods the searches kept, the probe trials cut at their budget, the guesses led by the
// refutations, and the process's peak memory, as counters of one run over each set.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/hard_families.h"
#include "bench/seeded_sets.h"
#include "solver/complete/complete_solver.h"

namespace {

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One pass over the set: each puzzle checked for a second answer, timed on its own; a time
// limit (0: none) keeps a set of hard puzzles from running for ever, and is counted.
void checkSet(benchmark::State& state, const std::vector<CompletePuzzle>& puzzles,
              double maxSeconds = 0) {
    std::vector<double> micros;
    std::vector<std::int64_t> nodes;
    SearchStats total;
    double unique = 0;
    double timedOut = 0;
    CompleteOptions options;
    options.maxSeconds = maxSeconds;
    for (auto _ : state) {
        for (const CompletePuzzle& puzzle : puzzles) {
            const auto start = std::chrono::steady_clock::now();
            const CompleteAnswer answer = solveComplete(puzzle, {}, options);
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - start;
            micros.push_back(took.count());
            unique += answer.verdict == Verdict::Unique ? 1 : 0;
            timedOut += answer.verdict == Verdict::Unknown ? 1 : 0;
            nodes.push_back(answer.stats.nodes);
            total.nodes += answer.stats.nodes;
            total.lineSolves += answer.stats.lineSolves;
            total.lineCacheHits += answer.stats.lineCacheHits;
            total.nogoods += answer.stats.nogoods;
            total.trialsCut += answer.stats.trialsCut;
            total.focusedBranches += answer.stats.focusedBranches;
            benchmark::DoNotOptimize(answer);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["unique"] = unique / static_cast<double>(micros.size());
    state.counters["timed_out"] = timedOut;
    std::sort(nodes.begin(), nodes.end());
    state.counters["nodes"] = static_cast<double>(total.nodes);
    state.counters["median_nodes"] = static_cast<double>(nodes[nodes.size() / 2]);
    state.counters["line_solves"] = static_cast<double>(total.lineSolves);
    state.counters["nogoods"] = static_cast<double>(total.nogoods);
    state.counters["trials_cut"] = static_cast<double>(total.trialsCut);
    state.counters["focused_branches"] = static_cast<double>(total.focusedBranches);
    state.counters["cache_hit_rate"] =
        static_cast<double>(total.lineCacheHits) /
        static_cast<double>(std::max<std::int64_t>(total.lineSolves, 1));
    state.counters["peak_MB"] = peakMegabytes();
}

void Generated10x10BlackAndWhite(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles = generatedPuzzles(false, 200);
    checkSet(state, puzzles);
}

void Generated10x10Colour(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles = generatedPuzzles(true, 200);
    checkSet(state, puzzles);
}

void Random30x30Fill65(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles =
        randomPictures(30, 0.65, 200, setSeed(30, 0.65));
    checkSet(state, puzzles);
}

void Random30x30Fill50(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles =
        randomPictures(30, 0.5, 100, setSeed(30, 0.5));
    checkSet(state, puzzles);
}

void Random100x100Fill65(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles =
        randomPictures(100, 0.65, 50, setSeed(100, 0.65));
    checkSet(state, puzzles);
}

void Random300x300Fill65(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles =
        randomPictures(300, 0.65, 20, setSeed(300, 0.65));
    checkSet(state, puzzles, 5);
}

// The hundred boards the speed targets are set on, the twenty above among them, under 10 s
// each; a run takes a few minutes.
void Random300x300Fill65Hundred(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles =
        randomPictures(300, 0.65, 100, setSeed(300, 0.65));
    checkSet(state, puzzles, 10);
}

// A hundred more on another seed, that no number of the search was chosen on: how often the
// tail shows on boards nobody looked at. (Seeds 777 and 999 were looked at, for the guesses led
// by the refutations.)
void Random300x300Fill65Unseen(benchmark::State& state) {
    static const std::vector<CompletePuzzle> puzzles = randomPictures(300, 0.65, 100, 31337);
    checkSet(state, puzzles, 10);
}

// Each family as a set of its own, under a 10 s limit per puzzle.
void HardFamilies(benchmark::State& state) {
    static const std::vector<HardFamily> families = hardFamilies();
    const HardFamily& family = families[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(family.name);
    checkSet(state, family.puzzles, 10);
}

}  // namespace

BENCHMARK(Generated10x10BlackAndWhite)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Generated10x10Colour)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random30x30Fill65)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random30x30Fill50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random100x100Fill65)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random300x300Fill65)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random300x300Fill65Hundred)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Random300x300Fill65Unseen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HardFamilies)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
