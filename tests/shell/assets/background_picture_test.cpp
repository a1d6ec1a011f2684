// The background picture the build draws: its format, and that it tiles quietly and seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "shell/render/tga_reader.h"
#include "tests/shell/recording_platform.h"

namespace {

// Each test gets its own freshly decoded copy of the picture, loaded in SetUp and freed in
// TearDown. The tests then measure it through pixel() and difference(), except that the format
// test also reads the raw file header.
class BackgroundPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test indexes pixels that
        // were not loaded.
        ASSERT_TRUE(loadTga(picture, GRILO_BACKGROUND_FILE));
        ASSERT_TRUE(recorder.boxes.empty());
    }
    void TearDown() override { std::free(picture.pixels); }

    const unsigned char* pixel(std::uint32_t x, std::uint32_t y) const {
        // Rows are packed at three bytes a pixel with no padding: in a picture 256 wide, pixel (2,
        // 1) starts at byte (256 + 2) * 3 = 774. Nothing checks the range, so callers keep x below
        // width and y below height.
        return picture.pixels + (std::size_t{y} * picture.width + x) * 3;
    }

    // The largest channel difference between two pixels.
    int difference(std::uint32_t x1, std::uint32_t y1, std::uint32_t x2, std::uint32_t y2) const {
        int largest = 0;
        for (int c = 0; c < 3; ++c) {
            // The bytes promote to int before the subtraction, so a negative difference survives
            // for abs: 250 against 252 gives 2.
            largest = std::max(largest, std::abs(pixel(x1, y1)[c] - pixel(x2, y2)[c]));
        }
        return largest;
    }

    RecordingPlatform recorder;
    TgaImage picture;
};

TEST_F(BackgroundPicture, IsRunLengthEncodedWith24Bits) {
    std::FILE* file = std::fopen(GRILO_BACKGROUND_FILE, "rb");
    ASSERT_NE(file, nullptr);
    unsigned char header[18] = {};
    EXPECT_EQ(std::fread(header, 1, sizeof header, file), sizeof header);
    std::fclose(file);
    // In a TGA header byte 2 is the image type, where 10 means run-length encoded true colour, and
    // byte 16 is the bits per pixel.
    EXPECT_EQ(header[2], 10);
    EXPECT_EQ(header[16], 24);
    EXPECT_EQ(picture.bitsPerPixel, 24u);
}

TEST_F(BackgroundPicture, HasPureWhiteCornersAndPowerOfTwoSides) {
    const std::uint32_t right = picture.width - 1;
    const std::uint32_t bottom = picture.height - 1;
    for (const auto& [x, y] : {std::pair{0u, 0u}, {right, 0u}, {0u, bottom}, {right, bottom}}) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(pixel(x, y)[c], 255) << "corner " << x << ", " << y;
        }
    }
    // A power of two shares no bit with the number below it: 256 & 255 is 0, but 384 & 383 is 256.
    EXPECT_EQ(picture.width & (picture.width - 1), 0u);
    EXPECT_EQ(picture.height & (picture.height - 1), 0u);
}

TEST_F(BackgroundPicture, IsLightQuietAndNotBlank) {
    int darkest = 255;
    int steepest = 0;
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            darkest =
                std::min({darkest, int{pixel(x, y)[0]}, int{pixel(x, y)[1]}, int{pixel(x, y)[2]}});
            // Looking only left and up still compares every pair of side-by-side pixels, once
            // each.
            if (x > 0) {
                steepest = std::max(steepest, difference(x - 1, y, x, y));
            }
            if (y > 0) {
                steepest = std::max(steepest, difference(x, y - 1, x, y));
            }
        }
    }
    EXPECT_GE(darkest, 180);
    // At least one channel must fall below 240, which an all-white picture would fail.
    EXPECT_LT(darkest, 240);
    EXPECT_LE(steepest, 4);
}

TEST_F(BackgroundPicture, TilesWithoutSeams) {
    const std::uint32_t right = picture.width - 1;
    const std::uint32_t bottom = picture.height - 1;
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        // When the picture repeats, its last column lies beside its first, so the seam gets the
        // same limit of 4 as neighbours inside.
        EXPECT_LE(difference(right, y, 0, y), 4) << "row " << y;
    }
    for (std::uint32_t x = 0; x < picture.width; ++x) {
        EXPECT_LE(difference(x, bottom, x, 0), 4) << "column " << x;
    }
}

}  // namespace
