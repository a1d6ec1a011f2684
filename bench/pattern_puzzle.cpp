// Stripes two cells wide every five cells give every line of any size several short runs.
#include "bench/pattern_puzzle.h"

#include <string>

#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"

void loadPatternPuzzle(int side, const char* fileName) {
    std::string text;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            text += (row + 2 * column) % 5 < 2 ? '#' : '.';
        }
        text += '\n';
    }
    putGridOnBoard(parseGridText(text));
    writePuzzleFile(fileName);
    installPuzzleClues(readAnyPuzzle(fileName));
}
