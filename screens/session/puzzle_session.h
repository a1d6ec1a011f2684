// The puzzle being played as a session: its progress saved while it is played and restored
// when it comes back.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/tick_count.h"

// Called whenever a new puzzle has been installed in the game state (an opened or dropped file,
// Generate, a library puzzle, an endless puzzle): saves the puzzle being left, then restores the
// new one's saved board and time when it has a save; the undo history then starts at the
// restored board. The puzzle being played, installed once more, starts afresh instead (with a
// blank board and no time), keeping its solves and best time.
// A save that reads but is malformed is set aside as .bad; one that is there but cannot be read
// is left as it is, with a notice of why, and the session writes nothing over it until the
// puzzle starts afresh. The first session after keepPuzzleSaves(true) claims the saves
// (claimSaves); while another game has them, every session reads saves but writes none, and its
// notice says so. origin is the puzzle's file path (library files as
// "puzzles/COLLECTION/NAME.txt"), or "" for a generated puzzle.
void beginPuzzleSession(const std::string& origin);

// Opens the last puzzle played, as it was left, as one step of the history; false (and nothing
// changes) when there is none or its save cannot be read.
bool continueLastPuzzle();

// True when there is a last puzzle to continue, for showing "Continue".
bool hasLastPuzzle();

// How long the board must rest after a change before its save is written.
constexpr std::uint32_t savePauseMilliseconds = 2000;

// Switches the keeping of saves on or off (off at load, so that code that plays puzzles without
// the shell writes nothing), letting go of the saves' claim. The shell switches it on at
// start-up; while off, the functions here do nothing and there is no last puzzle.
void keepPuzzleSaves(bool on);

// Test hook: the clock the frame loop gives the session's ticks is systemTickCount(), or the
// source given here (a test's own time); an empty source brings systemTickCount() back.
void setPuzzleSessionClock(TickSource source);
std::uint32_t puzzleSessionNow();

// Called from the frame loop with puzzleSessionNow(): takes in the board's changes, and writes the
// save once savePauseMilliseconds have passed since the last one with no further change. True
// when that showed a notice (a failed write, or the first write a session held back), so a
// frame is due.
bool tickPuzzleSession(std::uint32_t now);

// How long the frame loop may wait before the next tick is due to write a save; -1 when none is.
std::int32_t puzzleSaveWaitMilliseconds(std::uint32_t now);

// Called after an undo (redone false) or a redo brought back another whole puzzle: saves the one
// left, and takes the time and the best time of the one back from its save, keeping the board
// the history gave.
void followPuzzleThroughHistory(bool redone);

// Writes the puzzle's save now when it has one or was changed: at exit.
void endPuzzleSession();
