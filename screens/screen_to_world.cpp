// Pixel to plane mapping with the view centre at pixel (400, 300).
#include "screens/screen_to_world.h"

BoardPoint screenToWorld(int pixelX, int pixelY, float depth) {
    // 1/720 in single precision, as the window's 45-degree view gives it.
    const float perPixel = 0.0013888889f;
    return BoardPoint{static_cast<float>(pixelX - 400) * depth * -perPixel,
                      static_cast<float>(pixelY - 300) * depth * perPixel};
}
