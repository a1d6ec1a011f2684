// One line of text drawn as solid 3D letters at the current model-view position.
#pragma once

#include <cstdint>

enum class TextAlign : std::int32_t { Left = 0, Center = 1 };

// Shared setting read by drawText; every caller sets it before drawing.
extern TextAlign textAlign;

// Left: starts at the position; Center: centred on x = 0.5. Baseline 0.8 below the position.
void drawText(const char* format, ...);

// The width of a text in the font's units, as drawText lays it out.
float textWidth(const char* text);

// The text's glyphs from the lists starting at `listBase` (fontListBase or flatFontListBase),
// the pen starting at the current position on the baseline: no alignment, no lift in front of
// the position.
void drawGlyphRow(const char* text, std::uint32_t listBase);
