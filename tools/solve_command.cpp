// grilo-cli solve PUZZLE [--board BOARD]: the game's Solve action on a puzzle file, printed.
#include <iostream>
#include <string>

#include "puzzle/board_check.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "solver/solve_board.h"
#include "tools/board_file.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/puzzle_input.h"

namespace {

// "row R" or "column C", counted from 0 as the clue table counts them.
std::string lineName(std::int32_t line) {
    return line < gameState.height ? "row " + std::to_string(line)
                                   : "column " + std::to_string(line - gameState.height);
}

}  // namespace

int solveCommand(const CliArguments& arguments) {
    const ParsedArguments parsed = parseArguments(arguments, {{"--board", true}});
    if (parsed.operands.size() != 1) {
        throw UsageError();
    }
    installPuzzleClues(readPuzzleInput(parsed.operands[0]));
    if (parsed.has("--board")) {
        putBoardFile(parsed.value("--board"));
    }
    solveBoard();
    std::cout << boardGridText();
    if (!boardSolved()) {
        std::cout << "unsolved\n";
        return 0;
    }
    // Complete is not enough: the player's marks may have led Solve to a board that breaks
    // clues.
    const std::vector<std::int32_t> broken =
        brokenLines(gameState.board, gameState.width, gameState.height, gameState.colorMode,
                    gameState.clueTable);
    if (broken.empty()) {
        std::cout << "solved\n";
        return 0;
    }
    std::cout << "contradiction\n";
    for (const std::int32_t line : broken) {
        std::cout << lineName(line) << '\n';
    }
    return 0;
}
