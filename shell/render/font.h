// The game's font as display lists: one solid 3D glyph per character code.
#pragma once

#include <cstdint>

// A glyph's measures in em units (the units of the glyph lists), as the Windows font-outline
// call reports them. Only gmfCellIncX, the advance, is used by the game.
struct GlyphMetricsFloat {
    float gmfBlackBoxX;  // ink width
    float gmfBlackBoxY;  // ink height
    struct {
        float x;
        float y;
    } gmfptGlyphOrigin;  // top-left corner of the ink relative to the origin
    float gmfCellIncX;   // horizontal advance
    float gmfCellIncY;   // vertical advance (0 for horizontal text)
};

// First of 256 consecutive display lists; the list of code n is fontListBase + n. Codes 0 to 254
// hold solid glyphs (read as Windows code page 1252), the list of 255 stays empty. Set by
// createFont.
extern std::uint32_t fontListBase;

// The same glyphs flat and traced more coarsely (buildGlyphLists), for small text such as clue
// numbers: a small fraction of the solid glyphs' triangles. Set by createFont.
extern std::uint32_t flatFontListBase;

// Measures per code; entry 255, and every entry when no font face was found, stay zero.
extern GlyphMetricsFloat glyphMetrics[256];

// Builds both sets of glyph lists and glyphMetrics in the current GL context, once at start-up.
// When no font face can be found the lists stay empty, so text is invisible and nothing else
// changes.
void createFont();
