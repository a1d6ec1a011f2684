// Check_bound and Press_bound on small lines: the bounds they leave and whether they say so.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/bound_steps.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

// One row of the tables below: the line before a step and the state expected after it. Rows are
// filled by position, so reordering the fields would silently swap values of like type such as
// left and right.
struct BoundCase {
    const char* name;
    bool colorMode;
    // One character per cell, counted from 0: '?' unknown, '.' empty, '#' filled, and in colour
    // lines a digit for a cell filled with that colour.
    const char* cells;
    // Written as island(length, left bound, right bound), with a colour as fourth argument in
    // colour lines. Both bounds are inclusive cell indexes, so 0 and 9 span a whole ten-cell line.
    std::vector<Clue> islands;
    std::int32_t current;  // the island the step works on
    std::int32_t left;     // its bounds afterwards
    std::int32_t right;
    bool changed;  // lineChanged afterwards
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of BoundCase.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundStep : public SolverTest, public ::testing::WithParamInterface<BoundCase> {
  protected:
    // Runs `step` on the case's island and checks the bounds, lineChanged, and that neither
    // the cells, the other islands nor the TaskList changed.
    void check(void (*step)()) {
        const BoundCase& c = GetParam();
        gameState.colorMode = c.colorMode;
        loadLine(c.cells, c.islands);
        // The steps take no arguments and read their island from here, so this must be set before
        // the call.
        solverWork.currentIsland = c.current;
        step();
        const Clue& result = solverWork.LineIslands[static_cast<std::size_t>(c.current)];
        EXPECT_EQ(result.leftBound, c.left);
        EXPECT_EQ(result.rightBound, c.right);
        EXPECT_EQ(solverWork.lineChanged, c.changed);
        // Holds even where the bounds close to exactly the island's length, as with 0 to 2 for
        // length 3: fixing an island is not part of these steps.
        EXPECT_FALSE(result.fixed);
        EXPECT_EQ(lineText(), c.cells);
        EXPECT_TRUE(taskListEmpty());
        // The other islands are compared with the bounds the case gave them, so a step that
        // narrows a neighbour as well fails here.
        for (std::size_t k = 0; k < c.islands.size(); ++k) {
            if (k != static_cast<std::size_t>(c.current)) {
                EXPECT_EQ(solverWork.LineIslands[k].leftBound, c.islands[k].leftBound);
                EXPECT_EQ(solverWork.LineIslands[k].rightBound, c.islands[k].rightBound);
            }
        }
    }
};

using CheckBound = BoundStep;
using PressBound = BoundStep;

// The new left bound is the first start where the island fits, the new right bound the last cell
// of its last fitting placement.
TEST_P(CheckBound, NarrowsToTheFirstAndLastPlacement) {
    check(Check_bound);
}
// The last owned filled cell limits the left bound and the first one the right. With cells 4 and 5
// filled and length 3, left becomes 5 - 3 + 1 = 3 and right 4 + 3 - 1 = 6.
TEST_P(PressBound, PullsTheBoundsOntoCellsOnlyThisIslandReaches) {
    check(Press_bound);
}

// In the second case start 0 would cover cells 0 and 1 and touch the filled cell 2, so the left
// bound moves to 1. Where no placement fits, the bounds stay and lineChanged remains false, so
// that flag does not reveal the failure. In the last case the first island would need cell 1 and a
// gap, yet the second still gets left bound 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBound,
    ::testing::Values(
        BoundCase{
            "EmptyCellsKeepTheIslandOut", false, "?.??????.?", {island(3, 0, 9)}, 0, 2, 7, true},
        BoundCase{"AFilledCellMayNotTouchThePlacement",
                  false,
                  "??#???????",
                  {island(2, 0, 9)},
                  0,
                  1,
                  9,
                  true},
        BoundCase{"AForeignCellMayTouchThePlacement",
                  true,
                  "??2???????",
                  {island(2, 0, 9, 1)},
                  0,
                  0,
                  9,
                  false},
        BoundCase{"AForeignCellMayNotLieInsideIt",
                  true,
                  "??2???????",
                  {island(2, 1, 9, 1)},
                  0,
                  3,
                  9,
                  true},
        BoundCase{"NoCandidateStartBetweenTheBounds",
                  false,
                  "??????????",
                  {island(4, 3, 5)},
                  0,
                  3,
                  5,
                  false},
        BoundCase{"AnIslandThatFitsNowhereKeepsItsBounds",
                  false,
                  "??.??.??.?",
                  {island(3, 0, 9)},
                  0,
                  0,
                  9,
                  false},
        BoundCase{"OtherIslandsAreNotLookedAt",
                  false,
                  ".???????..",
                  {island(1, 0, 9), island(1, 0, 9)},
                  1,
                  1,
                  7,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Reach includes the bounds themselves: cell 3 is shared with a neighbour starting at 3, so it
// moves nothing. A computed bound never widens the old one: cell 1 with length 3 gives left -1,
// and 0 stays. In the last case cells 0 and 3 cannot both fit length 2, so left becomes 3 - 2 + 1
// = 2 and right 0 + 2 - 1 = 1; callers can thus meet a left bound beyond the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressBound,
    ::testing::Values(
        BoundCase{"AFilledFirstCellPinsASingleIsland",
                  false,
                  "#?????????",
                  {island(3, 0, 9)},
                  0,
                  0,
                  2,
                  true},
        BoundCase{"BothBoundsCloseOnARun", false, "????##????", {island(3, 0, 9)}, 0, 3, 6, true},
        BoundCase{"ACellBeforeTheNextIslandsReach",
                  false,
                  "?#????????",
                  {island(2, 0, 6), island(2, 3, 9)},
                  0,
                  0,
                  2,
                  true},
        BoundCase{"ACellBothIslandsReachMovesNeitherFirst",
                  false,
                  "?????#????",
                  {island(2, 0, 6), island(2, 3, 9)},
                  0,
                  0,
                  6,
                  false},
        BoundCase{"ACellBothIslandsReachMovesNeitherSecond",
                  false,
                  "?????#????",
                  {island(2, 0, 6), island(2, 3, 9)},
                  1,
                  3,
                  9,
                  false},
        BoundCase{"ACellAtTheNextIslandsOwnBoundIsWithinItsReach",
                  false,
                  "???#??????",
                  {island(2, 0, 6), island(2, 3, 9)},
                  0,
                  0,
                  6,
                  false},
        BoundCase{"ACellAtThePreviousIslandsOwnBoundIsWithinItsReach",
                  false,
                  "??????#???",
                  {island(2, 0, 6), island(2, 3, 9)},
                  1,
                  3,
                  9,
                  false},
        BoundCase{
            "NoFilledCellMeansNoChange", false, "??.???????", {island(3, 0, 9)}, 0, 0, 9, false},
        BoundCase{"ACellOfTheIslandsColourInAColourLine",
                  true,
                  "?1????????",
                  {island(3, 0, 9, 1)},
                  0,
                  0,
                  3,
                  true},
        BoundCase{"AForeignCellBetweenTheBoundsStopsTheStep",
                  true,
                  "?1???2????",
                  {island(3, 0, 9, 1)},
                  0,
                  0,
                  9,
                  false},
        BoundCase{"CellsSpanningMoreThanTheIslandCrossTheBounds",
                  false,
                  "#??#??????",
                  {island(2, 0, 9)},
                  0,
                  2,
                  1,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
