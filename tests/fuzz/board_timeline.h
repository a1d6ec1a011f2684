// The boards a play session has seen, one per recorded step of the history, to check that undo
// and redo walk back and forth through exactly those boards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A digest of the puzzle as the history restores it: sizes, colour mode, each cell's state and
// colour, each clue's length and colour (not the selection, nor the solver's clue bounds).
std::uint64_t boardDigest();

// Where the history's undo and redo sides stand: their sizes and the newest undo step.
struct HistoryMark {
    std::size_t undoSteps;
    std::size_t redoSteps;
    const void* newestUndo;  // null when there is none
};

// The history's mark now.
HistoryMark historyMark();

// The digests of the boards on either side of the history's present, as the harness expects them.
class BoardTimeline {
  public:
    // Starts with the board now on the game and an empty history.
    BoardTimeline();

    // Checks what one step of the session did to the history, aborting when it breaks a rule:
    // a history key (undo, redo) moves at most one step and shows the board seen there; any other
    // step records at most one step, which drops every redo step, and a step that records none
    // leaves the board as it was.
    void afterStep(const HistoryMark& before, bool historyKey);

    // Undoes every step the history holds and redoes them all, aborting unless each shows the
    // board recorded for it.
    void walkBackAndForth();

  private:
    std::vector<std::uint64_t> boards_;  // the board after each recorded step, oldest first
    std::size_t present_ = 0;            // index of the board shown now
};
