// What sets one search apart from another that solves the same puzzle: the order it tries a
// guessed cell's values in and how it weighs the cells it may guess. Every variant is a
// complete search; variant 0 is the search as it was before there were variants.
#pragma once

#include <cstdint>

// A variant's number: 0 for the plain search, any other for a search that orders its guesses
// differently, as a seed does.
using SearchVariant = std::uint32_t;

// True when the variant's run `run` (from 0) tries a guessed cell's highest value first rather
// than the one whose trial settled the most. Variant 0 does so on odd runs, so that a run
// differs from the one before; the others in an order of their own.
bool triesHighestFirst(SearchVariant variant, std::int32_t run);

// The first run's budget of nodes for the variant, `plain` being variant 0's: the others start
// over sooner (16 nodes), so that their short runs, each led off down other cells, try many
// beginnings while variant 0 goes deep. On four seeded 35 x 35 to 45 x 45 boards at 50 % that
// one search takes 1.8 to 12 s on, 8 variants side by side took 0.2 to 7.8 s with 64 nodes,
// 0.3 to 2.2 s with 16 (wall time, on a busy machine).
std::int64_t firstRunOf(SearchVariant variant, std::int64_t plain);

// The variant that weighs the branch cells of the variant's run `run`: variant 0 itself for
// variant 0, so that its runs differ by value order only; for the others one of their own per
// run, never 0, so that each run leads off down other cells.
SearchVariant variantOfRun(SearchVariant variant, std::int32_t run);

// The weight by which the variant multiplies a cell's worth as a branch: 1 for variant 0,
// from 1 up to 1.5 for the others, fixed per cell, so that among cells of near-equal worth each
// variant (and each run's variant, variantOfRun) prefers its own.
double branchWeight(SearchVariant variant, std::int32_t cell);
