// Grid text on any bytes; a picture that parses becomes clues, a file, a read back and a Solve,
// whose settled cells must agree with the picture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_puzzle.h"
#include "puzzle/puzzle_file.h"
#include "solver/solve_board.h"
#include "tests/fuzz/fuzz_support.h"

// The first byte picks the mode (odd: colour), the rest is the grid text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool colorMode = (data[0] & 1) != 0;
    GridText grid;
    try {
        grid = parseGridText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const GridTextError&) {
        return 0;
    }
    require(grid.width >= 1 && grid.height >= 1 && isAcceptedPuzzleSize(grid.height, grid.width),
            "a parsed grid has an accepted size of at least one cell");
    require(grid.cells.size() == static_cast<std::size_t>(grid.width) * grid.height,
            "a parsed grid has width x height cells");

    resetGame();
    gameState.colorMode = colorMode;
    putGridOnBoard(grid);
    const std::string name = scratchFile(colorMode ? ".cpzl" : ".pzl");
    require(writePuzzleFile(name), "the picture's clues are written");
    require(readPuzzleFile(name), "the written clues read back");
    require(gameState.width == grid.width && gameState.height == grid.height,
            "the sizes read back are the picture's");
    const GameState fromFile = gameState;
    putGridOnBoard(grid);
    turnPictureIntoPuzzle();
    require(samePuzzle(gameState, fromFile), "the puzzle built in memory equals the file's");

    solveBoard();
    require(cellStatesValid(), "Solve leaves only valid cell states");
    require(settledCellsAgree(grid.cells), "every settled cell agrees with the picture");
    return 0;
}
