// A frame read back from the offscreen buffer, addressed like window pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

struct Color {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Color& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// Every channel within 3 of the other's: what the colour buffer's rounding may change.
inline bool near(Color a, Color b) {
    auto close = [](int x, int y) { return x - y <= 3 && y - x <= 3; };
    return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue);
}

// Rows from the top of the window down, as pointer positions count them.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // row-major, top row first

    // Throws std::out_of_range outside the frame.
    Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            throw std::out_of_range("pixel outside the frame");
        }
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// The smallest rectangle holding every pixel that matches; empty when count is 0.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;   // inclusive
    int bottom = -1;  // inclusive
    int count = 0;    // matching pixels
    double centerX() const { return (left + right + 1) / 2.0; }
};

// A rectangle of window pixels, its bounds included.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

// Where the pixels of the rectangle that satisfy the test lie.
PixelBox findPixels(const Frame& frame, PixelRect rect, const std::function<bool(Color)>& matches);

// Where the pixels of the whole frame that satisfy the test lie.
PixelBox findPixels(const Frame& frame, const std::function<bool(Color)>& matches);

// How many pixels of the rectangle are near() the colour.
int countIn(const Frame& frame, PixelRect rect, Color color);

// Pixels that are not the clear colour, black.
PixelBox findLitPixels(const Frame& frame);

// The pixels where two frames of one size differ.
PixelBox differences(const Frame& one, const Frame& other);
