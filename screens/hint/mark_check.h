// The Check helper: the answers' values worked out on a worker thread once per puzzle, and the
// marks on the board that fit none of them.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/game_state.h"

// Seconds the answers' values may take for one puzzle; past them, Check shows nothing on it.
constexpr double markCheckSeconds = 10.0;

// For the frame loop, before each frame. While Check is on: drops the values and any pending
// work once the puzzle on the board is another (its size, clues or colour mode), starts working
// them out on the worker thread when the puzzle has none and none are pending, and in a later
// call takes them once the worker has them (saying in a line notice when memory ran out for
// them). While it is off: stops pending work (values made stay for the puzzle). True when the
// crosses may have changed.
bool refreshMarkCheck();

// True while the answers' values are worked out.
bool markCheckPending();

// Test hook: waits until pending work has its values, which refreshMarkCheck then takes.
void awaitMarkCheck();

// Stops pending work and forgets everything the check holds: the pending work's values are never
// used, and the next refreshMarkCheck with Check on starts afresh.
void dropMarkCheck();

// The cells whose mark no answer of the board's puzzle has, in reading order, left out those a
// drag's rectangle covers. Empty while Check is off, while the values are worked out, when they
// belong to another puzzle, and when they could not be found (the time or the memory ran out, or
// the clues have no answer).
const std::vector<BoardCell>& wrongMarks();
