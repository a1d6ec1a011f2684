// Reads our own puzzle file from its bytes, and into the game state: board, clue table, slot
// counts and layout.
#include <algorithm>
#include <new>

#include "puzzle/board_setup.h"
#include "puzzle/file_bytes.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_text.h"
#include "puzzle/pzl_table.h"

namespace {

// Refuses the file when the last extraction met a number too large to hold.
void refuseOverflow(const PuzzleText& text) {
    if (text.overflowed()) {
        throw PuzzleFormatError("line " + std::to_string(text.line()) +
                                ": a number too large to read");
    }
}

// Refuses a line holding more runs than its cells (a line without cells holds one: its
// placeholder), and a line past the rows and columns, less one: a board without rows reads its
// separator as a line of its own. Both bound the memory a file of tiny lines can claim.
void refuseExcess(const PuzzleText& text, const PzlTable& read, std::int32_t line,
                  std::size_t runs) {
    const std::int64_t lines = std::int64_t{read.height} + read.width + 1;
    if (line >= lines) {
        throw PuzzleFormatError("line " + std::to_string(text.line()) + ": more lines than the " +
                                std::to_string(read.height) + " rows and " +
                                std::to_string(read.width) + " columns");
    }
    const std::int32_t cells = line < read.height ? read.width : read.height;
    if (runs > static_cast<std::size_t>(std::max(cells, 1))) {
        throw PuzzleFormatError("line " + std::to_string(text.line()) + ": more runs than its " +
                                std::to_string(cells) + " cells");
    }
}

// The clue lines after the header, until the end of the text or a number that cannot be read.
// A failed read keeps the lines read so far and drops the line in progress; a number too large
// refuses the file (PuzzleFormatError).
void readClueLines(PuzzleText& text, bool colorMode, PzlTable& read) {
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
            refuseExcess(text, read, line, pending.size());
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
                throw PuzzleFormatError("line " + std::to_string(text.line()) + ": colour " +
                                        std::to_string(clue.color) +
                                        " is outside the palette (0 to 15)");
            }
        }
        refuseOverflow(text);
        if (text.failed()) {
            return;
        }
        pending.push_back(clue);
        refuseExcess(text, read, line, pending.size());
    }
}

}  // namespace

PzlTable readPzlTable(const std::string& bytes, bool colorMode) {
    PuzzleText text(bytes);
    PzlTable read;
    text.extract(read.height);
    read.heightRead = !text.failed();
    text.extract(read.width);
    read.widthRead = !text.failed();
    refuseOverflow(text);
    read.accepted = read.widthRead && isAcceptedPuzzleSize(read.height, read.width);
    if (read.accepted) {
        text.take();  // the line end after the width
        readClueLines(text, colorMode, read);
    }
    return read;
}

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
    std::string problem;
    return readPuzzleFile(name, problem);
}

bool readPuzzleFile(const std::string& name, std::string& problem) {
    GameState& g = gameState;
    g.colorMode = isColorPuzzleName(name);
    PzlTable read;
    CellGrid board;
    // One text for both causes: a file that cannot be opened, and sizes out of range.
    const char* const unopenedOrOutOfRange = "it cannot be opened, or its sizes are out of range";
    problem.clear();
    try {
        std::string bytes;
        const FileRead result = readFileBytes(name, bytes, maxPzlFileBytes);
        if (result != FileRead::Read) {
            problem = result == FileRead::CannotOpen ? unopenedOrOutOfRange
                                                     : fileReadProblem(result, maxPzlFileBytes);
            return false;
        }
        read = readPzlTable(bytes, g.colorMode);
        // A size that cannot be read keeps the board's; no line can be read after it.
        if (!read.widthRead) {
            read.height = read.heightRead ? read.height : g.height;
            read.width = g.width;
            read.accepted = isAcceptedPuzzleSize(read.height, read.width);
        }
        if (!read.accepted) {
            problem = unopenedOrOutOfRange;
            return false;
        }
        // Built aside, so a failed allocation changes nothing.
        board.assign(static_cast<std::size_t>(std::int64_t{read.height} * read.width),
                     Cell{CellState::Unknown, 0, 0});
    } catch (const PuzzleFormatError& error) {
        problem = error.what();
        return false;
    } catch (const std::bad_alloc&) {
        problem = fileReadProblem(FileRead::NoMemory, maxPzlFileBytes);
        return false;
    }
    g.height = read.height;
    g.width = read.width;
    g.board.swap(board);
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
