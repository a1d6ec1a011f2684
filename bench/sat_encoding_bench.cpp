// A measurement: the SAT check, CaDiCaL on the line automata (solver/complete/sat_check), against
// the complete search, one thread each, on the complete solver's benchmark sets and the hard
// families up to 40 x 40. Per set and solver: median and worst time, time-outs (20 s a puzzle)
// and the process's peak memory (run one set and solver a process, with --benchmark_filter, to
// read it for that one alone); for the SAT check also the encoding's size. The "Both" runs solve
// every puzzle both ways and count the verdicts and answers that differ.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/hard_families.h"
#include "bench/seeded_sets.h"
#include "puzzle/picture_clues.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/sat_check.h"

namespace {

constexpr double limitSeconds = 20;

struct PuzzleSet {
    std::string name;
    std::vector<CompletePuzzle> puzzles;
};

// The sets, the seeds those of complete_solver_bench and, for 40 x 40, of portfolio_bench.
const std::vector<PuzzleSet>& puzzleSets() {
    static const std::vector<PuzzleSet> sets = [] {
        std::vector<PuzzleSet> made;
        for (HardFamily& family : hardFamilies(40)) {
            made.push_back({family.name, std::move(family.puzzles)});
        }
        made.push_back({"random 30 x 30 at 50 %", randomPictures(30, 0.5, 100, setSeed(30, 0.5))});
        made.push_back({"random 40 x 40 at 50 %", randomPictures(40, 0.5, 10, 4321 + 40)});
        made.push_back({"generated 10 x 10", generatedPuzzles(false, 200)});
        made.push_back({"generated 10 x 10 colour", generatedPuzzles(true, 200)});
        made.push_back(
            {"random 100 x 100 at 65 %", randomPictures(100, 0.65, 50, setSeed(100, 0.65))});
        return made;
    }();
    return sets;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <typename Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

bool sameBoard(const CellGrid& a, const CellGrid& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Cell& x, const Cell& y) {
        return x.state == y.state && (x.state != CellState::Filled || x.color == y.color);
    });
}

// True when each board's own clues are the puzzle's and no two boards are the same.
bool allAnswer(const CompletePuzzle& puzzle, const std::vector<CellGrid>& boards) {
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const CompletePuzzle own = completePuzzleFromClues(
            clueTableOfPicture(boards[i], puzzle.width, puzzle.height, puzzle.colorMode),
            puzzle.width, puzzle.height, puzzle.colorMode);
        if (!(own == puzzle) || (i > 0 && sameBoard(boards[i], boards[0]))) {
            return false;
        }
    }
    return true;
}

enum Solver { Search = 0, Sat = 1 };

// Argument 0: the set; argument 1: the solver.
void OneSolver(benchmark::State& state) {
    const PuzzleSet& set = puzzleSets()[static_cast<std::size_t>(state.range(0))];
    const bool sat = state.range(1) == Sat;
    state.SetLabel(set.name + (sat ? ", SAT" : ", search"));
    std::vector<double> millis;
    std::vector<double> variables;
    std::vector<double> clauses;
    double timedOut = 0;
    CompleteOptions options;
    options.maxSeconds = limitSeconds;
    for (auto _ : state) {
        for (const CompletePuzzle& puzzle : set.puzzles) {
            Verdict verdict = Verdict::Unknown;
            millis.push_back(millisecondsOf([&] {
                if (sat) {
                    SatEncodingSize size;
                    verdict = solveBySat(puzzle, {}, options, &size).verdict;
                    variables.push_back(static_cast<double>(size.variables));
                    clauses.push_back(static_cast<double>(size.clauses));
                } else {
                    verdict = solveComplete(puzzle, {}, options).verdict;
                }
            }));
            timedOut += verdict == Verdict::Unknown ? 1 : 0;
        }
    }
    state.counters["median_ms"] = median(millis);
    state.counters["worst_ms"] = worst(millis);
    state.counters["timed_out"] = timedOut;
    state.counters["peak_MB"] = peakMegabytes();
    if (sat) {
        state.counters["median_vars"] = median(variables);
        state.counters["max_vars"] = worst(variables);
        state.counters["median_clauses"] = median(clauses);
        state.counters["max_clauses"] = worst(clauses);
    }
}

// Both solvers on each puzzle of the set: verdicts and answers that differ where both finished,
// the median of SAT's time over the search's, the puzzles SAT was faster on, and both times on
// the puzzle the search took longest over; on small sets both times of each puzzle, named by
// its place in the set and its width.
void Both(benchmark::State& state) {
    const PuzzleSet& set = puzzleSets()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(set.name);
    double differing = 0;
    double satFaster = 0;
    std::vector<double> ratios;
    double hardestSearch = -1;
    double hardestSat = 0;
    CompleteOptions options;
    options.maxSeconds = limitSeconds;
    for (auto _ : state) {
        for (const CompletePuzzle& puzzle : set.puzzles) {
            CompleteAnswer answer;
            CompleteAnswer check;
            const double searchMs =
                millisecondsOf([&] { answer = solveComplete(puzzle, {}, options); });
            const double satMs = millisecondsOf([&] { check = solveBySat(puzzle, {}, options); });
            if (answer.verdict != Verdict::Unknown && check.verdict != Verdict::Unknown) {
                const bool sameAnswer = answer.verdict != Verdict::Unique ||
                                        (check.solutions.size() == 1 &&
                                         sameBoard(check.solutions[0], answer.solutions[0]));
                differing += answer.verdict != check.verdict || !sameAnswer ||
                                     !allAnswer(puzzle, check.solutions)
                                 ? 1
                                 : 0;
            }
            if (set.puzzles.size() <= 15) {
                const std::string name =
                    std::to_string(ratios.size()) + " (" + std::to_string(puzzle.width) + ") ";
                state.counters[name + "search ms"] = searchMs;
                state.counters[name + "SAT ms"] = satMs;
            }
            ratios.push_back(satMs / searchMs);
            satFaster += satMs < searchMs ? 1 : 0;
            if (searchMs > hardestSearch) {
                hardestSearch = searchMs;
                hardestSat = satMs;
            }
        }
    }
    state.counters["differing"] = differing;
    state.counters["median_sat_over_search"] = median(ratios);
    state.counters["sat_faster"] = satFaster;
    state.counters["puzzles"] = static_cast<double>(set.puzzles.size());
    state.counters["hardest_search_ms"] = hardestSearch;
    state.counters["hardest_sat_ms"] = hardestSat;
}

void everySetAndSolver(benchmark::internal::Benchmark* benchmark) {
    for (int set = 0; set < 9; ++set) {
        benchmark->Args({set, Search})->Args({set, Sat});
    }
}

}  // namespace

BENCHMARK(OneSolver)->Apply(everySetAndSolver)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Both)->DenseRange(0, 8)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
