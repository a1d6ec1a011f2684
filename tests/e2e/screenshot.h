// A picture of the whole virtual screen, read from the PPM that ImageMagick writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb8 {
    int red;
    int green;
    int blue;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row-major, three bytes a pixel

    // The pixel at (x, y); black outside the picture.
    Rgb8 at(int x, int y) const;
};

// Reads a binary PPM (P6, 8-bit); an empty screenshot when the file is not one.
Screenshot readPpm(const std::string& path);

// Every channel within `tolerance` of the expected colour.
bool near(Rgb8 actual, Rgb8 expected, int tolerance = 3);

// Pixels of the rectangle [left, right) x [top, bottom) that pass `is`.
int countPixels(const Screenshot& shot, int left, int top, int right, int bottom,
                const std::function<bool(Rgb8)>& is);

// Pixels of the rectangle [left, right) x [top, bottom) whose channels are all below 80.
int darkPixels(const Screenshot& shot, int left, int top, int right, int bottom);

// Pixels of the rectangle tinted by the game's background picture: bluer than grey, as its
// pale-blue cushions are, and as white (the colour without a picture) is not.
int tintedPixels(const Screenshot& shot, int left, int top, int right, int bottom);
