// Pictures into cells: the file reader's refusals, area averaging worked out by hand, Otsu's
// threshold and the palette's choice.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "maker/picture_cells.h"
#include "maker/picture_file.h"
#include "maker/picture_scaling.h"
#include "test_files.h"
#include "tests/maker/picture_fixtures.h"

namespace {

std::string refusal(const std::string& bytes) {
    try {
        decodePicture(bytes, "p.png");
    } catch (const PictureError& error) {
        return error.what();
    }
    return "";
}

// A PNG of nothing but its signature, a header of the given size and its end: a picture that
// claims a size it never holds.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    const std::string png = pngBytes(drawnPicture(1, 1, [](int, int) { return rgb(0); }));
    std::string claimed = png;
    // The header's width and height stand at bytes 16 to 23, its CRC at 29 to 32.
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            claimed[at + i] = static_cast<char>(value >> (24 - 8 * i));
        }
    };
    put32(16, width);
    put32(20, height);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 29; ++i) {
        crc ^= static_cast<std::uint8_t>(claimed[i]);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    put32(29, ~crc);
    return claimed;
}

TEST(PictureFile, PngAndJpegDecodeToTheirPixels) {
    const RgbaPicture drawn =
        drawnPicture(3, 2, [](int x, int y) { return x == y ? rgb(0xFF0000) : rgb(0x0000FF, 0); });
    const RgbaPicture png = decodePicture(pngBytes(drawn), "p.png");
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.pixels, drawn.pixels);
    const RgbaPicture grey = drawnPicture(16, 16, [](int, int) { return rgb(0x808080); });
    const RgbaPicture jpeg = decodePicture(jpegBytes(grey), "p.jpg");
    ASSERT_EQ(jpeg.width, 16);
    EXPECT_NEAR(jpeg.pixels[0], 128, 3);
    EXPECT_EQ(jpeg.pixels[3], 255);
}

TEST(PictureFile, BadPicturesAreRefusedWithTheirCause) {
    const std::string png = pngBytes(drawnPicture(40, 40, [](int x, int) { return rgb(x * 6); }));
    const struct {
        std::string bytes;
        const char* cause;
    } cases[] = {
        {"not a picture at all\n", "p.png is not a PNG or JPEG picture"},
        {"", "p.png is not a PNG or JPEG picture"},
        {png.substr(0, png.size() / 2), "p.png is a broken or truncated picture"},
        {pngClaiming(100000, 100000),
         "p.png is 100000 x 100000 pixels, more than the 64 megapixels a picture may have"},
        {pngClaiming(40000, 1), "p.png is 40000 x 1 pixels"},
        {pngClaiming(9000, 9000), "p.png is 9000 x 9000 pixels, more than the 64 megapixels"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.bytes).rfind(c.cause, 0), 0u) << c.cause << ": " << refusal(c.bytes);
    }
}

TEST(PictureFile, OnlyRegularFilesAreRead) {
    const std::string folder = testing::TempDir() + "picture_file_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/a folder.png");
    ASSERT_EQ(mkfifo((folder + "/fifo.png").c_str(), 0600), 0);
    const struct {
        std::string name;
        const char* cause;
    } cases[] = {
        {folder + "/fifo.png", "it is not a regular file"},
        {folder + "/a folder.png", "it is not a regular file"},
        {folder + "/missing.png", "cannot read"},
    };
    for (const auto& c : cases) {
        try {
            readPictureFile(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find(c.cause), std::string::npos) << error.what();
        }
    }
}

// Three pixels into two cells: each cell covers a pixel and a half, so the middle pixel counts
// half in each. A transparent pixel counts as the white ground.
TEST(PictureScaling, EachCellAveragesThePixelsItCovers) {
    const RgbaPicture picture = drawnPicture(3, 1, [](int x, int) {
        return x == 0 ? rgb(0x000000) : x == 1 ? rgb(0x606060) : rgb(0x000000, 0);
    });
    const std::vector<CellColor> cells = averageCells(picture, 2, 1);
    ASSERT_EQ(cells.size(), 2u);
    // (0 + 0.5 x 96) / 1.5 = 32; (0.5 x 96 + 255) / 1.5 = 202.
    EXPECT_NEAR(cells[0].red, 32, 1e-9);
    EXPECT_NEAR(cells[1].green, 202, 1e-9);
    // Every pixel counts once in all: the mean of the cells is the mean of the pixels.
    const RgbaPicture stripes =
        drawnPicture(7, 5, [](int x, int y) { return rgb((x + y) % 2 == 0 ? 0xFFFFFF : 0); });
    const std::vector<CellColor> three = averageCells(stripes, 3, 2);
    double sum = 0;
    for (const CellColor& c : three) {
        sum += c.blue;
    }
    EXPECT_NEAR(sum / 6, 255.0 * 18 / 35, 1e-9);
}

TEST(PictureScaling, OneSideGivenKeepsTheShape) {
    const RgbaPicture wide = drawnPicture(400, 300, [](int, int) { return rgb(0); });
    const struct {
        std::int32_t width, height, wantWidth, wantHeight;
    } cases[] = {{40, 0, 40, 30}, {0, 15, 20, 15}, {0, 0, 30, 23}, {7, 9, 7, 9}, {1, 0, 1, 1}};
    for (const auto& c : cases) {
        std::int32_t width = c.width;
        std::int32_t height = c.height;
        puzzleSizeOf(wide, width, height, 30);
        EXPECT_EQ(width, c.wantWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.wantHeight) << c.width << " x " << c.height;
    }
}

std::string cellText(const CellGrid& cells) {
    std::string text;
    for (const Cell& cell : cells) {
        text += cell.state != CellState::Filled ? '.' : "0123456789abcdef"[cell.color];
    }
    return text;
}

// Otsu splits the cells where the two groups stand apart, not at a fixed grey: a pale picture
// (levels 180 and 230) still shows its shape; one level alone is filled when dark.
TEST(PictureCells, TheThresholdFallsBetweenThePictureOwnGroups) {
    const auto grey = [](double level) { return CellColor{level, level, level}; };
    EXPECT_EQ(cellText(blackAndWhiteCells({grey(180), grey(230), grey(185), grey(228)})), "0.0.");
    EXPECT_EQ(cellText(blackAndWhiteCells({grey(20), grey(60), grey(250)})), "00.");
    EXPECT_EQ(cellText(blackAndWhiteCells({grey(100), grey(100)})), "00");
    EXPECT_EQ(cellText(blackAndWhiteCells({grey(200), grey(200)})), "..");
}

// The palette entries nearest the picture are chosen, as many as asked, and white is the blank
// ground. Red (1), blue (3) and near-black cells: with three colours each takes its own, black
// as e; with two, maroon (8) serves the reds and the black better together than red alone.
TEST(PictureCells, TheColoursChosenAreThePaletteEntriesNearestThePicture) {
    const std::vector<CellColor> cells = {{255, 0, 0}, {250, 10, 5},    {0, 0, 255},
                                          {0, 5, 250}, {255, 255, 255}, {5, 5, 5}};
    EXPECT_EQ(cellText(paletteCells(cells, 3)), "1133.e");
    EXPECT_EQ(cellText(paletteCells(cells, 2)), "8833.8");
    EXPECT_EQ(cellText(paletteCells(cells, 1)).find('.'), 4u);
}

}  // namespace
