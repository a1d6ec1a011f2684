// Reads a puzzle text file into the board, the clue table, the slot counts and the layout.
#include <algorithm>
#include <new>

#include "puzzle/board_setup.h"
#include "puzzle/file_bytes.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_text.h"

namespace {

// Everything a read gives the game state, built aside so a failed allocation changes nothing.
struct ReadPuzzle {
    std::int32_t height = 0;
    std::int32_t width = 0;
    CellGrid board;
    ClueTable clueTable;
    std::int32_t rowClueSlots = 0;
    std::int32_t columnClueSlots = 0;
    bool cleanEnd = false;  // the clue lines ran to the end of the text
    std::string refusal;    // why the text is refused; empty while it is taken
};

// The clue lines after the header, until the end of the text or a number that cannot be read.
// A failed read keeps the lines read so far and drops the line in progress.
void readClueLines(PuzzleText& text, bool colorMode, ReadPuzzle& read) {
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
                read.columnClueSlots =
                    std::max(read.columnClueSlots, static_cast<std::int32_t>(pending.size()));
                read.clueTable.push_back(pending);
            }
            read.cleanEnd = true;
            return;
        }
        if (c == '\n') {
            std::int32_t& slots = line < read.height ? read.rowClueSlots : read.columnClueSlots;
            slots = std::max(slots, static_cast<std::int32_t>(pending.size()));
            read.clueTable.push_back(pending);
            pending.clear();
            ++line;
            if (line == read.height) {
                text.take();  // the empty separator line; a missing one costs the next character
            }
            continue;
        }
        if (c < '0' || c > '9') {
            continue;  // anything else is skipped, a minus sign or a comma included
        }
        text.putBack();
        Clue clue{0, 0, 0, line < read.height ? read.width - 1 : read.height - 1, false};
        text.extract(clue.length);
        if (colorMode) {
            text.extract(clue.color);
            if (!text.failed() && !isPaletteIndex(clue.color)) {
                read.refusal = "line " + std::to_string(text.lineNumber()) + ": colour " +
                               std::to_string(clue.color) + " is outside the palette (0 to 15)";
                return;
            }
        }
        pending.push_back(clue);
    }
}

// Reads the text into read; false when the sizes or a colour are refused. Throws
// std::bad_alloc.
bool parsePuzzle(const std::string& bytes, bool colorMode, ReadPuzzle& read) {
    PuzzleText text(bytes);
    // A size that cannot be read keeps its old value; a size out of range changes nothing.
    read.height = gameState.height;
    read.width = gameState.width;
    text.extract(read.height);
    text.extract(read.width);
    if (!isAcceptedPuzzleSize(read.height, read.width)) {
        return false;
    }
    read.board.assign(static_cast<std::size_t>(std::int64_t{read.height} * read.width),
                      Cell{CellState::Unknown, 0, 0});
    text.take();  // the line end after the width
    readClueLines(text, colorMode, read);
    return read.refusal.empty();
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

bool readPuzzleFile(const std::string& name, std::string* refusal) {
    GameState& g = gameState;
    g.colorMode = isColorPuzzleName(name);
    ReadPuzzle read;
    try {
        std::string bytes;
        if (!readFileBytes(name, bytes, maxPzlFileBytes) ||
            !parsePuzzle(bytes, g.colorMode, read)) {
            if (refusal != nullptr) {
                *refusal = read.refusal;
            }
            return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    g.height = read.height;
    g.width = read.width;
    g.board.swap(read.board);
    ++g.cellChanges;
    g.clueTable.swap(read.clueTable);
    g.layout.rowClueSlots = read.rowClueSlots;
    g.layout.columnClueSlots = read.columnClueSlots;
    // Only a clean end places the board anew; an early one keeps the old placement.
    if (read.cleanEnd) {
        computeLayout();
    }
    return true;
}
