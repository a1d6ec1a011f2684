// The in-game hint: worked out on a worker thread, shown as a line and the cells that follow
// from it, and set by a second press of the hint key.
#pragma once

#include <cstdint>

#include "puzzle/game_state.h"
#include "screens/hint_search.h"

// Seconds all of one hint's searches may take together.
constexpr double hintSeconds = 3.0;

// How long the board outlines the cells a hint set, in milliseconds.
constexpr std::uint32_t hintShownMilliseconds = 1500;

// How often the frame loop looks for a pending hint's result, in milliseconds.
constexpr std::int32_t hintPollMilliseconds = 20;

struct Hint {
    bool found = false;       // false: nothing set (see the step's text for why)
    BoardCell cell{};         // the first cell set
    bool correction = false;  // it held a mark no answer allows, now replaced
};

// The question findHint answers for the game state's puzzle, board and last edit.
HintQuestion hintQuestionOfGame();

// Works out the next hint on this thread and sets its cells at once (one cell for a correction,
// a probe or an answer's cell, all that follow for a line) as one undoable step.
Hint giveHint();

// The hint key. While a hint is worked out: nothing. While a proposed step shows and the board
// is as it was: sets its cells as one undoable step and outlines them. Otherwise starts working
// out a hint on the worker thread (a correction is set as soon as it arrives).
void hintKey();

// True while a hint is worked out.
bool hintPending();

// For the frame loop, before each frame: keeps the shown text and proposal while the marks stay
// as they were (through clicks and selections that change none); shows a pending hint's result
// once it is in, or drops the pending hint when the marks or the puzzle changed since it was
// asked for. True when the screen may have changed.
bool takeFinishedHint();

// Waits until a pending hint's worker has its result, which takeFinishedHint then takes; for
// tests that need to know when it comes.
void awaitPendingHint();

// awaitPendingHint, then takeFinishedHint: for tests and for play that has no frame loop.
void finishPendingHint();

// Stops the pending hint's worker and forgets it; its result is never shown.
void dropPendingHint();

// True while the latest hint's set cells are outlined.
bool hintHighlighted();

// Milliseconds until the latest hint's outline goes; 0 when none shows.
std::uint32_t hintOutlineMillisecondsLeft();

// True while the latest hint's text, and its proposed line and cells, still belong to the board
// (as takeFinishedHint last found it).
bool hintTextShown();
