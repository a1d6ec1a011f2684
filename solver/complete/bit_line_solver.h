// The exact line solver for black-and-white lines too long for one word, on rows of 64-bit
// words: the same reachability as the general solver, but each run's reachable cells are one
// bit set, so a long line costs a few word operations per run instead of a pass over its cells.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/complete/cell_values.h"
#include "solver/complete/complete_puzzle.h"

// Scratch bit sets of one line solve, sized once for the longest line and the most runs.
class BitLineWork {
  public:
    BitLineWork(std::int32_t maxLength, std::int32_t maxRuns);

    // Narrows cells[0..n) to the values some placement of runs[0..m) (all of colour 0) that
    // agrees with the cells gives them; other colours are dropped. False, with the cells
    // unchanged, when no placement agrees.
    bool solve(const Run* runs, std::int32_t m, ValueMask* cells, std::int32_t n);

  private:
    // Reachability from the line's start over places 0..n, the runs taken in the order of
    // `lengths`: row j of `reach` holds the places where the first j runs can have ended
    // (every other cell before blank), row j of `starts` the fitting starts of run j. Row j
    // is worked out only on its words firstWord[j]..lastWord[j], from run j's earliest start
    // to run j + 1's latest, where every placement of the whole line has them; the tables
    // must be zero before, so the words left out read as zero.
    void sweep(const std::int32_t* lengths, std::int32_t m, std::int32_t n,
               const std::uint64_t* blank, const std::uint64_t* filled, std::uint64_t* reach,
               std::uint64_t* starts, std::int32_t* firstWord, std::int32_t* lastWord);
    // The places s where cells s..s + length - 1 may all be filled, worked out once a sweep.
    const std::uint64_t* fits(const std::uint64_t* filled, std::int32_t length);

    std::int32_t maxRuns_;
    std::int32_t stride_;                  // words of one bit set for the longest line
    std::int32_t words_ = 0;               // words of one bit set in the current solve
    std::vector<std::int32_t> lengths_;    // the runs' lengths, then reversed
    std::vector<std::uint64_t> cellBits_;  // blank, filled, and both reversed
    std::vector<std::uint64_t> forward_;   // reach and starts from the line's start
    std::vector<std::uint64_t> backward_;  // the same from its end, on the reversed line
    std::vector<std::uint64_t> scratch_;
    std::vector<std::int32_t> wordRanges_;  // first and last words of each row, both ways
    std::vector<std::uint64_t> fitsByLength_;
    std::vector<std::uint64_t> fitsSweep_;  // the sweep each length's fits belong to
    std::uint64_t sweepCount_ = 0;
};
