// grilo-cli check PUZZLE [--board BOARD] [--jobs N] [--max-seconds S] [--stats] [--trace]: the
// complete solver's verdict, and on request its counts and its steps, with --jobs by N searches
// side by side; with more puzzles, check PUZZLE... [--jobs N] [--max-seconds S] checks them side
// by side, a line each.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "solver/complete/complete_solver.h"
#include "solver/complete/portfolio.h"
#include "solver/complete/portfolio_memory.h"
#include "tools/batch_system.h"
#include "tools/board_file.h"
#include "tools/check_batch.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/puzzle_input.h"
#include "tools/search_report.h"

namespace {

constexpr int uniqueStatus = 0;
constexpr int notUniqueStatus = 1;
constexpr int timeLimitStatus = 3;

// Seconds as a decimal number above 0, with nothing else around it.
double parseSeconds(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(seconds) ||
        seconds <= 0) {
        throw CliError("--max-seconds needs a number of seconds above 0, not '" + text + "'");
    }
    return seconds;
}

// The largest --jobs: far more threads than any machine's processors gain nothing.
constexpr unsigned maxJobs = 1024;

// A whole number of jobs from 1 to maxJobs, with nothing else around it.
unsigned parseJobs(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        text.find_first_not_of("0123456789") != std::string::npos || std::stoul(text) < 1 ||
        std::stoul(text) > maxJobs) {
        throw CliError("--jobs needs a whole number of jobs from 1 to " + std::to_string(maxJobs) +
                       ", not '" + text + "'");
    }
    return static_cast<unsigned>(std::stoul(text));
}

// The most of `wanted` searches the memory holds side by side on the puzzle (at least 1); when
// that is fewer, says so on stderr.
unsigned searchesThatFit(const CompletePuzzle& puzzle, unsigned wanted) {
    if (wanted <= 1) {
        return 1;
    }
    const JobMemory memory = jobMemory();
    const unsigned fit = portfolioJobsWithin(puzzle, wanted, memory.bytes, memory.perThread);
    if (fit < wanted) {
        const double gigabytes =
            static_cast<double>(portfolioMemoryBytes(puzzle, wanted, memory.perThread)) / 1e9;
        char need[32];
        std::snprintf(need, sizeof need, "%.1f", gigabytes);
        std::cerr << "grilo-cli: " << wanted << " jobs need about " << need << " GB; using " << fit
                  << '\n';
    }
    return fit;
}

void printSolution(const CellGrid& solution) {
    gameState.board = solution;
    std::cout << boardGridText();
}

// The verdict's line and the answers it shows.
void printVerdict(const CompleteAnswer& answer) {
    switch (answer.verdict) {
        case Verdict::Unique:
            std::cout << "unique\n";
            printSolution(answer.solutions[0]);
            return;
        case Verdict::Several:
            std::cout << "several\n";
            printSolution(answer.solutions[0]);
            std::cout << '\n';
            printSolution(answer.solutions[1]);
            return;
        case Verdict::None:
            std::cout << "none\n";
            return;
        case Verdict::Unknown:
            break;
    }
    std::cout << "unknown (time limit)\n";
}

int statusOf(Verdict verdict) {
    switch (verdict) {
        case Verdict::Unique:
            return uniqueStatus;
        case Verdict::Several:
        case Verdict::None:
            return notUniqueStatus;
        case Verdict::Unknown:
            break;
    }
    return timeLimitStatus;
}

}  // namespace

int checkCommand(const CliArguments& arguments) {
    const ParsedArguments parsed = parseArguments(arguments, {{"--board", true},
                                                              {"--max-seconds", true},
                                                              {"--jobs", true},
                                                              {"--stats", false},
                                                              {"--trace", false}});
    const std::vector<std::string>& puzzles = parsed.operands;
    if (puzzles.empty()) {
        throw UsageError();
    }
    const std::string board = parsed.value("--board");
    CompleteOptions options;
    if (parsed.has("--max-seconds")) {
        options.maxSeconds = parseSeconds(parsed.value("--max-seconds"));
    }
    const bool stats = parsed.has("--stats");
    const bool trace = parsed.has("--trace");
    const bool jobsGiven = parsed.has("--jobs");
    const unsigned jobs = jobsGiven ? parseJobs(parsed.value("--jobs")) : processorCount();
    if (puzzles.size() > 1) {
        if (parsed.has("--board") || stats || trace) {
            throw CliError("--board, --stats and --trace take a single puzzle");
        }
        return checkFiles(puzzles, jobs, options);
    }
    // One puzzle takes one search, unless --jobs asks for more.
    const unsigned searches = jobsGiven ? jobs : 1;
    if (trace && searches > 1) {
        throw CliError("--trace takes a single job");
    }
    installPuzzleClues(readPuzzleInput(puzzles[0]));
    CellGrid givens;
    if (parsed.has("--board")) {
        putBoardFile(board);
        givens = gameState.board;
    }
    PrintedTrace printedTrace(std::cout, gameState.width, gameState.colorMode);
    options.trace = trace ? &printedTrace : nullptr;
    const CompletePuzzle puzzle = completePuzzleFromClues(gameState.clueTable, gameState.width,
                                                          gameState.height, gameState.colorMode);
    const unsigned fitting = searchesThatFit(puzzle, searches);
    const CompleteAnswer answer =
        fitting > 1 ? solvePortfolio(puzzle, givens, options, fitting,
                                     [](unsigned count, const std::function<void()>& work) {
                                         const JobThreads threads(count, work);
                                     })
                    : solveComplete(puzzle, givens, options);
    printVerdict(answer);
    if (stats) {
        printSearchStats(std::cout, answer.stats);
    }
    return statusOf(answer.verdict);
}
