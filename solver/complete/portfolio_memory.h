// The memory the complete search takes on a puzzle, estimated from its cells and runs before any
// search starts, so that a caller runs no more searches side by side than the memory holds.
#pragma once

#include <cstdint>

#include "solver/complete/complete_puzzle.h"

// The bytes one search allocates on the puzzle, a little more rather than less: about 50 bytes
// a cell once it has probed a while (its values, the trail, the prober's cache of 4 bytes a
// cell; the nogoods' tables are made only when first needed), measured on random boards of
// 1000 x 1000 and 1200 x 400 and held to by the tests on five kinds of board; besides that the
// line memo (up to 64 MiB) and the line solver's tables (three bytes for each run and cell of
// the longest line), and an eighth more for the search's growth.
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
