// Checking clues, taking them from a picture, and moving them in and out of the game state.
#include "puzzle/puzzle_clues.h"

#include <algorithm>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/line_runs.h"
#include "puzzle/palette.h"
#include "puzzle/puzzle_file.h"

namespace {

// The cells the runs need: their lengths, and one blank between neighbours of one colour.
std::int64_t neededCells(const RunLine& line) {
    // The sum is 64-bit because a single run length may already be near the 32-bit limit. Runs of
    // 3 and 2 in colour 1 followed by 1 in colour 2 need 3 + 1 + 2 + 1 = 7 cells.
    std::int64_t cells = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        cells += line[i].length;
        // Runs of different colours may touch, since the colour change alone separates them.
        if (i > 0 && line[i - 1].color == line[i].color) {
            ++cells;
        }
    }
    return cells;
}

// "row 3" or "column 2" for the line of this index, counted from 1.
std::string lineName(const PuzzleClues& clues, std::size_t index) {
    // Columns follow the rows in the line list, so with 3 rows index 4 gives "column 2" (4 - 3 +
    // 1).
    const auto height = static_cast<std::size_t>(clues.height);
    return index < height ? "row " + std::to_string(index + 1)
                          : "column " + std::to_string(index - height + 1);
}

}  // namespace

// The first problem found is the one reported. The checks build on each other: sizes, then the
// number of lines, then each line's runs, then whether those runs fit.
void checkPuzzleClues(const PuzzleClues& clues) {
    if (!isAcceptedPuzzleSize(clues.height, clues.width)) {
        throw PuzzleFormatError("a board of " + std::to_string(clues.width) + " x " +
                                std::to_string(clues.height) + " cells is larger than " +
                                std::to_string(maxPuzzleSide) + " a side or " +
                                std::to_string(maxPuzzleCells) + " cells in all");
    }
    // The size check has already refused negative sizes, so neither value can wrap when converted
    // to unsigned here.
    if (clues.lines.size() != static_cast<std::size_t>(clues.height) + clues.width) {
        throw PuzzleFormatError("the clues do not have one line per row and per column");
    }
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        const std::int64_t room =
            i < static_cast<std::size_t>(clues.height) ? clues.width : clues.height;
        for (const Run& run : clues.lines[i]) {
            // Lengths must be checked before neededCells adds them up, or a negative one could
            // cancel out another run that is too long.
            if (run.length < 1) {
                throw PuzzleFormatError("the clues of " + lineName(clues, i) +
                                        " have a run of length " + std::to_string(run.length));
            }
            // The writers index the palette by colour, and write black-and-white runs without
            // one: either way another colour would not come back.
            if (!isPaletteIndex(run.color) || (!clues.colorMode && run.color != 0)) {
                throw PuzzleFormatError("the clues of " + lineName(clues, i) + " have colour " +
                                        std::to_string(run.color) +
                                        (clues.colorMode ? ", outside the palette (0 to 15)"
                                                         : " in a black-and-white puzzle"));
            }
        }
        // A line without runs needs 0 cells, so it passes even on a board whose other side is 0.
        if (neededCells(clues.lines[i]) > room) {
            throw PuzzleFormatError("the clues of " + lineName(clues, i) + " need more than its " +
                                    std::to_string(room) + " cells");
        }
    }
}

PuzzleClues cluesOfPicture(std::int32_t height, std::int32_t width,
                           const std::vector<std::int32_t>& picture, bool colorMode) {
    PuzzleClues clues;
    clues.height = height;
    clues.width = width;
    clues.colorMode = colorMode;
    // A cell's palette index, every one 0 in black-and-white; -1 is a blank cell.
    const auto colorOf = [colorMode](std::int32_t color) {
        // Blanks keep their -1 in both modes. In black-and-white, neighbouring cells of different
        // colours become one run, as both map to 0.
        return color >= 0 && !colorMode ? 0 : color;
    };
    const auto w = static_cast<std::size_t>(width);
    for (std::int32_t row = 0; row < height; ++row) {
        clues.lines.push_back(
            lineRuns(picture, static_cast<std::size_t>(row) * w, 1, width, colorOf));
    }
    for (std::int32_t column = 0; column < width; ++column) {
        // A column starts at its own index in the first row and steps a whole row at a time: with
        // width 5, column 2 visits cells 2, 7, 12 and so on.
        clues.lines.push_back(
            lineRuns(picture, static_cast<std::size_t>(column), w, height, colorOf));
    }
    return clues;
}

ClueTable clueTableOf(const PuzzleClues& clues) {
    ClueTable table;
    table.reserve(clues.lines.size());
    const std::int32_t placeholderColor = clues.colorMode ? PaletteIndex::LightGrey : 0;
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        const bool row = i < static_cast<std::size_t>(clues.height);
        // Bounds are cell indices counted from 0, so a row of 10 cells gets 0 to 9.
        const std::int32_t last = (row ? clues.width : clues.height) - 1;
        ClueList list;
        for (const Run& run : clues.lines[i]) {
            list.push_back(Clue{run.length, run.color, 0, last, false});
        }
        // Every line ends up with at least one clue. cluesOfGame drops this placeholder again by
        // its length of 0.
        if (list.empty()) {
            list.push_back(Clue{0, placeholderColor, 0, last, false});
        }
        table.push_back(std::move(list));
    }
    return table;
}

// The clues are not checked here, so they must already be consistent, with rows first in the line
// list.
void installPuzzleClues(const PuzzleClues& clues) {
    GameState& g = gameState;
    g.colorMode = clues.colorMode;
    g.height = clues.height;
    g.width = clues.width;
    resetBoardCells();
    g.clueTable = clueTableOf(clues);
    // Both counts restart at 0 because the loop only raises them; otherwise a larger count from
    // the previous puzzle would remain.
    g.layout.rowClueSlots = 0;
    g.layout.columnClueSlots = 0;
    for (std::size_t i = 0; i < g.clueTable.size(); ++i) {
        const bool row = i < static_cast<std::size_t>(clues.height);
        // The reference selects the counter for this line's side, so each ends as the longest clue
        // list among its own lines.
        std::int32_t& slots = row ? g.layout.rowClueSlots : g.layout.columnClueSlots;
        slots = std::max(slots, static_cast<std::int32_t>(g.clueTable[i].size()));
    }
    computeLayout();
}

PuzzleClues cluesOfGame() {
    const GameState& g = gameState;
    PuzzleClues clues;
    clues.width = g.width;
    clues.height = g.height;
    clues.colorMode = g.colorMode;
    for (const ClueList& list : g.clueTable) {
        RunLine line;
        for (const Clue& clue : list) {
            // A line holding only the placeholder becomes an empty run line, which keeps its
            // position, so the line count still matches height + width.
            if (clue.length > 0) {
                // Black-and-white runs get colour 0 whatever the table holds, as checkPuzzleClues
                // accepts no other.
                line.push_back(Run{clue.length, g.colorMode ? clue.color : 0});
            }
        }
        clues.lines.push_back(std::move(line));
    }
    return clues;
}
