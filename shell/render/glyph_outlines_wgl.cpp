// Glyph outlines from GDI's font, tessellated and extruded by WGL into the game's display lists.
#include <windows.h>

#include "shell/render/glyph_outlines.h"

namespace {

constexpr int fontHeight = 18;
constexpr DWORD glyphCodeCount = 255;   // codes 0 to 254; the list of 255 stays empty
constexpr FLOAT chordDeviation = 0.0f;  // the finest the font allows
constexpr FLOAT extrusion = 0.01f;
// WGL measures both in ems; with no depth it draws the two faces of a glyph at z = 0 and no walls.
constexpr FLOAT flatChordDeviation = static_cast<FLOAT>(flatGlyphTolerance);
constexpr FLOAT flatExtrusion = 0.0f;

// The bold game font; GDI substitutes its closest face where "Comic Sans MS" is missing.
HFONT createGameFont() {
    return CreateFontA(fontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, "Comic Sans MS");
}

GlyphMetricsFloat toGameMetrics(const GLYPHMETRICSFLOAT& system) {
    return {system.gmfBlackBoxX,
            system.gmfBlackBoxY,
            {system.gmfptGlyphOrigin.x, system.gmfptGlyphOrigin.y},
            system.gmfCellIncX,
            system.gmfCellIncY};
}

}  // namespace

bool buildGlyphLists(std::uint32_t solidLists, std::uint32_t flatLists,
                     GlyphMetricsFloat* metrics) {
    // The font is built while the window's rendering context is current on its device context,
    // so that is the window's: the font goes there and stays selected for the whole run. Asking
    // WGL rather than the window procedure keeps this library below the window procedure's.
    const HDC deviceContext = wglGetCurrentDC();
    const HFONT font = createGameFont();
    if (deviceContext == nullptr || font == nullptr) {
        return false;
    }
    SelectObject(deviceContext, font);
    GLYPHMETRICSFLOAT systemMetrics[glyphCodeCount] = {};
    if (wglUseFontOutlinesA(deviceContext, 0, glyphCodeCount, solidLists, chordDeviation, extrusion,
                            WGL_FONT_POLYGONS, systemMetrics) == FALSE) {
        return false;
    }
    GLYPHMETRICSFLOAT flatMetrics[glyphCodeCount] = {};  // the same measures again
    if (wglUseFontOutlinesA(deviceContext, 0, glyphCodeCount, flatLists, flatChordDeviation,
                            flatExtrusion, WGL_FONT_POLYGONS, flatMetrics) == FALSE) {
        return false;
    }
    // Copied field by field: our record has the system's fields, but is its own type.
    for (DWORD code = 0; code < glyphCodeCount; ++code) {
        metrics[code] = toGameMetrics(systemMetrics[code]);
    }
    return true;
}
