// The window's middle is the plane's origin; plane units per pixel follow the window's height.
#include "screens/board/pixel_mapping.h"

namespace {

// 1/720 in single precision: units per pixel at depth 1 in a window 600 pixels high. The
// projection's 45 degrees would give 1/724.26; the game maps with 1/720, and both
// scale with the window's height alike, so the pointer and the picture part by the same 0.6 %
// of the distance from the middle at every size.
constexpr float perPixelAt600 = 0.0013888889f;

// Scaled by 600 / the window's height: an 800 x 600 window maps with perPixelAt600 itself.
float perPixel(const WindowSize& window) {
    const int height = window.height > 0 ? window.height : 1;
    return perPixelAt600 * (600.0f / static_cast<float>(height));
}

float centreX(const WindowSize& window) {
    return static_cast<float>(window.width) * 0.5f;
}

float centreY(const WindowSize& window) {
    return static_cast<float>(window.height > 0 ? window.height : 1) * 0.5f;
}

}  // namespace

BoardPoint pixelToPlane(const WindowSize& window, int pixelX, int pixelY, float depth) {
    const float k = perPixel(window);
    return BoardPoint{(static_cast<float>(pixelX) - centreX(window)) * depth * -k,
                      (static_cast<float>(pixelY) - centreY(window)) * depth * k};
}

PixelPoint planeToPixel(const WindowSize& window, BoardPoint point, float depth) {
    const float k = perPixel(window);
    return PixelPoint{centreX(window) - point.x / (depth * k),
                      centreY(window) + point.y / (depth * k)};
}

float pixelsPerUnit(const WindowSize& window, float depth) {
    return 1.0f / (-depth * perPixel(window));
}

PlaneBox visiblePlane(const WindowSize& window, float depth) {
    const int height = window.height > 0 ? window.height : 1;
    const BoardPoint topLeft = pixelToPlane(window, 0, 0, depth);
    const BoardPoint bottomRight = pixelToPlane(window, window.width, height, depth);
    return PlaneBox{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

PlaneBox edgeShifts(const WindowSize& window, float depth) {
    const PlaneBox now = visiblePlane(window, depth);
    const PlaneBox standard = visiblePlane(WindowSize{}, depth);
    return PlaneBox{now.left - standard.left, now.top - standard.top, now.right - standard.right,
                    now.bottom - standard.bottom};
}
