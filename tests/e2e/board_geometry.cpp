// Reading a puzzle file and placing its board the way the game centres it on the screen.
#include "tests/e2e/board_geometry.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// The board plane at depth -30 has 24 pixels a unit in a window 600 pixels high, and as many
// more as the window is higher, centred on the window's middle; cells are one unit and the clue
// areas sit 0.15 from the grid. The whole board is centred, so the grid starts at
// x = (rowSlots + 0.15 - 10) / 2 and its top at y = (10 - columnSlots - 0.15) / 2.
constexpr double gap = 0.15;

double pixelsPerUnit(const PuzzleOnScreen& puzzle) {
    return 24.0 * puzzle.windowHeight / 600.0;
}

double gridLeftPixel(const PuzzleOnScreen& puzzle) {
    return puzzle.windowWidth / 2.0 +
           pixelsPerUnit(puzzle) * (puzzle.rowSlots + gap - puzzle.columns) / 2.0;
}

double gridTopPixel(const PuzzleOnScreen& puzzle) {
    return puzzle.windowHeight / 2.0 -
           pixelsPerUnit(puzzle) * (puzzle.rows - puzzle.columnSlots - gap) / 2.0;
}

}  // namespace

int PuzzleOnScreen::cellX(int column) const {
    return static_cast<int>(gridLeftPixel(*this) + pixelsPerUnit(*this) * (column + 0.5));
}

int PuzzleOnScreen::cellY(int row) const {
    return static_cast<int>(gridTopPixel(*this) + pixelsPerUnit(*this) * (row + 0.5));
}

int PuzzleOnScreen::lastRowSlotX() const {
    return static_cast<int>(gridLeftPixel(*this) - pixelsPerUnit(*this) * (gap + 1.0)) + 3;
}

int PuzzleOnScreen::lastColumnSlotY() const {
    return static_cast<int>(gridTopPixel(*this) - pixelsPerUnit(*this) * (gap + 1.0)) + 3;
}

bool showsNoHighlight(const Screenshot& shot, const PuzzleOnScreen& puzzle) {
    const int cell = static_cast<int>(pixelsPerUnit(puzzle));
    for (int row = 0; row < puzzle.rows; ++row) {
        if (!near(shot.at(puzzle.lastRowSlotX(), puzzle.cellY(row) - cell / 2 + 3), unknownGrey)) {
            return false;
        }
    }
    for (int column = 0; column < puzzle.columns; ++column) {
        if (!near(shot.at(puzzle.cellX(column) - cell / 2 + 3, puzzle.lastColumnSlotY()),
                  unknownGrey)) {
            return false;
        }
    }
    return true;
}

bool showsSolved(const Screenshot& shot) {
    return countPixels(shot, 560, 5, 790, 50, [](Rgb8 c) {
               return near(c, Rgb8{255, 0, 0}, 40);
           }) > 50;
}

PuzzleOnScreen readPuzzleOnScreen(const std::string& path, bool color) {
    std::ifstream file(path);
    PuzzleOnScreen puzzle;
    std::string text;
    if (!std::getline(file, text) || (puzzle.rows = std::stoi(text)) <= 0 ||
        !std::getline(file, text) || (puzzle.columns = std::stoi(text)) <= 0) {
        return {};
    }
    while (std::getline(file, text)) {
        // Files the Windows game writes end their lines in "\r\n".
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        if (text.empty()) {
            continue;  // the line between the row clues and the column clues
        }
        std::istringstream numbers(text);
        std::vector<FileClue> clues;
        FileClue clue{0, color ? 15 : 0};
        while (numbers >> clue.length && (!color || numbers >> clue.color)) {
            clues.push_back(clue);
        }
        puzzle.lines.push_back(clues);
    }
    if (static_cast<int>(puzzle.lines.size()) != puzzle.rows + puzzle.columns) {
        return {};
    }
    for (int line = 0; line < puzzle.rows + puzzle.columns; ++line) {
        int& slots = line < puzzle.rows ? puzzle.rowSlots : puzzle.columnSlots;
        slots = std::max(slots, static_cast<int>(puzzle.lines[line].size()));
    }
    return puzzle;
}

const Rgb8 paletteColors[16] = {
    {51, 51, 51},  {255, 0, 0},     {0, 255, 0}, {0, 0, 255},     {255, 0, 255}, {255, 255, 0},
    {0, 255, 255}, {255, 255, 255}, {128, 0, 0}, {0, 128, 0},     {0, 0, 128},   {128, 0, 128},
    {128, 128, 0}, {0, 128, 128},   {0, 0, 0},   {238, 238, 238},
};
