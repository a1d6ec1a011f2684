// Our own format through the table: the game's reader, and its writer's text from clues.
#include <sstream>

#include "puzzle/format_codecs.h"
#include "puzzle/game_state.h"
#include "puzzle/line_end.h"
#include "puzzle/puzzle_file.h"

namespace {

// One clue line as the game's writer writes it, its placeholder for a line without runs.
void writeLine(std::ostringstream& out, const RunLine& line, bool colorMode) {
    for (const Run& run : line) {
        out << run.length << ' ';
        if (colorMode) {
            out << run.color << ' ';
        }
    }
    if (line.empty()) {
        out << (colorMode ? "0 15" : "0 ");
    }
    out << puzzleLineEnd;
}

// The whole file, its lines ended as the system's puzzle files are; colorMode is the name's,
// which decides how the file is read back. The reader takes the separator line after the last
// row, so a puzzle without rows has none: it would be read as a first column.
std::string pzlText(const PuzzleClues& clues, bool colorMode) {
    std::ostringstream out;
    out << clues.height << puzzleLineEnd << clues.width << puzzleLineEnd;
    const auto height = static_cast<std::size_t>(clues.height);
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        writeLine(out, clues.lines[i], colorMode);
        if (i + 1 == height) {
            out << puzzleLineEnd;
        }
    }
    return out.str();
}

}  // namespace

PuzzleClues readPzlPuzzle(const std::string& name) {
    // The game's reader works on the game state; the state is kept as it was, so reading
    // through the table has no side effect.
    const GameState saved = gameState;
    std::string problem;
    const bool read = readPuzzleFile(name, problem);
    const PuzzleClues clues = cluesOfGame();
    gameState = saved;
    if (!read) {
        throw PuzzleFormatError(problem);
    }
    return clues;
}

std::string writePzlPuzzle(const PuzzleClues& clues) {
    return pzlText(clues, false);
}

std::string writeCpzlPuzzle(const PuzzleClues& clues) {
    return pzlText(clues, true);
}
