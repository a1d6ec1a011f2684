// What sets one search apart from another that solves the same puzzle: the order it tries a
// guessed cell's values in and how it weighs the cells it may guess. Every variant is a
// complete search; variant 0, the plain search, is what a single search runs.
#pragma once

#include <cstdint>

// A variant's number: 0 for the plain search, 1 to 4 for the plain search led into one quarter
// of the board, any other for a search that orders its guesses differently, as a seed does.
using SearchVariant = std::uint32_t;

// The variants that keep to one quarter of the board: 1 top left, 2 bottom left, 3 top right,
// 4 bottom right.
constexpr SearchVariant firstQuarterVariant = 1;
constexpr SearchVariant lastQuarterVariant = 4;

// True when the variant's run `run` (from 0) tries a guessed cell's highest value first rather
// than the one whose trial settled the most. Variant 0 and the quarter variants do so on odd
// runs, so that a run differs from the one before; the others in an order of their own.
bool triesHighestFirst(SearchVariant variant, std::int32_t run);

// The first run's budget of nodes for the variant, `plain` being variant 0's and the quarter
// variants': the others start
// over sooner (16 nodes), so that their short runs, each led off down other cells, try many
// beginnings while variant 0 goes deep. On four seeded 35 x 35 to 45 x 45 boards at 50 % that
// one search takes 1.8 to 12 s on, 8 variants side by side took 0.2 to 7.8 s with 64 nodes,
// 0.3 to 2.2 s with 16 (wall time, on a busy machine).
std::int64_t firstRunOf(SearchVariant variant, std::int64_t plain);

// The variant that weighs the branch cells of the variant's run `run`: itself for variant 0 and
// the quarter variants, so that their runs differ by value order only; for the others one of
// their own per run, never 0 to 4, so that each run leads off down other cells.
SearchVariant variantOfRun(SearchVariant variant, std::int32_t run);

// The weight by which the variant multiplies the worth as a branch of a cell of a board
// `width` cells wide and `height` high: 1 for variant 0; for a quarter variant 4 in its
// quarter (the middle row and column count to the bottom and right ones) and 1 elsewhere; from
// 1 up to 1.5 for the others, fixed per cell, so that among cells of near-equal worth each
// variant (and each run's variant, variantOfRun) prefers its own.
//
// Why quarters: a wide open board is solved from its corners inwards, and a search that goes
// from corner to corner can sink into one that only the far end of its edge lines settles. On
// the 200 random 300 x 300 boards at 65 % of the benchmark's two sets, variant 0 leaves 4 over
// 10 s; variant 1 alone leaves 10, but settles 3 of those 4 within 3.3 s, and the quarter that
// settles the fourth (3) does so in 19 s, while another variant settles it in 0.7 s. Each
// order has its own tail: side by side they cut it. With 8 jobs (variants 0 to 7) all 200 settle
// within 2.5 s, and of a third hundred all but one within 1.9 s (that one in 15 s).
double branchWeight(SearchVariant variant, std::int32_t cell, std::int32_t width,
                    std::int32_t height);
