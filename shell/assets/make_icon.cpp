// Draws the game's icon at one size and writes it as a PNG with transparency (through libpng),
// for the icon theme of the Linux install.
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/assets/icon_picture.h"

namespace {

// Expects `pixels` to hold size * size * 4 bytes, as drawIcon returns them; nothing here checks
// that.
bool writePng(const char* name, int size, const std::vector<std::uint8_t>& pixels) {
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null `png` leaves `info` null too, so setjmp is reached only with both structs made.
    // libpng reports a later error by jumping back here, which frees them and closes the file.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
        // Four bytes a pixel: at size 16, row 2 starts at byte 2 * 16 * 4 = 128.
        png_write_row(png, pixels.data() + static_cast<std::size_t>(y) * size * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a failed write may show only here.
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count becomes size 0, as does text that is no number, so the range check
    // below refuses both before argv[2] is read.
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: make_icon SIZE OUTPUT.png   (SIZE from 16 to 1024)\n");
        return 2;
    }
    if (!writePng(argv[2], size, drawIcon(size))) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
