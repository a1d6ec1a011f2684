// The puzzle reader on any bytes, under a black-and-white and a colour name, then Solve.
#include <cstddef>
#include <cstdint>

#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "solver/solve_board.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Solving a board of millions of cells takes seconds, which would starve the search; the
// solver's own harness covers large lines, this one the solver on whatever the reader gives.
constexpr std::size_t largestSolvedBoard = 4096;

}  // namespace

// The first byte picks the name (odd: ".cpzl"), the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool colorName = (data[0] & 1) != 0;
    const std::string name = scratchFile(colorName ? ".cpzl" : ".pzl");
    writeScratch(name, data + 1, size - 1);
    resetGame();
    gameState.colorMode = !colorName;
    const GameState before = gameState;

    const bool read = readPuzzleFile(name);
    require(gameState.colorMode == colorName, "the name sets the colour mode");
    if (!read) {
        require(samePuzzle(gameState, before), "a failed read changes nothing");
        return 0;
    }
    require(isAcceptedPuzzleSize(gameState.height, gameState.width), "an accepted size was read");
    require(gameState.board.size() ==
                static_cast<std::size_t>(std::int64_t{gameState.height} * gameState.width),
            "the board has height x width cells");
    for (const Cell& cell : gameState.board) {
        require(cell.state == CellState::Unknown, "a read board is blank");
    }
    if (gameState.board.size() <= largestSolvedBoard) {
        const std::size_t cells = gameState.board.size();
        solveBoard();
        require(gameState.board.size() == cells, "Solve keeps the board's size");
        require(cellStatesValid(), "Solve leaves only valid cell states");
    }
    return 0;
}
