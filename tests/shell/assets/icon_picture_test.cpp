// The icon the build draws: a PNG of each size, transparent outside its rounded tile, and its
// puzzle's heart dark on white cells where the picture says.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // row-major, four bytes a pixel

    const std::uint8_t* at(double u, double v) const {
        const auto x = static_cast<std::uint32_t>(u * width);
        const auto y = static_cast<std::uint32_t>(v * height);
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Reads an 8-bit RGBA PNG; an empty picture when the file is anything else.
Picture readPng(const std::string& name) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, name.c_str())) {
        return picture;
    }
    const bool rgba = image.format == PNG_FORMAT_RGBA;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!rgba || !png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return picture;
    }
    picture.width = image.width;
    picture.height = image.height;
    picture.rgba = std::move(pixels);
    return picture;
}

std::string iconFile(int size) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return std::string(GRILO_ICON_FOLDER) + "/" + folder + "/apps/games.grilo.Grilo.png";
}

TEST(IconPicture, EverySizeIsATileWithClearCorners) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const Picture icon = readPng(iconFile(size));
        ASSERT_EQ(icon.width, static_cast<std::uint32_t>(size)) << iconFile(size);
        ASSERT_EQ(icon.height, static_cast<std::uint32_t>(size));
        // The four corners lie outside the rounded tile; its middle is opaque.
        for (const auto& [u, v] : {std::pair{0.0, 0.0}, std::pair{0.99, 0.0}, std::pair{0.0, 0.99},
                                   std::pair{0.99, 0.99}}) {
            EXPECT_EQ(icon.at(u, v)[3], 0) << size << " at " << u << "," << v;
        }
        EXPECT_EQ(icon.at(0.5, 0.5)[3], 255) << size;
    }
}

TEST(IconPicture, ItsPuzzleShowsAHeart) {
    const Picture icon = readPng(iconFile(256));
    ASSERT_EQ(icon.width, 256u);
    // The grid's five cells a side run from 0.37 to 0.87 of the tile: cell centres by hand.
    const double centres[5] = {0.42, 0.52, 0.62, 0.72, 0.82};
    const char* heart[5] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const std::uint8_t* pixel = icon.at(centres[column], centres[row]);
            if (heart[row][column] == '#') {
                EXPECT_LT(pixel[0] + pixel[1] + pixel[2], 3 * 90) << row << "," << column;
            } else {
                EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 3 * 240) << row << "," << column;
            }
        }
    }
}

}  // namespace
