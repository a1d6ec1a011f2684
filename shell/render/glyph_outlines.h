// Where the shapes of the game's font come from: one backend per platform.
#pragma once

#include <cstdint>

#include "shell/render/font.h"

// Compiles the display lists firstList + c for the codes c = 0 to 254 of the bold game font
// ("Comic Sans MS" or what the system offers in its place), codes read as Windows code page 1252
// and codes without a glyph drawing the face's missing-glyph shape. Each list draws a solid glyph
// one em tall per unit, 0.01 deep (z = 0 to -0.01), then moves the origin right by its advance.
// metrics[c] receives the measures of code c in the same units. Any other outline face stands in
// when the game's font is missing. False when no face can be used, after one "grilo: ..." line
// on stderr naming the font looked for; the lists and metrics are then left untouched.
bool buildGlyphLists(std::uint32_t firstList, GlyphMetricsFloat* metrics);
