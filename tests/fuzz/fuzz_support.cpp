// The harnesses' shared checks, written against the game state only.
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "puzzle/board_setup.h"

namespace {

// Counts the bounds and the fixed flag too, which boardDigest leaves out.
bool sameClue(const Clue& a, const Clue& b) {
    return a.length == b.length && a.color == b.color && a.leftBound == b.leftBound &&
           a.rightBound == b.rightBound && a.fixed == b.fixed;
}

// The colour counts even in a cell that is not Filled, and so does the selection.
bool sameCell(const Cell& a, const Cell& b) {
    return a.state == b.state && a.color == b.color && a.selected == b.selected;
}

// Floats compared bit for bit through ==: both sides come from the same computation.
bool sameLayout(const BoardLayout& a, const BoardLayout& b) {
    return a.rowClueSlots == b.rowClueSlots && a.columnClueSlots == b.columnClueSlots &&
           a.boardLeft == b.boardLeft && a.boardTop == b.boardTop && a.gridLeft == b.gridLeft &&
           a.gridTop == b.gridTop;
}

}  // namespace

// The message goes to stderr, which is not fully buffered, because abort runs no destructors and
// need not flush open streams.
void invariantBroken(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// Only builds the name and creates nothing. The process id keeps fuzzers running side by side
// apart, while within one process the same suffix gives the same name again.
std::string scratchFile(const char* suffix) {
    return "/tmp/grilo-fuzz-" + std::to_string(getpid()) + suffix;
}

void writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void resetGame() {
    // libFuzzer runs many inputs in one process, so what the last one left must go before the
    // default board is set up.
    gameState = GameState{};
    setupDefaultBoard();
}

bool samePuzzle(const GameState& a, const GameState& b) {
    // Sizes are settled first because the loops below index b by a's counts.
    if (a.width != b.width || a.height != b.height || a.board.size() != b.board.size() ||
        a.clueTable.size() != b.clueTable.size() || !sameLayout(a.layout, b.layout)) {
        return false;
    }
    for (std::size_t i = 0; i < a.board.size(); ++i) {
        if (!sameCell(a.board[i], b.board[i])) {
            return false;
        }
    }
    for (std::size_t line = 0; line < a.clueTable.size(); ++line) {
        const ClueList& first = a.clueTable[line];
        const ClueList& second = b.clueTable[line];
        if (first.size() != second.size()) {
            return false;
        }
        auto other = second.begin();
        for (const Clue& clue : first) {
            if (!sameClue(clue, *other++)) {
                return false;
            }
        }
    }
    return true;
}

// Unknown cells pass, so an unfinished solve is accepted while a single wrong mark fails.
bool settledCellsAgree(const CellGrid& picture) {
    if (picture.size() != gameState.board.size()) {
        return false;
    }
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const Cell& cell = gameState.board[i];
        const bool filledThere = picture[i].state == CellState::Filled;
        // Colours count only in colour mode; otherwise a Filled cell matches a Filled one whatever
        // their color fields hold.
        if (cell.state == CellState::Filled &&
            (!filledThere || (gameState.colorMode && cell.color != picture[i].color))) {
            return false;
        }
        if (cell.state == CellState::Empty && filledThere) {
            return false;
        }
    }
    return true;
}

// An enum can hold a value that names no enumerator, so each cell is compared with the three
// states.
bool cellStatesValid() {
    for (const Cell& cell : gameState.board) {
        if (cell.state != CellState::Unknown && cell.state != CellState::Filled &&
            cell.state != CellState::Empty) {
            return false;
        }
    }
    return true;
}
