// What the harnesses share: a scratch file, a broken invariant's report, and board comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/game_state.h"

// Reports the broken invariant on stderr and aborts, which libFuzzer records as a crash.
[[noreturn]] void invariantBroken(const char* what);

// Aborts through invariantBroken unless the condition holds.
inline void require(bool condition, const char* what) {
    if (!condition) {
        invariantBroken(what);
    }
}

// A file name of this process's own in the temporary folder, ending in the suffix.
std::string scratchFile(const char* suffix);

// Replaces the named file with exactly these bytes.
void writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size);

// A fresh game state with the default board, as at start-up.
void resetGame();

// True when the two states agree in sizes, cells, clue table (every field), slots and layout.
bool samePuzzle(const GameState& a, const GameState& b);

// True when every cell the board has settled agrees with the picture (row-major, the board's
// size): a Filled cell is Filled there, in colour puzzles in the same colour, and an Empty one
// is not Filled there.
bool settledCellsAgree(const CellGrid& picture);

// True when every cell of the board is Unknown, Filled or Empty.
bool cellStatesValid();
