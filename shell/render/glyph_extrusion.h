// Turns a glyph's flattened outline into geometry: solid (two filled faces joined by walls) or
// flat (the front face alone).
#pragma once

#include <vector>

#include "shell/render/outline_flattening.h"

// Emits the glyph in world units into the GL stream (usually a display list being compiled):
// the filled front face at z = 0 (nonzero winding, so either contour direction works), the same
// face at z = -depth, and the walls between them along every contour.
void emitExtrudedGlyph(const std::vector<Contour>& contours, double depth);

// Emits only the glyph's filled front face at z = 0, as emitExtrudedGlyph draws it.
void emitFlatGlyph(const std::vector<Contour>& contours);
