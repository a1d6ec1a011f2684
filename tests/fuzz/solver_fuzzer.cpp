// The solver on structured boards: sizes 1 to 40 in both modes, clues of a picture or clue tables
// drawn at random (fitting or not), the player's marks, and every board solved twice.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/picture_puzzle.h"
#include "solver/solve_board.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::int32_t largestSide = 40;
constexpr std::int32_t paletteSize = 16;

// A random picture on the board, each cell filled with a chance of fill / 255.
CellGrid drawPicture(FuzzedDataProvider& input) {
    const auto fill = input.ConsumeIntegral<std::uint8_t>();
    CellGrid picture(gameState.board.size(), Cell{CellState::Empty, 0, 0});
    for (Cell& cell : picture) {
        if (input.ConsumeIntegral<std::uint8_t>() < fill) {
            cell.state = CellState::Filled;
            cell.color = gameState.colorMode ? input.ConsumeIntegralInRange(0, paletteSize - 1) : 0;
        }
    }
    return picture;
}

// A clue table of one list per line, each clue of any length and colour: it may not fit.
void drawClueTable(FuzzedDataProvider& input) {
    GameState& g = gameState;
    g.clueTable.assign(static_cast<std::size_t>(g.height + g.width), ClueList{});
    for (std::size_t line = 0; line < g.clueTable.size(); ++line) {
        const std::int32_t length = line < static_cast<std::size_t>(g.height) ? g.width : g.height;
        const std::int32_t count = input.ConsumeIntegralInRange(0, length);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t run = input.ConsumeIntegralInRange(0, length);
            const std::int32_t color =
                g.colorMode ? input.ConsumeIntegralInRange(0, paletteSize - 1) : 0;
            g.clueTable[line].push_back(Clue{run, color, 0, length - 1, false});
        }
    }
}

// Marks some cells as the player would: from the picture (right marks) or at random.
void markCells(FuzzedDataProvider& input, const CellGrid* picture) {
    const auto share = input.ConsumeIntegral<std::uint8_t>();
    for (std::size_t i = 0; i < gameState.board.size(); ++i) {
        if (input.ConsumeIntegral<std::uint8_t>() >= share) {
            continue;
        }
        Cell& cell = gameState.board[i];
        if (picture != nullptr) {
            cell.state = (*picture)[i].state;
            cell.color = (*picture)[i].color;
        } else {
            cell.state = input.ConsumeBool() ? CellState::Filled : CellState::Empty;
            cell.color = gameState.colorMode ? input.ConsumeIntegralInRange(0, paletteSize - 1) : 0;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    resetGame();
    GameState& g = gameState;
    g.height = input.ConsumeIntegralInRange(1, largestSide);
    g.width = input.ConsumeIntegralInRange(1, largestSide);
    g.colorMode = input.ConsumeBool();
    const bool fromPicture = input.ConsumeBool();
    const int marks = input.ConsumeIntegralInRange(0, 2);  // none, right ones, random ones
    resetBoardCells();

    CellGrid picture;
    if (fromPicture) {
        picture = drawPicture(input);
        g.board = picture;
        turnPictureIntoPuzzle();
    } else {
        drawClueTable(input);
    }
    if (marks == 1 && fromPicture) {
        markCells(input, &picture);
    } else if (marks == 2) {
        markCells(input, nullptr);
    }
    const std::size_t cells = g.board.size();
    const bool rightMarksOnly = fromPicture && marks != 2;

    solveBoard();
    require(g.board.size() == cells, "Solve keeps the board's size");
    require(cellStatesValid(), "Solve leaves only valid cell states");
    if (rightMarksOnly) {
        require(settledCellsAgree(picture), "every settled cell agrees with the picture");
    }
    const CellGrid first = g.board;
    solveBoard();
    require(g.board.size() == cells, "a second Solve keeps the board's size");
    require(cellStatesValid(), "a second Solve leaves only valid cell states");
    if (rightMarksOnly) {
        require(settledCellsAgree(picture), "a second Solve still agrees with the picture");
        for (std::size_t i = 0; i < cells; ++i) {
            require(first[i].state == CellState::Unknown || g.board[i].state == first[i].state,
                    "a second Solve keeps every cell the first one settled");
        }
    }
    return 0;
}
