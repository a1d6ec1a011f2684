// Reading a player's board onto the puzzle, refusing one of another size.
#include "tools/board_file.h"

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "tools/cli_error.h"

void putBoardFile(const std::string& name) {
    const GridText grid = readGridFile(name);
    if (grid.width != gameState.width || grid.height != gameState.height) {
        throw CliError(name + " is " + std::to_string(grid.width) + " x " +
                       std::to_string(grid.height) + " cells, the puzzle " +
                       std::to_string(gameState.width) + " x " + std::to_string(gameState.height));
    }
    gameState.board = grid.cells;
}
