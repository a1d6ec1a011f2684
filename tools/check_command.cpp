// grilo-cli check PUZZLE [--board BOARD] [--max-seconds S] [--stats] [--trace]: the complete
// solver's verdict, and on request its counts and its steps.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "solver/complete/complete_solver.h"
#include "tools/board_file.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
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
    if (arguments.empty()) {
        throw UsageError();
    }
    std::string board;
    CompleteOptions options;
    bool stats = false;
    bool trace = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--board" && i + 1 < arguments.size() && board.empty()) {
            board = arguments[++i];
        } else if (arguments[i] == "--max-seconds" && i + 1 < arguments.size()) {
            options.maxSeconds = parseSeconds(arguments[++i]);
        } else if (arguments[i] == "--stats") {
            stats = true;
        } else if (arguments[i] == "--trace") {
            trace = true;
        } else {
            throw UsageError();
        }
    }
    installPuzzleClues(readPuzzleInput(arguments[0]));
    CellGrid givens;
    if (!board.empty()) {
        putBoardFile(board);
        givens = gameState.board;
    }
    PrintedTrace printedTrace(std::cout, gameState.width, gameState.colorMode);
    options.trace = trace ? &printedTrace : nullptr;
    const CompleteAnswer answer =
        solveComplete(completePuzzleFromClues(gameState.clueTable, gameState.width,
                                              gameState.height, gameState.colorMode),
                      givens, options);
    printVerdict(answer);
    if (stats) {
        printSearchStats(std::cout, answer.stats);
    }
    return statusOf(answer.verdict);
}
