// The clues as the complete solver reads them: each line's runs of a length and a colour.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/board_model.h"
#include "puzzle/line_runs.h"

struct CompletePuzzle {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool colorMode = false;
    // Rows 0..height-1, then column c at height + c, as in the ClueTable; every run 1 or more
    // long.
    std::vector<RunLine> lines;
    // A clue no line can ever hold: a negative length, or a colour outside the palette.
    bool unpaintable = false;
};

// Puzzles are equal when their sizes, mode, every line's runs and unpaintable are.
inline bool operator==(const CompletePuzzle& a, const CompletePuzzle& b) {
    return a.width == b.width && a.height == b.height && a.colorMode == b.colorMode &&
           a.unpaintable == b.unpaintable && a.lines == b.lines;
}

// The clue table's runs, placeholders of length 0 left out; lines the table lacks have no runs.
// In black-and-white puzzles every run is colour 0, whatever the table says.
CompletePuzzle completePuzzleFromClues(const ClueTable& clues, std::int32_t width,
                                       std::int32_t height, bool colorMode);
