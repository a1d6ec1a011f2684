// grilo-cli clues PICTURE OUT: a picture's clues as a puzzle file in the format of OUT's name.
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/output_file.h"

namespace {

// The picture as palette indices, -1 for a cell that is not Filled.
std::vector<std::int32_t> pictureColors(const GridText& grid) {
    std::vector<std::int32_t> colors;
    for (const Cell& cell : grid.cells) {
        colors.push_back(cell.state == CellState::Filled ? cell.color : -1);
    }
    return colors;
}

// A format that holds colour gets a colour puzzle when the picture uses a colour besides 0.
bool usesColor(const std::vector<std::int32_t>& colors) {
    for (std::int32_t color : colors) {
        if (color > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int cluesCommand(const CliArguments& arguments) {
    const std::vector<std::string> operands = parseArguments(arguments, {}).operands;
    if (operands.size() != 2) {
        throw UsageError();
    }
    const std::string& out = operands[1];
    const GridText grid = readGridFile(operands[0]);
    const PuzzleFormat* format = findPuzzleFormat(out);
    if (format == nullptr || format->ours) {
        // Our own format, and any name of no format, as the game writes it: the name decides
        // black-and-white or colour, as it decides it when the game reads the file.
        putGridOnBoard(grid);
        gameState.colorMode = isColorPuzzleName(out);
        replaceOutputFile(out, writePuzzleFile);
        return 0;
    }
    const std::vector<std::int32_t> colors = pictureColors(grid);
    const PuzzleClues clues =
        cluesOfPicture(grid.height, grid.width, colors, format->holdsColor && usesColor(colors));
    try {
        replaceOutputBytes(out, puzzleFileBytes(out, clues));
    } catch (const PuzzleFormatError& error) {
        throw CliError("cannot write " + out + ": " + error.what());
    }
    return 0;
}
