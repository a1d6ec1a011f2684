// PPM reading and the small pixel checks the end-to-end tests use.
#include "tests/e2e/screenshot.h"

#include <cstdlib>
#include <fstream>

Rgb8 Screenshot::at(int x, int y) const {
    // An empty screenshot has width and height 0, so every coordinate stops here and `rgb` is not
    // indexed.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0};
    }
    // Widened before multiplying, so the product is not computed in int. In a picture 800 wide,
    // (2, 1) gives (800 + 2) * 3 = 2406.
    const std::size_t index = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[index], rgb[index + 1], rgb[index + 2]};
}

Screenshot readPpm(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    Screenshot shot;
    file >> magic >> shot.width >> shot.height >> maximum;
    file.get();  // the single white space before the pixels
    // A file that ends right after its header fails here too, as get() then sets the stream's fail
    // bit.
    if (!file || magic != "P6" || maximum != 255 || shot.width <= 0 || shot.height <= 0) {
        return {};
    }
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    file.read(reinterpret_cast<char*>(shot.rgb.data()),
              static_cast<std::streamsize>(shot.rgb.size()));
    // A short read sets the fail bit, so a file cut off midway gives an empty screenshot, not one
    // padded with zeros.
    return file ? shot : Screenshot{};
}

bool near(Rgb8 actual, Rgb8 expected, int tolerance) {
    return std::abs(actual.red - expected.red) <= tolerance &&
           std::abs(actual.green - expected.green) <= tolerance &&
           std::abs(actual.blue - expected.blue) <= tolerance;
}

int countPixels(const Screenshot& shot, int left, int top, int right, int bottom,
                const std::function<bool(Rgb8)>& is) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Coordinates outside the picture reach `is` as black: darkPixels counts them,
            // tintedPixels does not.
            count += is(shot.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int darkPixels(const Screenshot& shot, int left, int top, int right, int bottom) {
    return countPixels(shot, left, top, right, bottom, [](Rgb8 pixel) {
        return pixel.red < 80 && pixel.green < 80 && pixel.blue < 80;
    });
}

int tintedPixels(const Screenshot& shot, int left, int top, int right, int bottom) {
    // Blue must lead red by at least 7; green is not looked at.
    return countPixels(shot, left, top, right, bottom,
                       [](Rgb8 pixel) { return pixel.blue > pixel.red + 6; });
}
