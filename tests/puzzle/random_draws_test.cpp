// The generator's draws: the documented sequence, the scaling, and the largest draw.
#include <gtest/gtest.h>

#include "puzzle/random_draws.h"

namespace {

// Draws come from a RandomDraws value that seedDraws makes and nextDraw advances, and two scaling
// functions turn a draw into an index or a colour; fixed tables pin all three.
TEST(RandomDraws, SeedOneGivesTheClassicSequence) {
    RandomDraws draws = seedDraws(1);
    const std::int32_t expected[] = {16838, 5758, 10113, 17515, 31051};
    for (std::int32_t draw : expected) {
        EXPECT_EQ(nextDraw(draws), draw);
    }
}

TEST(RandomDraws, SameSeedSameDraws) {
    RandomDraws first = seedDraws(0xDEADBEEF);
    RandomDraws second = seedDraws(0xDEADBEEF);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t draw = nextDraw(first);
        // The two generators take turns, so state shared between them would break the match.
        EXPECT_EQ(draw, nextDraw(second));
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, maxDraw);
    }
}

TEST(RandomDraws, ScalingToAnIndexKeepsTheLargestDrawInside) {
    struct Case {
        std::int32_t draw;
        std::int32_t count;
        std::int32_t index;
    };
    // Pairs straddle a step: 3276 * 10 = 32760 stays under 32767 and gives 0, 3277 * 10 = 32770
    // gives 1.
    const Case cases[] = {
        {0, 10, 0},       {3276, 10, 0},    {3277, 10, 1},    {16384, 10, 5},
        {32766, 10, 9},   {32767, 10, 9},   {16383, 100, 49}, {16384, 100, 50},
        {32766, 100, 99}, {32767, 100, 99}, {32767, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleDrawToIndex(c.draw, c.count), c.index) << c.draw << " of " << c.count;
    }
}

TEST(RandomDraws, ColourDrawsGiveOneToSixAndSevenForTheLargest) {
    struct Case {
        std::int32_t draw;
        std::int32_t color;
    };
    // The rows fit 1 + draw * 6 / 32767 rounded down: 5461 * 6 = 32766 adds nothing, 32767 adds a
    // full 6.
    const Case cases[] = {{0, 1}, {5461, 1}, {5462, 2}, {16838, 4}, {32766, 6}, {32767, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(scaleDrawToColor(c.draw), c.color) << c.draw;
    }
}

}  // namespace
