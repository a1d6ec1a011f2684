// The line memo gives back a stored result only for the very cells and line it was stored for.
#include <gtest/gtest.h>

#include <vector>

#include "solver/complete/line_memo.h"

namespace {

// Each test makes the memo miss on some cells, may hand it a result for that miss, and then asks
// again with the same or changed cells. A hit writes the result over the caller's cells and sets
// the solved flag, while a stored contradiction sets only the flag.
constexpr ValueMask both = blankValue | colorValue(0);
constexpr ValueMask black = colorValue(0);

// A miss on the cells, then the result stored for them.
void remember(LineMemo& memo, std::int32_t line, std::vector<ValueMask> cells,
              const std::vector<ValueMask>& result, bool solved) {
    bool ignored = false;
    // The miss has to come first: store is given the line and the result but not the cells, so
    // only this recall shows the memo what the result belongs to.
    ASSERT_FALSE(memo.recall(line, cells.data(), static_cast<std::int32_t>(cells.size()), ignored));
    memo.store(line, result.data(), static_cast<std::int32_t>(result.size()), solved);
}

TEST(LineMemo, RecallsOnlyTheCellsAndLineItStored) {
    LineMemo memo(2, 4);
    ASSERT_TRUE(memo.enabled());
    remember(memo, 0, {both, black, both, both}, {blankValue, black, black, blankValue}, true);

    std::vector<ValueMask> same = {both, black, both, both};
    bool solved = false;
    ASSERT_TRUE(memo.recall(0, same.data(), 4, solved));
    EXPECT_TRUE(solved);
    EXPECT_EQ(same, (std::vector<ValueMask>{blankValue, black, black, blankValue}));

    // The stored result has this cell blank too, yet the lookup must miss, since the cells asked
    // about are what has to match.
    std::vector<ValueMask> oneCellOff = {both, black, both, blankValue};
    EXPECT_FALSE(memo.recall(0, oneCellOff.data(), 4, solved));
    std::vector<ValueMask> otherLine = {both, black, both, both};
    EXPECT_FALSE(memo.recall(1, otherLine.data(), 4, solved));
    EXPECT_EQ(otherLine, (std::vector<ValueMask>{both, black, both, both}));
}

TEST(LineMemo, AStoredContradictionLeavesTheCellsAlone) {
    LineMemo memo(1, 3);
    remember(memo, 0, {black, black, black}, {black, black, black}, false);
    std::vector<ValueMask> cells = {black, black, black};
    // Starts as true so that the false expected below can only come from recall.
    bool solved = true;
    ASSERT_TRUE(memo.recall(0, cells.data(), 3, solved));
    EXPECT_FALSE(solved);
    EXPECT_EQ(cells, (std::vector<ValueMask>{black, black, black}));
}

TEST(LineMemo, AMissThatIsNeverStoredIsNotRecalled) {
    LineMemo memo(1, 2);
    std::vector<ValueMask> cells = {both, both};
    bool solved = false;
    ASSERT_FALSE(memo.recall(0, cells.data(), 2, solved));
    EXPECT_FALSE(memo.recall(0, cells.data(), 2, solved));
}

TEST(LineMemo, NoLinesLeaveItOff) {
    EXPECT_FALSE(LineMemo(0, 300).enabled());
}

}  // namespace
