// Opens a puzzle of any format: read and checked whole before the board changes.
#include "puzzle/open_puzzle.h"

#include <new>

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_formats.h"

namespace {

// The first colour the clues use; 0 when there is none.
std::int32_t firstColor(const PuzzleClues& clues) {
    for (const RunLine& line : clues.lines) {
        if (!line.empty()) {
            return line.front().color;
        }
    }
    return 0;
}

}  // namespace

std::string openPuzzle(const std::string& name) {
    PuzzleClues clues;
    try {
        // A player may drop any file on the window: only a puzzle's extension is taken as one.
        if (findPuzzleFormat(name) == nullptr) {
            throw PuzzleFormatError("its name does not end in a puzzle extension (" +
                                    puzzleExtensions() + ")");
        }
        clues = readAnyPuzzle(name);
    } catch (const PuzzleFormatError& error) {
        return "Cannot open the puzzle \"" + name + "\": " + error.what() + ".";
    } catch (const std::bad_alloc&) {
        return "Cannot open the puzzle \"" + name + "\": it does not fit in memory.";
    }
    playPuzzleClues(clues);
    return "";
}

void playPuzzleClues(const PuzzleClues& clues) {
    beginPuzzleChange();
    installPuzzleClues(clues);
    gameState.currentColor = clues.colorMode ? firstColor(clues) : 0;
    endPuzzleChange();
    gameState.mode = AppMode::Playing;
    gameState.puzzleReady = true;
}
