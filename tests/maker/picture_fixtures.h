// Pictures the maker's tests draw with their own code, encoded as PNG or JPEG bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "maker/picture_file.h"

// A width x height picture whose pixel (x, y) is `color(x, y)`, as RGBA.
RgbaPicture drawnPicture(std::int32_t width, std::int32_t height,
                         const std::function<std::uint32_t(std::int32_t, std::int32_t)>& color);

// The picture as the bytes of a PNG file (with its alpha) and of a JPEG file (quality 95, its
// alpha dropped); empty when the JPEG cannot be made.
std::string pngBytes(const RgbaPicture& picture);
std::string jpegBytes(const RgbaPicture& picture);

// The colour 0xRRGGBB as an opaque pixel value for drawnPicture; `alpha` 0 to 255.
constexpr std::uint32_t rgb(std::uint32_t rrggbb, std::uint32_t alpha = 255) {
    return (rrggbb << 8) | alpha;
}
