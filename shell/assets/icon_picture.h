// The game's icon as pixels: a rounded amber tile holding a small puzzle, at any size.
#pragma once

#include <cstdint>
#include <vector>

// The icon at `size` x `size` pixels, RGBA from the top row, with straight (not premultiplied)
// alpha: a 5 x 5 grid whose filled cells make a heart, with one dot per clue number in the
// bands left of and above it, sampled 4 x 4 times a pixel so every size comes out smooth.
std::vector<std::uint8_t> drawIcon(int size);
