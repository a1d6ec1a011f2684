// Encoding the tests' pictures: PNG with stb_image_write, compiled here alone, and JPEG with
// ImageMagick.
#include "tests/maker/picture_fixtures.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "test_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// stb_image_write hands its output to this callback. The context is the std::string that pngBytes
// passes, and appending keeps the earlier bytes should the output come in more than one call.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

RgbaPicture drawnPicture(std::int32_t width, std::int32_t height,
                         const std::function<std::uint32_t(std::int32_t, std::int32_t)>& color) {
    RgbaPicture picture;
    picture.width = width;
    picture.height = height;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // The value is split from its highest byte down into R, G, B, A, so rgb(0xFF0000),
            // which is 0xFF0000FF, is stored as 255, 0, 0, 255.
            const std::uint32_t c = color(x, y);
            picture.pixels.insert(
                picture.pixels.end(),
                {static_cast<std::uint8_t>(c >> 24), static_cast<std::uint8_t>(c >> 16),
                 static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
        }
    }
    return picture;
}

std::string pngBytes(const RgbaPicture& picture) {
    std::string bytes;
    // The rows lie one after another without padding, so the stride is width x 4 bytes.
    stbi_write_png_to_func(appendBytes, &bytes, picture.width, picture.height, 4,
                           picture.pixels.data(), picture.width * 4);
    return bytes;
}

// JPEG through ImageMagick from the PNG: stb_image_write's JPEG encoder shifts negative values,
// which the sanitizer build refuses.
std::string jpegBytes(const RgbaPicture& picture) {
    // mkdtemp overwrites the X's in place, so the pattern must be a writable array; each call gets
    // a folder of its own.
    char pattern[] = "/tmp/grilo-jpeg-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    writeBytes(folder + "/in.png", pngBytes(picture));
    const std::string command =
        "convert '" + folder + "/in.png' -quality 95 '" + folder + "/out.jpg' >/dev/null 2>&1";
    std::string bytes;
    if (std::system(command.c_str()) == 0) {
        bytes = readBytes(folder + "/out.jpg");
    }
    // Reached after a failed conversion too, when bytes is still empty.
    std::filesystem::remove_all(folder);
    return bytes;
}
