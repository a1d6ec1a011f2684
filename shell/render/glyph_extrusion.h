// Turns a glyph's flattened outline into solid geometry: two filled faces joined by walls.
#pragma once

#include <vector>

#include "shell/render/outline_flattening.h"

// Emits the glyph in world units into the GL stream (usually a display list being compiled):
// the filled front face at z = 0 (nonzero winding, so either contour direction works), the same
// face at z = -depth, and the walls between them along every contour.
void emitExtrudedGlyph(const std::vector<Contour>& contours, double depth);
