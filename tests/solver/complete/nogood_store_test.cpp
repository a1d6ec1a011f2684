// The nogood store: a nogood whose literals all hold but one rules that one out, one that holds
// whole is a contradiction, and one with a literal settled the other way does nothing, in
// whatever order its cells settle.
#include <gtest/gtest.h>

#include <vector>

#include "solver/complete/nogood_store.h"

namespace {

constexpr ValueMask blank = blankValue;
constexpr ValueMask filled = colorValue(0);
constexpr ValueMask open = blankValue | colorValue(0);

// Cells 0, 1 and 2 settle in `order` onto `settledTo` (cell by cell); cell 3 is a bystander
// no nogood reads.
struct Case {
    const char* name;
    std::vector<std::int32_t> order;
    std::vector<ValueMask> settledTo;
    bool held;                                // no nogood held whole
    std::vector<std::int32_t> ruledOutCells;  // after the last cell settled
};

TEST(NogoodStore, RulesOutTheLastLiteralOrFindsTheContradiction) {
    // The nogood: cell 0 filled, cell 1 blank, cell 2 filled never all hold.
    const std::vector<CellLiteral> nogood = {{2, filled}, {1, blank}, {0, filled}};
    const Case cases[] = {
        {"the watched cells last", {0, 1}, {filled, blank, open, open}, true, {2}},
        {"the unwatched cell last", {2, 1}, {open, blank, filled, open}, true, {0}},
        {"the first two in either order", {1, 0}, {filled, blank, open, open}, true, {2}},
        {"one cell the other way", {0, 1}, {blank, blank, open, open}, true, {}},
        {"all three as the nogood says", {0, 1, 2}, {filled, blank, filled, open}, false, {}},
        {"all three, one the other way", {0, 1, 2}, {filled, filled, filled, open}, true, {}},
        {"only one cell", {1}, {open, blank, open, open}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NogoodStore store(4);
        ASSERT_TRUE(store.add(nogood));
        EXPECT_FALSE(store.watches(3));
        std::vector<ValueMask> values(4, open);
        std::vector<CellLiteral> ruledOut;
        bool held = true;
        for (const std::int32_t cell : c.order) {
            values[static_cast<std::size_t>(cell)] = c.settledTo[static_cast<std::size_t>(cell)];
            ruledOut.clear();
            if (store.watches(cell)) {
                held = store.settled(cell, values, ruledOut) && held;
            }
        }
        EXPECT_EQ(held, c.held);
        std::vector<std::int32_t> cells;
        for (const CellLiteral& literal : ruledOut) {
            cells.push_back(literal.cell);
            EXPECT_EQ(literal.value, filled);  // cells 0 and 2 are filled in the nogood
        }
        EXPECT_EQ(cells, c.ruledOutCells);
    }
}

TEST(NogoodStore, UndoneCellsFreeTheNogoodAgain) {
    // Cells 0 and 1 filled rule out cell 2 filled. Cell 0 settles first, unwatched, and is
    // undone; then cell 1 settles, moving its watch to cell 0, and cell 0 again: the nogood
    // needed no undoing of its own.
    NogoodStore store(3);
    ASSERT_TRUE(store.add({{2, filled}, {1, filled}, {0, filled}}));
    EXPECT_FALSE(store.watches(0));
    std::vector<ValueMask> values = {open, filled, open};
    std::vector<CellLiteral> ruledOut;
    ASSERT_TRUE(store.settled(1, values, ruledOut));
    EXPECT_TRUE(ruledOut.empty());
    values[0] = filled;
    ASSERT_TRUE(store.watches(0));
    ASSERT_TRUE(store.settled(0, values, ruledOut));
    ASSERT_EQ(ruledOut.size(), 1u);
    EXPECT_EQ(ruledOut[0].cell, 2);
    EXPECT_EQ(ruledOut[0].value, filled);
}

}  // namespace
