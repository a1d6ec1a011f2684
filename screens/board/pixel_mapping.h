// The one mapping between window pixels and the scene's planes, both ways, for any window size.
#pragma once

#include "puzzle/game_state.h"

// A pixel position, x from the window's left edge and y down from its top, in pixels.
struct PixelPoint {
    float x;
    float y;
};

// A rectangle of a plane: x grows right, y up.
struct PlaneBox {
    float left;
    float top;
    float right;
    float bottom;
};

// The point of the plane at `depth` (negative) under the pixel; x grows right, y up. The window's
// middle is the plane's origin, and its height spans 25 units at depth -30 whatever its size: at
// 800 x 600 that is 24 pixels a unit at depth -30 and 36 at depth -20.
BoardPoint pixelToPlane(const WindowSize& window, int pixelX, int pixelY, float depth);

// The pixel over a point of the plane at `depth`: pixelToPlane's inverse.
PixelPoint planeToPixel(const WindowSize& window, BoardPoint point, float depth);

// Pixels per plane unit at `depth`.
float pixelsPerUnit(const WindowSize& window, float depth);

// The part of the plane at `depth` the whole window shows.
PlaneBox visiblePlane(const WindowSize& window, float depth);

// How far each edge of visiblePlane lies from where an 800 x 600 window puts it (0 at that size):
// what keeps the things placed for that window in their corner at any size.
PlaneBox edgeShifts(const WindowSize& window, float depth);
