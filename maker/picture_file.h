// Pictures read from PNG and JPEG files, bounded before they are decoded.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A picture as 8-bit RGBA pixels, the top row first.
struct RgbaPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;  // width x height x 4
};

// A file that is not a picture the game can take; the text says why, for the player.
class PictureError : public std::runtime_error {
  public:
    explicit PictureError(const std::string& message) : std::runtime_error(message) {}
};

// Largest picture file read, and largest picture decoded (a 48-megapixel photograph fits):
// decoding takes 4 bytes a pixel, so its memory stays within 4 times the declared picture.
constexpr std::int64_t maxPictureFileBytes = std::int64_t{128} << 20;
constexpr std::int64_t maxPicturePixels = std::int64_t{64} << 20;
constexpr std::int32_t maxPictureSide = 32768;

// Reads a PNG or JPEG file (regular files only, never waited on). Its declared size is
// checked against the bounds above before any pixel is decoded. Throws PictureError naming the
// file and the cause: it cannot be read, is no picture of these kinds, is truncated or broken,
// or is larger than the bounds.
RgbaPicture readPictureFile(const std::string& name);

// readPictureFile on bytes already read; `name` only names them in the errors.
RgbaPicture decodePicture(const std::string& bytes, const std::string& name);
