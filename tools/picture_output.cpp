// Writing pictures as grid text or puzzle files.
#include "tools/picture_output.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "tools/cli_error.h"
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

bool isGridTextName(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".txt";
}

void writePictureClues(const GridText& grid, const std::string& out) {
    const PuzzleFormat* format = findPuzzleFormat(out);
    if (format == nullptr || format->ours) {
        putGridOnBoard(grid);
        gameState.colorMode = isColorPuzzleName(out);
        replaceOutputFile(out, writePuzzleFile);
        return;
    }
    const std::vector<std::int32_t> colors = pictureColors(grid);
    const PuzzleClues clues =
        cluesOfPicture(grid.height, grid.width, colors, format->holdsColor && usesColor(colors));
    try {
        replaceOutputBytes(out, puzzleFileBytes(out, clues));
    } catch (const PuzzleFormatError& error) {
        throw CliError("cannot write " + out + ": " + error.what());
    }
}
