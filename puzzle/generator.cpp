// Paints a random picture and turns it into a blank board with that picture's clues.
#include "puzzle/generator.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/picture_puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/random_draws.h"
#include "puzzle/replace_file.h"
#include "puzzle/tick_count.h"

namespace {

// Each row gets one bar of at least 4 cells of colour a; the draw order is part of the puzzle.
void paintBars(RandomDraws& draws, PaintedPicture& picture, std::int32_t width, std::int32_t height,
               std::int32_t a) {
    for (std::int32_t row = 0; row < height; ++row) {
        const std::int32_t c = scaleDrawToIndex(nextDraw(draws), width);
        std::int32_t d = scaleDrawToIndex(nextDraw(draws), width);
        while (std::abs(c - d) < 3) {
            d = scaleDrawToIndex(nextDraw(draws), width);
        }
        for (std::int32_t column = std::min(c, d); column <= std::max(c, d); ++column) {
            picture.cells[static_cast<std::size_t>(row * width + column)] =
                Cell{CellState::Filled, a, 0};
        }
    }
}

// `count` draws of a cell; a blank cell drawn gets the colour, a filled one keeps its own.
void scatter(RandomDraws& draws, PaintedPicture& picture, std::int32_t count, std::int32_t color) {
    const std::int32_t cells = static_cast<std::int32_t>(picture.cells.size());
    for (std::int32_t i = 0; i < count; ++i) {
        Cell& cell =
            picture.cells[static_cast<std::size_t>(scaleDrawToIndex(nextDraw(draws), cells))];
        if (cell.state != CellState::Filled) {
            cell.state = CellState::Filled;
            cell.color = color;
        }
    }
}

}  // namespace

PaintedPicture randomPicture(std::int32_t width, std::int32_t height, bool colorMode,
                             std::uint32_t seed, std::int32_t scatterDraws) {
    PaintedPicture picture;
    picture.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                         Cell{CellState::Unknown, 0, 0});
    RandomDraws draws = seedDraws(seed);
    if (!colorMode) {
        scatter(draws, picture, scatterDraws, 0);
        return picture;
    }
    const std::int32_t a = scaleDrawToColor(nextDraw(draws));
    picture.barColor = a;
    paintBars(draws, picture, width, height, a);
    std::int32_t b = scaleDrawToColor(nextDraw(draws));
    while (b == a) {
        b = scaleDrawToColor(nextDraw(draws));
    }
    scatter(draws, picture, scatterDraws, b);
    return picture;
}

const char* generatedPuzzleName() {
    return gameState.colorMode ? generatedColorName : generatedBlackAndWhiteName;
}

void paintRandomPicture() {
    gameState.width = generatorColumns;
    gameState.height = generatorRows;
    resetBoardCells();
    PaintedPicture picture = randomPicture(gameState.width, gameState.height, gameState.colorMode,
                                           tickCount(), gameState.width * gameState.height);
    gameState.board = std::move(picture.cells);
    if (gameState.colorMode) {
        gameState.currentColor = picture.barColor;
    }
}

bool generatePuzzle() {
    paintRandomPicture();
    // Through a temporary file: a full disk keeps the old file whole, and a link planted at
    // the name is replaced, not written through.
    std::string problem;
    const bool written = replaceFile(generatedPuzzleName(), writePuzzleFile, problem);
    // Built in memory, so a folder that cannot take the file never shows the answer.
    turnPictureIntoPuzzle();
    return written;
}
