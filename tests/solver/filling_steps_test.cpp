// Anycase, LargestSequence and Ocean on small lines: the cells they decide and the islands.
#include <gtest/gtest.h>

#include <limits>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/filling_steps.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

// One case of a table-driven test: a line of cells with its islands goes in, and the cells and
// islands expected after the step stand beside it. The suites for Anycase, LargestSequence and
// Ocean share this format and read it through GetParam(). Cells count from 0 and both bounds of an
// island are inclusive, so island(4, 0, 6) is a run of 4 somewhere in cells 0 to 6.
struct FillCase {
    const char* name;
    bool colorMode;
    // One character for each cell: ? is undecided, # filled, . empty, and in colour mode a digit
    // is a cell filled with that colour. It must be as long as result, since the two are compared
    // index by index.
    const char* cells;
    // In line order, because an island's neighbours are the entries just before and after it.
    std::vector<Clue> islands;
    std::int32_t current;  // the island Anycase works on (unused by the whole-line steps)
    const char* result;    // the cells afterwards
    // Needs as many entries as islands: the steps may move bounds or set the fixed flag, but the
    // list keeps its size.
    std::vector<Clue> resultIslands;
};

// GoogleTest finds this overload through the namespace of FillCase, so it has to stay beside the
// type. It makes a failure message show the case's name instead of its raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

// As an expected result this stands for a run whose range is exactly its length, such as 3 in
// cells 4 to 6. As an input it makes LargestSequence leave the line alone.
Clue fixedIsland(std::int32_t length, std::int32_t left, std::int32_t right,
                 std::int32_t color = 0) {
    Clue clue = island(length, left, right, color);
    clue.fixed = true;
    return clue;
}

// The step suites are aliases of this one fixture. TEST_P and INSTANTIATE_TEST_SUITE_P are matched
// by the alias name, so each step runs on its own table while loading and checking are shared.
class FillStep : public SolverTest, public ::testing::WithParamInterface<FillCase> {
  protected:
    // Must run before the step: checkResult() expects the queue and lineChanged to show that
    // step's work and nothing else.
    void load() {
        const FillCase& c = GetParam();
        // The mode lives in the shared gameState, so black-and-white cases set it too instead of
        // relying on what ran before.
        gameState.colorMode = c.colorMode;
        loadLine(c.cells, c.islands);
    }

    // Checks the cells and islands, and that every newly decided cell queued its cross line
    // in cell order and raised lineChanged.
    void checkResult() {
        const FillCase& c = GetParam();
        // The text tells the colour of a filled cell in colour mode, but not the colour stored in
        // an empty one; the last test looks at that separately.
        EXPECT_EQ(lineText(), c.result);
        // Stops here on a different size, as the loop below would index past the end of the
        // shorter list.
        ASSERT_EQ(solverWork.LineIslands.size(), c.resultIslands.size());
        for (std::size_t k = 0; k < c.resultIslands.size(); ++k) {
            SCOPED_TRACE(k);
            // Only the bounds and the fixed flag are compared, not length or colour.
            EXPECT_EQ(solverWork.LineIslands[k].leftBound, c.resultIslands[k].leftBound);
            EXPECT_EQ(solverWork.LineIslands[k].rightBound, c.resultIslands[k].rightBound);
            EXPECT_EQ(solverWork.LineIslands[k].fixed, c.resultIslands[k].fixed);
        }
        std::vector<std::int32_t> expectedLines;
        for (std::size_t j = 0; j < std::string(c.cells).size(); ++j) {
            if (c.cells[j] != c.result[j]) {
                // Rows are numbered first and columns from LineHeight on, so this is the column
                // that crosses the tested row at cell j.
                expectedLines.push_back(LineHeight + static_cast<std::int32_t>(j));
            }
        }
        // The whole list has to match, so a line queued out of order, or for a cell that was
        // already decided, fails the case.
        EXPECT_EQ(waitingLines(), expectedLines);
        // Cases whose cells stay the same check that the flag stays down.
        EXPECT_EQ(solverWork.lineChanged, !expectedLines.empty());
    }
};

using AnycaseStep = FillStep;
using LargestSequenceStep = FillStep;
using OceanStep = FillStep;

// A run covers for certain the cells from rightBound - length + 1 to leftBound + length - 1. For
// length 4 in 0 to 6 that is 3 to 3, one cell; for length 4 in 2 to 9 it is 6 to 5, none.
TEST_P(AnycaseStep, FillsWhatEveryPlacementCovers) {
    load();
    // Anycase takes its island from the shared work area, not as an argument, so this has to be
    // set before the call.
    solverWork.currentIsland = GetParam().current;
    Anycase(0);
    checkResult();
}

// One call looks at the whole line, so currentIsland is not set and the 0 in this suite's cases is
// a filler.
TEST_P(LargestSequenceStep, ClosesARunAsLongAsTheLongestIsland) {
    load();
    LargestSequence(0);
    checkResult();
}

TEST_P(OceanStep, EmptiesWhatNoIslandReaches) {
    load();
    // Each call empties the gap before its island, and the call for the last island also empties
    // what follows it. Going upwards keeps the queued lines in cell order.
    for (std::int32_t k = 0; k < solverWork.lineIslandCount; ++k) {
        solverWork.currentIsland = k;
        Ocean(0);
    }
    checkResult();
}

// With this length the overlap reaches far beyond both ends of the line, so the case checks that
// it is cut to the line before cells are written.
constexpr std::int32_t Huge = std::numeric_limits<std::int32_t>::max();

// When the range is exactly the length, the island becomes fixed and overlapping neighbours move
// away: with 3 in cells 4 to 6, the left one's right bound drops from 4 to 2 and the right one's
// left bound rises from 5 to 8, or to 3 and 7 where colours differ. Bounds that contradict the
// length still fill their overlap without fixing the island: length 3 with bounds 8 and 3 gives 1
// to 10, cut to 1 to 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnycaseStep,
    ::testing::Values(FillCase{"TheOverlapOfTheExtremePlacements",
                               false,
                               "??????????",
                               {island(4, 0, 6)},
                               0,
                               "???#??????",
                               {island(4, 0, 6)}},
                      FillCase{"NoOverlapNoCell",
                               false,
                               "??????????",
                               {island(4, 2, 9)},
                               0,
                               "??????????",
                               {island(4, 2, 9)}},
                      FillCase{"APlacedIslandIsFixedAndSameColourNeighboursKeepAGap",
                               false,
                               "??????????",
                               {island(1, 0, 4), island(3, 4, 6), island(2, 5, 9)},
                               1,
                               "????###???",
                               {island(1, 0, 2), fixedIsland(3, 4, 6), island(2, 8, 9)}},
                      FillCase{"NeighboursOfOtherColoursMayTouchAPlacedIsland",
                               true,
                               "??????????",
                               {island(1, 0, 4, 2), island(3, 4, 6, 1), island(2, 5, 9, 3)},
                               1,
                               "????111???",
                               {island(1, 0, 3, 2), fixedIsland(3, 4, 6, 1), island(2, 7, 9, 3)}},
                      FillCase{"ANeighbourAlreadyClearKeepsItsBound",
                               false,
                               "??????????",
                               {island(3, 4, 6), island(2, 7, 9)},
                               0,
                               "????###???",
                               {fixedIsland(3, 4, 6), island(2, 7, 9)}},
                      FillCase{"ALengthZeroIslandDoesNothing",
                               false,
                               "??????????",
                               {island(0, 0, 9)},
                               0,
                               "??????????",
                               {island(0, 0, 9)}},
                      FillCase{"AnEmptyCellInTheRangeStaysEmpty",
                               false,
                               "???.??????",
                               {island(4, 0, 6)},
                               0,
                               "???.??????",
                               {island(4, 0, 6)}},
                      FillCase{"CrossedBoundsFillTheirRangeCutToTheLine",
                               false,
                               "??????????",
                               {island(3, 8, 3)},
                               0,
                               "?#########",
                               {island(3, 8, 3)}},
                      FillCase{"BoundsTooTightFillTheirRangeCutToTheLine",
                               false,
                               "??????????",
                               {island(5, 0, 2)},
                               0,
                               "#####?????",
                               {island(5, 0, 2)}},
                      FillCase{"AnIslandLongerThanAnyLine",
                               false,
                               "??????????",
                               {island(Huge, 0, 9)},
                               0,
                               "##########",
                               {island(Huge, 0, 9)}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Cases, LargestSequenceStep,
    ::testing::Values(FillCase{"ARunInsideTheLine",
                               false,
                               "??###?????",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "?.###.????",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"ARunNearTheStart",
                               false,
                               "?###??????",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               ".###.?????",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"ARunAtTheEnd",
                               false,
                               "???????###",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "??????.###",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"OfTwoLongestRunsTheFirstIsTaken",
                               false,
                               "###??###??",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "###.?###??",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"ShorterRunsDoNotMatter",
                               false,
                               "#?###?????",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "#.###.????",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"ARunShorterThanTheLongestIsland",
                               false,
                               "??##??????",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "??##??????",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{"AFixedIslandStopsTheStep",
                               false,
                               "??###?????",
                               {island(3, 0, 5), fixedIsland(1, 9, 9)},
                               0,
                               "??###?????",
                               {island(3, 0, 5), fixedIsland(1, 9, 9)}},
                      FillCase{"NothingInColourMode",
                               true,
                               "??000?????",
                               {island(3, 0, 5), island(1, 4, 9)},
                               0,
                               "??000?????",
                               {island(3, 0, 5), island(1, 4, 9)}},
                      FillCase{
                          "ALineWithoutIslands", false, "#?????????", {}, 0, "#?????????", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ranges of 2 to 4 and 7 to 9 leave cells 0, 1, 5 and 6 out of reach. A gap is cut to the line:
// between right bound 3 and left bound 12 it is 4 to 11, of which 4 to 9 exist, and after right
// bound -5 it covers the whole line. An island of length zero still shields its range.
INSTANTIATE_TEST_SUITE_P(Cases, OceanStep,
                         ::testing::Values(FillCase{"AroundAndBetweenTheIslands",
                                                    false,
                                                    "??????????",
                                                    {island(1, 2, 4), island(1, 7, 9)},
                                                    0,
                                                    "..???..???",
                                                    {island(1, 2, 4), island(1, 7, 9)}},
                                           FillCase{"AfterTheLastIsland",
                                                    false,
                                                    "??????????",
                                                    {island(2, 0, 5)},
                                                    0,
                                                    "??????....",
                                                    {island(2, 0, 5)}},
                                           FillCase{"ALengthZeroIslandOverTheWholeLine",
                                                    false,
                                                    "??????????",
                                                    {island(0, 0, 9)},
                                                    0,
                                                    "??????????",
                                                    {island(0, 0, 9)}},
                                           FillCase{"DecidedCellsKeepTheirState",
                                                    false,
                                                    "#?????????",
                                                    {island(1, 2, 9)},
                                                    0,
                                                    "#.????????",
                                                    {island(1, 2, 9)}},
                                           FillCase{"BoundsBeyondTheLineAreCutOff",
                                                    false,
                                                    "??????????",
                                                    {island(2, 0, 3), island(2, 12, 20)},
                                                    0,
                                                    "????......",
                                                    {island(2, 0, 3), island(2, 12, 20)}},
                                           FillCase{"ABoundBeforeTheLineEmptiesAllOfIt",
                                                    false,
                                                    "??????????",
                                                    {island(2, 0, -5)},
                                                    0,
                                                    "..........",
                                                    {island(2, 0, -5)}}),
                         [](const auto& info) { return std::string(info.param.name); });

// In colour mode each ocean cell takes the colour of the island on whose call it was marked.
TEST_F(SolverTest, OceanCellsTakeTheColourOfTheIslandAfterTheGapOrOfTheLastIsland) {
    gameState.colorMode = true;
    // The first call empties cells 0 and 1 in colour 5; the second empties 5 and 6, then 9 after
    // the last island, in colour 6.
    loadLine("??????????", {island(1, 2, 4, 5), island(1, 7, 8, 6)});
    for (std::int32_t k = 0; k < 2; ++k) {
        solverWork.currentIsland = k;
        Ocean(0);
    }
    EXPECT_EQ(lineText(), "..???..??.");
    // The zeros belong to cells still undecided, whose colour Ocean leaves alone.
    const std::int32_t expected[] = {5, 5, 0, 0, 0, 6, 6, 0, 0, 6};
    for (std::size_t j = 0; j < 10; ++j) {
        EXPECT_EQ(solverWork.LineCells[j].color, expected[j]) << "cell " << j;
    }
}

}  // namespace
