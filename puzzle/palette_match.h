// Matching a puzzle's own colours to the game's 16-entry palette.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/palette.h"

// Entries of the game's palette, in index order (as buildPalette stores them).
std::vector<Rgb> gamePaletteColors();

// For each colour, a distinct palette index: the closest free pairs (squared RGB distance)
// are matched first, ties to the earlier colour and then to the lower index. Throws
// PuzzleFormatError when there are more colours than palette entries.
std::vector<std::int32_t> matchToPalette(const std::vector<Rgb>& colors);
