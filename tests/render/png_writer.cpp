// Frames as PNG files, through libpng's simplified writer.
#include "tests/render/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

bool writePng(const std::string& path, const Frame& frame) {
    std::vector<std::uint8_t> bytes;
    // Three bytes a pixel in red, green, blue order, the layout PNG_FORMAT_RGB declares below.
    bytes.reserve(frame.pixels.size() * 3);
    for (const Color& pixel : frame.pixels) {
        bytes.insert(bytes.end(), {pixel.red, pixel.green, pixel.blue});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    // The first 0 asks for no conversion to 8 bits; the second, a row stride of 0, tells libpng
    // the rows follow each other without padding.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
