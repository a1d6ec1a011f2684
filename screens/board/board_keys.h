// The board screen's keys: a cell cursor, painting and marking from it, colours, undo and redo.
// Keys are Win32 virtual-key codes, the numbering every backend's key messages use.
#pragma once

#include <cstdint>

// The virtual-key codes the board answers to; letters and digits are their ASCII capitals.
namespace BoardKey {
constexpr std::uint32_t Space = 0x20;
constexpr std::uint32_t Left = 0x25;
constexpr std::uint32_t Up = 0x26;
constexpr std::uint32_t Right = 0x27;
constexpr std::uint32_t Down = 0x28;
}  // namespace BoardKey

// The modifier keys held when a key went down.
struct KeyModifiers {
    bool shift;
    bool control;
};

// One key press on the board screen:
// - arrows move the cursor one cell, stopping at the grid's edge; with Shift they stretch a
//   rectangle from the cell where Shift-moving began, shown as a drag shows its own; an arrow
//   without Shift drops that rectangle;
// - Space applies the left rule (paint, or clear when all painted) to the rectangle, or else
//   to the cursor's cell; X applies the right rule (mark blank) the same way;
// - 1 to 9 in colour puzzles make current the first to ninth colour the clues use, in the order
//   of the clue table (rows top down, then columns left to right, each line's clues in order);
// - H gives a hint (hintKey);
// - Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo.
// Arrows, Space, X and the digits show the cursor; on a board without cells they do nothing.
// Every other key does nothing. A repeat (the key held down) acts as the repeat rule of
// key_repeats.h allows: arrows and digits always, Space, X, undo and redo at most once per frame,
// H never.
void boardKeyDown(std::uint32_t virtualKey, KeyModifiers modifiers, bool repeat);
