// The refutations' scores: shares of the highest, newer raises weighing more than older ones,
// and long searches' scores kept finite without changing their shares.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/complete/conflict_focus.h"

namespace {

TEST(ConflictFocus, SharesAreOfTheHighestScoreAndNewerRaisesWeighMore) {
    ConflictFocus focus(4);
    EXPECT_TRUE(focus.empty());
    EXPECT_EQ(focus.share(0), 0);
    focus.raise(1, 1);
    EXPECT_FALSE(focus.empty());
    EXPECT_EQ(focus.share(1), 1);
    EXPECT_EQ(focus.share(0), 0);
    // Each raise is worth 1 / 0.95 times the one before.
    focus.raise(2, 1);
    EXPECT_EQ(focus.share(2), 1);
    EXPECT_NEAR(focus.share(1), 0.95, 1e-12);
    focus.raise(3, 0.1);
    EXPECT_NEAR(focus.share(3), 0.1 / 0.95, 1e-12);
    // Raises add up.
    focus.raise(1, 1);
    EXPECT_EQ(focus.share(1), 1);
    EXPECT_NEAR(focus.share(2), (1 / 0.95) / (1 + 1 / (0.95 * 0.95 * 0.95)), 1e-12);
}

TEST(ConflictFocus, LongSearchesKeepTheirScoresFiniteAndInProportion) {
    ConflictFocus focus(3);
    focus.raise(0, 1);
    // 20,000 raises would make the step 0.95 to the -20,000th, far past a double's range.
    for (int i = 0; i < 20000; ++i) {
        focus.raise(1 + i % 2, 1);
    }
    // Cell 2 had the last raise; each of cell 1's was 0.95 times cell 2's next one.
    EXPECT_EQ(focus.share(2), 1);
    EXPECT_NEAR(focus.share(1), 0.95, 1e-9);
    EXPECT_TRUE(std::isfinite(focus.share(0)));
    EXPECT_LT(focus.share(0), 1e-100);
    EXPECT_GE(focus.share(0), 0);
}

}  // namespace
