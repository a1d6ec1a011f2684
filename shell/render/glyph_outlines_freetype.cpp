// Glyph outlines from FreeType, of the face fontconfig picks for the game's font.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "shell/render/gl.h"
#include "shell/render/glyph_extrusion.h"
#include "shell/render/glyph_outlines.h"
#include "shell/render/outline_flattening.h"
#include "shell/render/windows_1252.h"

namespace {

const char* const fontFamily = "Comic Sans MS";
// In ems, since contours are already scaled when they are extruded.
constexpr double extrusion = 0.01;
// In font units: curves are followed to within one unit, the finest that makes sense for
// outlines stored in whole units, and far below a pixel at every size the game draws.
constexpr double flatteningTolerance = 1.0;
constexpr int glyphCodeCount = 255;

// One font file can hold several faces, so the path alone does not name one; the index stays 0
// when fontconfig gives none.
struct FaceFile {
    std::string path;
    int index = 0;
};

// Every outline face fontconfig knows, the game's font (or its nearest stand-in) first: a
// bitmap face has no outlines to extrude, so the best match alone may give no text at all.
std::vector<FaceFile> outlineFaceFiles() {
    std::vector<FaceFile> found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fontFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Both substitutions must come before the sort: first the user's font rules, then defaults for
    // what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // The untrimmed sort also keeps fonts that add no new characters, so each stays available as a
    // fallback.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (fonts == nullptr) {
        return found;
    }
    for (int i = 0; i < fonts->nfont; ++i) {
        FcBool outline = FcFalse;
        FcChar8* path = nullptr;
        // The outline flag in the request only ranks the fonts, so bitmap faces can still be in
        // the result and are dropped here.
        if (FcPatternGetBool(fonts->fonts[i], FC_OUTLINE, 0, &outline) == FcResultMatch &&
            outline == FcTrue &&
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
            // The path's text belongs to the font set; the std::string copy outlives its
            // destruction below.
            FaceFile face{reinterpret_cast<const char*>(path), 0};
            FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &face.index);
            found.push_back(face);
        }
    }
    FcFontSetDestroy(fonts);
    return found;
}

OutlinePoint toPoint(const FT_Vector* v) {
    return {static_cast<double>(v->x), static_cast<double>(v->y)};
}

// The four steps receive the flattener as FreeType's user pointer. Returning 0 lets the walk go
// on; any other value would end it early.
int onMoveTo(const FT_Vector* to, void* flattener) {
    static_cast<OutlineFlattener*>(flattener)->moveTo(toPoint(to));
    return 0;
}

int onLineTo(const FT_Vector* to, void* flattener) {
    static_cast<OutlineFlattener*>(flattener)->lineTo(toPoint(to));
    return 0;
}

int onConicTo(const FT_Vector* control, const FT_Vector* to, void* flattener) {
    static_cast<OutlineFlattener*>(flattener)->conicTo(toPoint(control), toPoint(to));
    return 0;
}

int onCubicTo(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to,
              void* flattener) {
    static_cast<OutlineFlattener*>(flattener)->cubicTo(toPoint(control1), toPoint(control2),
                                                       toPoint(to));
    return 0;
}

// The loaded glyph's contours in em units, curves followed to within `tolerance` font units.
std::vector<Contour> glyphContours(FT_Face face, double tolerance) {
    // The two zeros are FreeType's shift and delta: coordinates arrive unchanged, in font units,
    // which the tolerance is measured in too.
    const FT_Outline_Funcs steps = {onMoveTo, onLineTo, onConicTo, onCubicTo, 0, 0};
    OutlineFlattener flattener(tolerance);
    FT_Outline_Decompose(&face->glyph->outline, &steps, &flattener);
    std::vector<Contour> contours = flattener.finish();
    // Scaling comes after flattening. With 2048 units per em, x = 1024 becomes 0.5.
    const double scale = 1.0 / face->units_per_EM;
    for (Contour& contour : contours) {
        for (OutlinePoint& point : contour) {
            point = {point.x * scale, point.y * scale};
        }
    }
    return contours;
}

// Expects a glyph loaded unscaled, so that its measures are in font units: an advance of 1024 in a
// 2048-unit em gives 0.5.
GlyphMetricsFloat glyphMeasures(FT_Face face) {
    const FT_Glyph_Metrics& m = face->glyph->metrics;
    const float scale = 1.0f / face->units_per_EM;
    return {m.width * scale,
            m.height * scale,
            {m.horiBearingX * scale, m.horiBearingY * scale},
            m.horiAdvance * scale,
            0.0f};
}

// The first code to reach a glyph compiles its shape; later codes with the same glyph only call
// that code's lists. The face needs its Unicode charmap selected and a positive em size.
void compileGlyphs(FT_Face face, std::uint32_t solidLists, std::uint32_t flatLists,
                   GlyphMetricsFloat* metrics) {
    std::map<FT_UInt, int> firstCodeOfGlyph;  // codes sharing a glyph (all missing ones) reuse it
    // From ems to font units: a 2048-unit em gives 2048 / 256 = 8 units, against 1 for the solid
    // glyphs.
    const double flatTolerance = flatGlyphTolerance * face->units_per_EM;
    for (int code = 0; code < glyphCodeCount; ++code) {
        const FT_UInt glyph =
            FT_Get_Char_Index(face, windows1252ToUnicode(static_cast<std::uint8_t>(code)));
        const auto earlier = firstCodeOfGlyph.find(glyph);
        if (earlier != firstCodeOfGlyph.end()) {
            // The earlier code's lists are complete by now, and calling them repeats their move by
            // the advance as well, so none is added here.
            for (const std::uint32_t lists : {solidLists, flatLists}) {
                glNewList(lists + code, GL_COMPILE);
                glCallList(lists + earlier->second);
                glEndList();
            }
            metrics[code] = metrics[earlier->second];
            continue;
        }
        // Unscaled loading needs no character size set and keeps the outline in whole font units.
        const bool loaded = FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0;
        // A glyph that fails to load is not remembered, so another code sharing it tries again.
        // Its own lists are still compiled, but empty: nothing is drawn and the origin does not
        // move.
        if (loaded) {
            firstCodeOfGlyph.emplace(glyph, code);
            metrics[code] = glyphMeasures(face);
        }
        glNewList(solidLists + code, GL_COMPILE);
        if (loaded) {
            emitExtrudedGlyph(glyphContours(face, flatteningTolerance), extrusion);
            // Recorded in the list, so calling the lists of a text one after another sets its
            // letters side by side.
            glTranslatef(metrics[code].gmfCellIncX, 0, 0);
        }
        glEndList();
        glNewList(flatLists + code, GL_COMPILE);
        if (loaded) {
            // The face still holds the same glyph, so its outline is walked again with the coarser
            // tolerance, without another load.
            emitFlatGlyph(glyphContours(face, flatTolerance));
            glTranslatef(metrics[code].gmfCellIncX, 0, 0);
        }
        glEndList();
    }
}

}  // namespace

// Tries the candidates in fontconfig's order and compiles the lists from the first that is usable.
bool buildGlyphLists(std::uint32_t solidLists, std::uint32_t flatLists,
                     GlyphMetricsFloat* metrics) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "grilo: FreeType did not start, so text will not show\n");
        return false;
    }
    bool opened = false;
    for (const FaceFile& file : outlineFaceFiles()) {
        FT_Face face = nullptr;
        // The order matters: the face can be read only once it has opened. A positive em size
        // keeps the scales finite, and the Unicode charmap is needed because characters are looked
        // up by their Unicode values.
        opened = FT_New_Face(library, file.path.c_str(), file.index, &face) == 0 &&
                 face->units_per_EM > 0 && FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0;
        if (opened) {
            compileGlyphs(face, solidLists, flatLists, metrics);
        }
        // A face can open and still be turned down by the later checks, so the pointer, not the
        // result, decides whether to close it.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (opened) {
            break;
        }
    }
    FT_Done_FreeType(library);
    if (!opened) {
        std::fprintf(stderr,
                     "grilo: no outline font found (looked for bold \"%s\", then any other), so "
                     "text will not show\n",
                     fontFamily);
    }
    return opened;
}
