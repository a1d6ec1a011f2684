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

// The weight by which the variant multiplies a cell's worth as a branch: 1 for variant 0,
// from 1 up to 1.5 for the others, fixed per cell, so that among cells of near-equal worth each
// variant prefers its own.
double branchWeight(SearchVariant variant, std::int32_t cell);
