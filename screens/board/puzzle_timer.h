// The time spent on the puzzle, counted between the game loop's ticks.
#pragma once

#include <cstdint>
#include <string>

// Adds the milliseconds since the last tick to the puzzle's time when the board was shown with
// the puzzle unsolved (so call it before anything changes that); the first tick only starts the
// count. `now` is systemTickCount(), which may wrap.
void tickPuzzleTimer(std::uint32_t now);

// The puzzle's time in whole seconds as "m:ss", or "h:mm:ss" from an hour on.
std::string puzzleTimeText();

// A time in whole seconds, as puzzleTimeText writes it.
std::string timeText(std::uint64_t milliseconds);
