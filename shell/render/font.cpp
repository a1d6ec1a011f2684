// Reserves the font's display lists and fills them through the platform's glyph outline source.
#include "shell/render/font.h"

#include <algorithm>
#include <iterator>

#include "shell/render/gl.h"
#include "shell/render/glyph_outlines.h"

std::uint32_t fontListBase = 0;
std::uint32_t flatFontListBase = 0;
GlyphMetricsFloat glyphMetrics[256] = {};

void createFont() {
    std::fill(std::begin(glyphMetrics), std::end(glyphMetrics), GlyphMetricsFloat{});
    fontListBase = glGenLists(512);
    // Without list names, compiling would draw the glyphs into the frame instead.
    if (fontListBase == 0) {
        flatFontListBase = 0;
        return;
    }
    flatFontListBase = fontListBase + 256;
    buildGlyphLists(fontListBase, flatFontListBase, glyphMetrics);
}
