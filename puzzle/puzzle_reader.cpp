// Reads a puzzle text file into the board, the clue table, the slot counts and the layout.
#include <algorithm>

#include "puzzle/board_setup.h"
#include "puzzle/file_bytes.h"
#include "puzzle/game_state.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_text.h"

namespace {

// The clue lines after the header, until the end of the text or a number that cannot be read.
// A clean end recomputes the layout; a failed read keeps the lines read so far and drops the
// line in progress.
void readClueLines(PuzzleText& text) {
    GameState& g = gameState;
    BoardLayout& layout = g.layout;
    layout.rowClueSlots = 0;
    layout.columnClueSlots = 0;
    ClueList pending;
    std::int32_t line = 0;
    while (!text.failed()) {
        int c = text.take();
        while (c != '\n' && c != PuzzleText::end && isTextWhiteSpace(c)) {
            c = text.take();
        }
        if (c == PuzzleText::end) {
            // The last line may lack its "\n"; it then always counts towards the column slots.
            if (!pending.empty()) {
                layout.columnClueSlots =
                    std::max(layout.columnClueSlots, static_cast<std::int32_t>(pending.size()));
                g.clueTable.push_back(pending);
            }
            computeLayout();
            return;
        }
        if (c == '\n') {
            std::int32_t& slots = line < g.height ? layout.rowClueSlots : layout.columnClueSlots;
            slots = std::max(slots, static_cast<std::int32_t>(pending.size()));
            g.clueTable.push_back(pending);
            pending.clear();
            ++line;
            if (line == g.height) {
                text.take();  // the empty separator line; a missing one costs the next character
            }
            continue;
        }
        if (c < '0' || c > '9') {
            continue;  // anything else is skipped, a minus sign or a comma included
        }
        text.putBack();
        Clue clue{0, 0, 0, line < g.height ? g.width - 1 : g.height - 1, false};
        text.extract(clue.length);
        if (g.colorMode) {
            text.extract(clue.color);
        }
        pending.push_back(clue);
    }
}

}  // namespace

bool isColorPuzzleName(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    const char c = name[name.size() - 4];
    const char p = name[name.size() - 3];
    return (c == 'c' || c == 'C') && (p == 'p' || p == 'P');
}

bool isAcceptedPuzzleSize(std::int32_t height, std::int32_t width) {
    return height >= 0 && height <= maxPuzzleSide && width >= 0 && width <= maxPuzzleSide &&
           std::int64_t{height} * width <= maxPuzzleCells;
}

bool readPuzzleFile(const std::string& name) {
    GameState& g = gameState;
    g.colorMode = isColorPuzzleName(name);
    std::string bytes;
    if (!readFileBytes(name, bytes)) {
        return false;
    }
    PuzzleText text(bytes);

    // A size that cannot be read keeps its old value; a size out of range changes nothing.
    std::int32_t height = g.height;
    std::int32_t width = g.width;
    text.extract(height);
    text.extract(width);
    if (!isAcceptedPuzzleSize(height, width)) {
        return false;
    }
    g.clueTable.clear();
    g.height = height;
    g.width = width;
    resetBoardCells();
    text.take();  // the line end after the width
    readClueLines(text);
    return true;
}
