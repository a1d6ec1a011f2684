// An axis-aligned rectangle of the board plane, filled or outlined.
#pragma once

#include "shell/render/gl.h"

// A rectangle in the current colour, filled (GL_QUADS) or outlined (GL_LINE_LOOP), its top-left
// corner at (left, top).
void rectangle(GLenum primitive, float left, float top, float width, float height, float depth);
