// Reads the background picture: true-colour TGA, uncompressed (type 2) or run-length (type 10).
#pragma once

#include <cstdint>

// A picture as read from a TGA file, ready for a texture upload.
struct TgaImage {
    unsigned char* pixels = nullptr;  // width x height pixels, red, green, blue (alpha), rows in
                                      // file order; owned by the record, released with std::free
    std::uint32_t bitsPerPixel = 0;   // 24 or 32
    std::uint32_t width = 0;          // pixels per row, 1 to 65535
    std::uint32_t height = 0;         // rows, 1 to 65535
    std::uint32_t textureId = 0;      // the user's texture name; the reader never touches it
};

// Reads fileName into image. True when the picture was read completely; false otherwise, after a
// message box for every problem but a file that cannot be opened, and then image holds no pixels.
// Allocates no more pixels than the rest of the file can give, whatever the header asks.
bool loadTga(TgaImage& image, const char* fileName);
