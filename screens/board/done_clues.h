// The done clue numbers of the board, kept up to its cells.
#pragma once

#include <cstddef>
#include <cstdint>

// Brings gameState.doneClues up to the board's cells and clues, to whether the helpers are on,
// and to the lines where Check crosses out a mark. Only the lines whose cells changed since the
// last call are worked out again, nothing when cellChanges has not moved or the helpers are off,
// so it may be called before every frame.
void refreshDoneClues();

// Whether the clue `index` (counted from the line's first) of `line` (rows, then columns) shows
// as done: false while the helpers are off, on a line where Check crosses out a mark, and for a
// clue the flags do not hold.
bool clueDone(std::int32_t line, std::size_t index);
