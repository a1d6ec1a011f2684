// The memory the complete search takes on a puzzle, estimated from its cells and runs before any
// search starts, so that a caller runs no more searches side by side than the memory holds.
#pragma once

#include <cstdint>

#include "solver/complete/complete_puzzle.h"

// The bytes one search allocates on the puzzle, a little more rather than less. Measured on
// random boards at 20 to 80 % fill, 100 x 100 to 2048 x 2048 and 4096 x 1024: 125 to 129 bytes
// a cell (its values, the trail, the prober's and the nogoods' tables), besides the line memo
// (up to 64 MiB) and the line solver's tables (three bytes for each run and cell of the longest
// line); then, over 30 s of search, up to 6 % more. Of that the machine's memory holds only the
// pages the search touches: 160 MiB of the 186 it allocates on a 1000 x 1000 board, 410 of 505 on
// a 2048 x 2048.
std::uint64_t searchMemoryBytes(const CompletePuzzle& puzzle);

// The bytes solvePortfolio allocates with `jobs` variants: one search for a single job; for
// more, a search for each variant (the SAT check's encoding instead where it runs one) and
// `perThread` for each of their threads besides.
std::uint64_t portfolioMemoryBytes(const CompletePuzzle& puzzle, unsigned jobs,
                                   std::uint64_t perThread);

// The most jobs, up to `wanted`, whose portfolioMemoryBytes is at most `room`; at least 1, the
// one search every check makes.
unsigned portfolioJobsWithin(const CompletePuzzle& puzzle, unsigned wanted, std::uint64_t room,
                             std::uint64_t perThread);
