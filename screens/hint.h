// The in-game hint: one cell the player has wrong or has not shown yet, set on the board.
#pragma once

#include <cstdint>

#include "puzzle/game_state.h"

struct Hint {
    bool found = false;       // false: nothing left to show, or the clues have no answer
    BoardCell cell{};         // the cell set on the board
    bool correction = false;  // it held a mark no answer allows, now replaced
};

// Looks at gameState's board and clues with the complete solver and sets one cell:
// - when no answer keeps the player's marks (Filled with their colour, Empty), the first
//   marked cell in row-major order that differs from the first answer found without the
//   marks becomes that answer's value (a correction);
// - else the first Unknown cell in row-major order whose value every answer keeping the marks
//   shares, preferring cells settled before any guess (the ones the player could reason out
//   from the board); it becomes that value.
// Takes at most a few seconds on a large puzzle with many answers; then gives no hint.
Hint giveHint();

// How long the board outlines a hint's cell, in milliseconds.
constexpr std::uint32_t hintShownMilliseconds = 1500;

// The hint key: giveHint as one undoable step of the board, its cell remembered in
// gameState.hint to be outlined for hintShownMilliseconds. Nothing changes when there is none.
void hintKey();

// True while the latest hint's cell is outlined.
bool hintHighlighted();

// Milliseconds until the latest hint's outline goes; 0 when none shows.
std::uint32_t hintOutlineMillisecondsLeft();
