// Where points of the game's scene land in its 800 x 600 window, worked out from the projection.
#pragma once

// A window position in pixels, from the top-left corner, not rounded.
struct PixelPosition {
    double x;
    double y;
};

// tan(22.5 degrees) = sqrt(2) - 1: half the 45-degree vertical field of view.
constexpr double halfViewSlope = 0.41421356237309503;

// Pixels per world unit on a plane at distance d in front of the camera: the view there is
// 2 d tan(22.5 degrees) units tall across 600 pixels.
constexpr double pixelsPerUnit(double distance) {
    return 300.0 / (distance * halfViewSlope);
}

// The pixel under the world point (x, y, z), z < 0, seen by the game's camera at the origin.
constexpr PixelPosition pixelOf(double x, double y, double z) {
    return {400.0 + x * pixelsPerUnit(-z), 300.0 - y * pixelsPerUnit(-z)};
}
