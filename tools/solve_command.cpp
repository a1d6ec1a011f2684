// grilo-cli solve PUZZLE [--board BOARD]: the game's Solve action on a puzzle file, printed.
#include <iostream>
#include <string>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_formats.h"
#include "solver/solve_board.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"

namespace {

// Puts the grid text file `name` on the board, which must keep the puzzle's size.
void putBoardFile(const std::string& name) {
    const GridText grid = readGridFile(name);
    if (grid.width != gameState.width || grid.height != gameState.height) {
        throw CliError(name + " is " + std::to_string(grid.width) + " x " +
                       std::to_string(grid.height) + " cells, the puzzle " +
                       std::to_string(gameState.width) + " x " + std::to_string(gameState.height));
    }
    gameState.board = grid.cells;
}

}  // namespace

int solveCommand(const CliArguments& arguments) {
    if (arguments.size() != 1 && (arguments.size() != 3 || arguments[1] != "--board")) {
        throw UsageError();
    }
    const std::string& puzzle = arguments[0];
    try {
        installPuzzleClues(readAnyPuzzle(puzzle));
    } catch (const PuzzleFormatError& error) {
        throw CliError("cannot read " + puzzle + ": " + error.what());
    }
    if (arguments.size() == 3) {
        putBoardFile(arguments[2]);
    }
    solveBoard();
    std::cout << boardGridText() << (boardSolved() ? "solved" : "unsolved") << '\n';
    return 0;
}
