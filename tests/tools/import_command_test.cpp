// grilo-cli import run as a process, on pictures the test draws: known shapes in black and
// white and in four colours, a gradient, the repair to one answer, and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "cli_process.h"
#include "tests/maker/picture_fixtures.h"

namespace {

using ImportCommand = CliProcessTest;

// Each cell of the expected grid drawn as a block of `scale` x `scale` pixels of its colour.
RgbaPicture blocks(const std::string& grid, std::int32_t columns, std::int32_t scale,
                   std::uint32_t (*colorOf)(char)) {
    const std::int32_t rows = static_cast<std::int32_t>(grid.size()) / (columns + 1);
    return drawnPicture(columns * scale, rows * scale, [&](std::int32_t x, std::int32_t y) {
        return colorOf(grid[static_cast<std::size_t>(y / scale * (columns + 1) + x / scale)]);
    });
}

std::uint32_t inkOrPaper(char c) {
    return c == '#' ? rgb(0x202020) : rgb(0xF8F8F8);
}

std::uint32_t fourColours(char c) {
    switch (c) {
        case '1':
            return rgb(0xE01010);
        case '2':
            return rgb(0x10D010);
        case '3':
            return rgb(0x1010E0);
        case 'e':
            return rgb(0x080808);
        default:
            return rgb(0xFFFFFF, 0);  // transparent: the white ground
    }
}

TEST_F(ImportCommand, AShapeInBlackAndWhiteComesBackAsItsGrid) {
    const std::string arrow = "..#..\n.###.\n#####\n..#..\n..#..\n";
    writeBytes(file("arrow.png"), pngBytes(blocks(arrow, 5, 12, inkOrPaper)));
    const CliRun result = run("import arrow.png arrow.txt --width 5");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readBytes(file("arrow.txt")), arrow);
    // A JPEG of the same, at twice the cells' size and read back at the picture's own shape.
    writeBytes(file("arrow.jpg"), jpegBytes(blocks(arrow, 5, 24, inkOrPaper)));
    EXPECT_EQ(run("import arrow.jpg arrow2.txt --height 5").status, 0);
    EXPECT_EQ(readBytes(file("arrow2.txt")), arrow);
}

TEST_F(ImportCommand, AShapeInFourColoursTakesThePaletteEntries) {
    const std::string flag = "1122\n1122\n33ee\n3.ee\n";
    writeBytes(file("flag.png"), pngBytes(blocks(flag, 4, 10, fourColours)));
    const CliRun result = run("import flag.png flag.txt --width 4 --colors 4");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readBytes(file("flag.txt")), flag);
    // As a colour puzzle file, the same picture's clues.
    EXPECT_EQ(run("import flag.png flag.cpzl --width 4 --colors 4").status, 0);
    const CliRun checked = run("check flag.cpzl");
    EXPECT_EQ(checked.out.rfind("unique\n" + flag, 0), 0u) << checked.out;
}

// A photograph-like gradient, dark on the left to light on the right: the threshold falls in
// its middle.
TEST_F(ImportCommand, AGradientSplitsWhereItsLightnessDoes) {
    writeBytes(file("dusk.png"), pngBytes(drawnPicture(200, 40, [](std::int32_t x, std::int32_t) {
                   const std::uint32_t level = static_cast<std::uint32_t>(x * 255 / 199);
                   return rgb(level * 0x010101);
               })));
    const CliRun result = run("import dusk.png dusk.txt --width 10 --height 2");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readBytes(file("dusk.txt")), "#####.....\n#####.....\n");
}

// Random pictures mended with --unique end with one answer, which check confirms.
TEST_F(ImportCommand, UniqueMendsRandomPicturesToOneAnswer) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        std::uint32_t next = seed * 2654435761u;
        writeBytes(file("noise.png"),
                   pngBytes(drawnPicture(60, 60, [&](std::int32_t, std::int32_t) {
                       next = next * 1103515245u + 12345u;
                       return (next >> 16) % 2 == 0 ? rgb(0) : rgb(0xFFFFFF);
                   })));
        const CliRun result = run("import noise.png noise.pzl --width 12 --unique");
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out.rfind("changed: ", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("\nstars: "), std::string::npos) << result.out;
        EXPECT_EQ(run("check noise.pzl").out.rfind("unique\n", 0), 0u) << "seed " << seed;
    }
}

TEST_F(ImportCommand, BadPicturesAreRefusedWithTheirCause) {
    const std::string png = pngBytes(drawnPicture(30, 30, [](std::int32_t x, std::int32_t) {
        return rgb(static_cast<std::uint32_t>(x) * 0x080808);
    }));
    writeBytes(file("cut.png"), png.substr(0, png.size() / 2));
    writeBytes(file("words.png"), "these are words, not pixels\n");
    std::string huge = pngBytes(drawnPicture(1, 1, [](std::int32_t, std::int32_t) { return 0u; }));
    // 100,000 x 100,000 in the header (its check value is not looked at before the size).
    for (std::size_t at : {16u, 20u}) {
        huge.replace(at, 4, std::string("\x00\x01\x86\xA0", 4));
    }
    writeBytes(file("huge.png"), huge);
    const struct {
        const char* arguments;
        const char* cause;
    } cases[] = {
        {"import cut.png out.txt", "grilo-cli: cut.png is a broken or truncated picture"},
        {"import words.png out.txt", "grilo-cli: words.png is not a PNG or JPEG picture"},
        {"import huge.png out.txt", "grilo-cli: huge.png is 100000 x 100000 pixels, more than"},
        {"import missing.png out.txt", "grilo-cli: cannot read missing.png"},
        {"import words.png out.txt --colors 16",
         "grilo-cli: --colors needs a whole number from 1 to 15, not '16'"},
    };
    for (const auto& c : cases) {
        const std::string line = failure(run(c.arguments));
        EXPECT_EQ(line.rfind(c.cause, 0), 0u) << c.arguments << ": " << line;
    }
    if (!windowsBuild()) {
        ASSERT_EQ(mkfifo(file("pipe.png").c_str(), 0600), 0);
        EXPECT_EQ(failure(run("import pipe.png out.txt")),
                  "grilo-cli: cannot read pipe.png: it is not a regular file\n");
    }
    EXPECT_FALSE(std::filesystem::exists(file("out.txt")));
}

}  // namespace
