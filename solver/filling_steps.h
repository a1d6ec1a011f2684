// The steps that decide cells of the line being worked on; `line` is its index, which
// markCell needs for the cross lines.
#pragma once

#include <cstdint>

// Fills the cells that island currentIsland covers wherever it lies between its bounds; when
// the bounds leave it one place, fixes it and pushes overlapping neighbours' bounds clear.
void Anycase(std::int32_t line);

// Black-and-white lines without a fixed island only: when the leftmost longest run of Filled
// cells is as long as the longest island, marks the cells on both ends of it Empty.
void LargestSequence(std::int32_t line);

// Marks Empty the cells before island currentIsland that the previous island cannot reach
// (from cell 0 for the first island) and, for the last island, every cell after it.
void Ocean(std::int32_t line);
