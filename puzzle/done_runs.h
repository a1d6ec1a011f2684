// Which of a line's clue numbers the player's marks have settled, so they can be greyed.
#pragma once

#include <vector>

#include "puzzle/board_model.h"
#include "puzzle/line_runs.h"

// For each run of `clue` (in order), whether the marks of `line` settle it: every run when the
// line's Filled cells form exactly the clue (a clue of one run of length 0 stands for none);
// else the runs a decided stretch from either edge fixes: all its cells are known, it ends in a
// Empty cell or the line's other edge, and its runs are the clue's first (or last) ones. Colours
// count only when `colorMode`.
std::vector<bool> doneRuns(const std::vector<Cell>& line, const RunLine& clue, bool colorMode);
