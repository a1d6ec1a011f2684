// Draws the game's icon at the sizes Windows shows (16 to 256 pixels) and writes them as one
// .ico file, each image an uncompressed 32-bit bitmap with its alpha, which every Windows and
// Wine reads. It needs no library, so the Windows build can run it on the host.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "shell/assets/icon_picture.h"

namespace {

constexpr int sizes[] = {16, 24, 32, 48, 64, 128, 256};

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFFu);
    put16(out, value >> 16);
}

// One image as the .ico holds it: a bitmap header (its height counts the colour rows and the
// mask's, so twice the picture's), the BGRA rows from the bottom up, then the 1-bit mask, all
// clear: the alpha decides.
std::vector<std::uint8_t> iconImage(int size) {
    const std::vector<std::uint8_t> rgba = drawIcon(size);
    std::vector<std::uint8_t> image;
    const auto side = static_cast<std::uint32_t>(size);
    const std::uint32_t maskRow = (side + 31) / 32 * 4;
    put32(image, 40);
    put32(image, side);
    put32(image, side * 2);
    put16(image, 1);
    put16(image, 32);
    put32(image, 0);
    put32(image, side * side * 4 + maskRow * side);
    for (int i = 0; i < 4; ++i) {
        put32(image, 0);
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            image.insert(image.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    image.insert(image.end(), maskRow * side, 0);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_ico OUTPUT.ico\n");
        return 2;
    }
    constexpr std::uint32_t count = sizeof sizes / sizeof sizes[0];
    std::vector<std::vector<std::uint8_t>> images;
    for (const int size : sizes) {
        images.push_back(iconImage(size));
    }
    std::vector<std::uint8_t> file;
    put16(file, 0);
    put16(file, 1);  // an icon, not a cursor
    put16(file, count);
    std::uint32_t offset = 6 + 16 * count;
    for (std::uint32_t i = 0; i < count; ++i) {
        // A side of 256 is written as 0.
        file.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF));
        file.push_back(static_cast<std::uint8_t>(sizes[i] & 0xFF));
        file.push_back(0);
        file.push_back(0);
        put16(file, 1);
        put16(file, 32);
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::vector<std::uint8_t>& image : images) {
        file.insert(file.end(), image.begin(), image.end());
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
