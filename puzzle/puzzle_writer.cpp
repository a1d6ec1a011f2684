// Writes the clues of the board's picture as a puzzle text file, through our format's one writer.
#include <fstream>

#include "puzzle/format_codecs.h"
#include "puzzle/game_state.h"
#include "puzzle/picture_clues.h"
#include "puzzle/puzzle_file.h"

bool writePuzzleFile(const std::string& name) {
    const GameState& g = gameState;
    const PuzzleClues clues =
        cluesOfPicture(g.height, g.width, pictureIndices(g.board, g.colorMode), g.colorMode);
    const std::string text = pzlFileText(clues, g.colorMode, true);
    // Binary mode: the line ends are the system's puzzleLineEnd, exactly as written.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}
