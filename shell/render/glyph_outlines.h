// Where the shapes of the game's font come from: one backend per platform.
#pragma once

#include <cstdint>

#include "shell/render/font.h"

// Compiles two display lists for each of the codes c = 0 to 254 of the bold game font ("Comic
// Sans MS" or what the system offers in its place), codes read as Windows code page 1252 and
// codes without a glyph drawing the face's missing-glyph shape: solidLists + c draws a solid
// glyph one em tall per unit, 0.01 deep (z = 0 to -0.01), its curves followed as finely as the
// font allows; flatLists + c only its front face at z = 0, its curves followed to within
// flatGlyphTolerance, for text small enough that the walls and the finer curves never show.
// Each then moves the origin right by the glyph's advance. metrics[c] receives the measures of
// code c in the same units. Any other outline face stands in when the game's font is missing.
// False when no face can be used, after one "grilo: ..." line on stderr naming the font looked
// for; the lists and metrics are then left untouched.
bool buildGlyphLists(std::uint32_t solidLists, std::uint32_t flatLists, GlyphMetricsFloat* metrics);

// The largest distance, in ems, between a flat glyph's polygon and its curves: a quarter pixel
// at the 64-pixel em of the largest numbers drawn from the flat lists.
constexpr double flatGlyphTolerance = 1.0 / 256.0;
