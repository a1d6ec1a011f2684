// Matching a puzzle's colours to the palette: nearest first, never two colours on one entry,
// and more colours than entries refused.
#include <gtest/gtest.h>

#include "puzzle/palette_match.h"
#include "puzzle/puzzle_clues.h"

namespace {

struct MatchCase {
    const char* name;
    std::vector<Rgb> colors;
    std::vector<std::int32_t> indices;  // worked out from the palette by hand
};

const MatchCase matchCases[] = {
    {"exact entries", {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {255, 255, 255}}, {14, 1, 3, 7}},
    // 111111 is closer to black (14) than 333333 (0), but 000000 takes 14 first: it is closer.
    {"the closer colour wins an entry, whatever the order",
     {{0x11, 0x11, 0x11}, {0, 0, 0}},
     {0, 14}},
    // The second red goes to the next nearest free entry, dark red 800000.
    {"a repeated colour keeps its own entry", {{255, 0, 0}, {255, 0, 0}}, {1, 8}},
    {"near colours", {{0xee, 0x00, 0x11}, {0x10, 0x70, 0x10}, {0xf0, 0xf0, 0xe0}}, {1, 9, 15}},
    {"none", {}, {}},
};

TEST(PaletteMatch, NearestDistinctEntries) {
    for (const MatchCase& c : matchCases) {
        EXPECT_EQ(matchToPalette(c.colors), c.indices) << c.name;
    }
}

TEST(PaletteMatch, SixteenFitAndSeventeenAreRefused) {
    std::vector<Rgb> colors = gamePaletteColors();
    std::reverse(colors.begin(), colors.end());
    const std::vector<std::int32_t> reversed = {15, 14, 13, 12, 11, 10, 9, 8,
                                                7,  6,  5,  4,  3,  2,  1, 0};
    EXPECT_EQ(matchToPalette(colors), reversed);
    colors.push_back(Rgb{1, 2, 3});
    try {
        matchToPalette(colors);
        ADD_FAILURE() << "17 colours were matched";
    } catch (const PuzzleFormatError& error) {
        EXPECT_STREQ(error.what(), "it has 17 colours besides the background; the game has 16");
    }
}

}  // namespace
