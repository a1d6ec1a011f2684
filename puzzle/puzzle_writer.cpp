// Writes the clues of the board's picture as a puzzle text file.
#include <fstream>
#include <ostream>

#include "puzzle/game_state.h"
#include "puzzle/line_end.h"
#include "puzzle/puzzle_file.h"

namespace {

// One run: its length and a space, and in colour puzzles its colour and a space.
void writeRun(std::ostream& out, std::int32_t length, std::int32_t color) {
    out << length << ' ';
    if (gameState.colorMode) {
        out << color << ' ';
    }
}

// The runs of the count cells first, first + step, ...; a line without runs gets its placeholder.
void writeClueLine(std::ostream& out, std::int32_t first, std::int32_t step, std::int32_t count) {
    const bool colorMode = gameState.colorMode;
    std::int32_t length = 0;
    std::int32_t color = 0;
    bool previousFilled = false;
    bool anyFilled = false;
    for (std::int32_t i = 0; i < count; ++i) {
        const Cell& cell = gameState.board[static_cast<std::size_t>(first + i * step)];
        const bool filled = cell.state == CellState::Filled;
        if (filled) {
            anyFilled = true;
            if (!colorMode) {
                ++length;
            } else if (!previousFilled) {
                length = 1;
                color = cell.color;
            } else if (cell.color == color) {
                ++length;
            } else {
                writeRun(out, length, color);
                length = 1;
                color = cell.color;
            }
        } else if (previousFilled) {
            writeRun(out, length, color);
            length = 0;
        }
        previousFilled = filled;
    }
    if (previousFilled) {
        writeRun(out, length, color);
    }
    if (!anyFilled) {
        out << (colorMode ? "0 15" : "0 ");
    }
    out << puzzleLineEnd;
    out.flush();
}

}  // namespace

bool writePuzzleFile(const std::string& name) {
    // Binary mode: the line ends are the system's puzzleLineEnd, exactly as written.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    const std::int32_t width = gameState.width;
    const std::int32_t height = gameState.height;
    out << height << puzzleLineEnd << width << puzzleLineEnd;
    for (std::int32_t row = 0; row < height; ++row) {
        writeClueLine(out, row * width, 1, width);
    }
    out << puzzleLineEnd;
    out.flush();
    for (std::int32_t column = 0; column < width; ++column) {
        writeClueLine(out, column, width, height);
    }
    out.close();
    return !out.fail();
}
