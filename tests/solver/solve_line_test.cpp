// solveLine: Bound while the counter is low, then the deduction passes and their limit.
#include <gtest/gtest.h>

#include "line_fixture.h"
#include "puzzle/game_state.h"
#include "solver/solve_line.h"
#include "solver/solver_state.h"
#include "solver/task_list.h"
#include "solver/work_area.h"

namespace {

using Lines = std::vector<std::int32_t>;

// A ten-cell line's islands and the bounds Bound has to give them, as inclusive pairs of left and
// right, one pair for each island in order.
struct BoundCase {
    const char* name;
    std::vector<Clue> islands;  // bounds before Bound do not matter
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class InitialBounds : public SolverTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(InitialBounds, PackTheOtherIslandsAgainstTheLineEnds) {
    const BoundCase& c = GetParam();
    // The filled cell 1 is there to show that Bound works from lengths and colours alone: the
    // expected bounds take no account of it, and it is left as it was.
    loadLine("?#????????", c.islands);
    Bound();
    ASSERT_EQ(solverWork.LineIslands.size(), c.bounds.size());
    for (std::size_t k = 0; k < c.bounds.size(); ++k) {
        EXPECT_EQ(solverWork.LineIslands[k].leftBound, c.bounds[k].first) << "island " << k;
        EXPECT_EQ(solverWork.LineIslands[k].rightBound, c.bounds[k].second) << "island " << k;
    }
    EXPECT_EQ(lineText(), "?#????????");
    EXPECT_TRUE(taskListEmpty());
}

// On cells 0 to 9, lengths 3 and 2 of one colour give the first island a right bound of 9 - 2 - 1
// = 6 and the second a left bound of 3 + 1 = 4. With different colours the gap drops out, giving 7
// and 3. In the three-island case only the first two need a gap, so the first ends at 9 - 1 - 1 -
// 1 = 6 and the last starts at 1 + 1 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, InitialBounds,
    ::testing::Values(BoundCase{"BlackAndWhiteNeighboursNeedAGap",
                                {island(3, 4, 4), island(2, 4, 4)},
                                {{0, 6}, {4, 9}}},
                      BoundCase{"DifferentColoursNeedNoGap",
                                {island(3, 4, 4, 1), island(2, 4, 4, 2)},
                                {{0, 7}, {3, 9}}},
                      BoundCase{"AGapOnlyBetweenEqualColours",
                                {island(1, 5, 5, 1), island(1, 5, 5, 1), island(1, 5, 5, 2)},
                                {{0, 6}, {2, 8}, {3, 9}}},
                      BoundCase{
                          "ALengthZeroPlaceholderGetsTheWholeLine", {island(0, 3, 3)}, {{0, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SolverTest, BoundKeepsFixedFlags) {
    // The bounds start as tight as the length, 2 to 4, and Bound widens them to the whole line, so
    // a fixed island's bounds need not be just the cells it covers.
    Clue placed = island(3, 2, 4);
    placed.fixed = true;
    loadLine("??????????", {placed});
    Bound();
    EXPECT_TRUE(solverWork.LineIslands[0].fixed);
    EXPECT_EQ(solverWork.LineIslands[0].leftBound, 0);
    EXPECT_EQ(solverWork.LineIslands[0].rightBound, 9);
}

// A puzzle of one row over `width` columns, row 0 with `islands`, every column without
// clues; the returned state is built from it.
SolverState oneRow(std::int32_t width, const std::vector<Clue>& islands,
                   const std::string& cells = "") {
    std::vector<ClueList> lines(static_cast<std::size_t>(width) + 1);
    lines[0] = ClueList(islands.begin(), islands.end());
    setPuzzle(width, 1, lines);
    if (!cells.empty()) {
        setBoard(cells);
    }
    SolverState state;
    // The build copies the board and the clue table, so it has to follow setPuzzle and setBoard.
    buildSolverState(state);
    return state;
}

std::string rowText(const SolverState& state) {
    return textFromCells(state.cells);
}

TEST_F(SolverTest, EachOfTheFirstCallsSpendsItselfOnBound) {
    SolverState state = oneRow(10, {island(3, 0, 9), island(2, 0, 9)}, "###???????");
    // The counter starts at 0, so this call only runs Bound and raises it to 1. The three filled
    // cells would allow deductions, but no cell is marked yet.
    solveLine(state, 0);
    EXPECT_EQ(solverWork.boundChecks, 1);
    EXPECT_EQ(rowText(state), "###???????");
    const ClueList& row = state.islands[0];
    EXPECT_EQ(row.front().rightBound, 6);
    EXPECT_EQ(row.back().leftBound, 4);
    EXPECT_TRUE(taskListEmpty());
}

TEST_F(SolverTest, ARowWithTheClueSevenFillsItsMiddleAndQueuesThoseColumns) {
    SolverState state = oneRow(10, {island(7, 0, 9)});
    // One row and ten columns make 11 lines; with the counter at that number solveLine goes
    // straight to the deduction passes and leaves the counter alone.
    solverWork.boundChecks = 11;
    solveLine(state, 0);
    // Pushed fully left the island covers cells 0 to 6, fully right cells 3 to 9; the overlap,
    // cells 3 to 6, is filled either way.
    EXPECT_EQ(rowText(state), "???####???");
    EXPECT_EQ(waitingLines(), (Lines{1 + 3, 1 + 4, 1 + 5, 1 + 6}));
    EXPECT_FALSE(solverWork.lineChanged);  // the second pass changed nothing
    EXPECT_EQ(solverWork.boundChecks, 11);
}

TEST_F(SolverTest, AColumnReadsAndWritesItsCellsDownTheGrid) {
    std::vector<ClueList> lines(7);
    lines[5 + 1] = readClues({5}, 5);
    setPuzzle(2, 5, lines);
    SolverState state;
    buildSolverState(state);
    solverWork.boundChecks = 7;
    solveLine(state, 5 + 1);
    EXPECT_EQ(textFromCells(state.cells), "?#?#?#?#?#");
    EXPECT_EQ(waitingLines(), (Lines{0, 1, 2, 3, 4}));
    EXPECT_TRUE(state.islands[6].front().fixed);
}

TEST_F(SolverTest, FixedIslandsAreSkippedButStillBorderTheirOcean) {
    Clue placed = island(3, 2, 4);
    placed.fixed = true;
    SolverState state = oneRow(10, {placed});
    solverWork.boundChecks = 11;
    solveLine(state, 0);
    // Cells 2 to 4 stay Unknown because a fixed island is not filled in again, while the cells
    // outside its bounds are still emptied.
    EXPECT_EQ(rowText(state), "..???.....");
}

TEST_F(SolverTest, ALineWithoutIslandsChangesNothing) {
    SolverState state = oneRow(4, {}, "#???");
    solverWork.boundChecks = 5;
    solveLine(state, 0);
    // No island could cover cells 1 to 3, yet they are not emptied.
    EXPECT_EQ(rowText(state), "#???");
    EXPECT_TRUE(taskListEmpty());
}

// Twelve islands of length 1 on 23 cells, each allowed cells 2k to 2k + 2, the last one
// placed on cell 22: every pass places the island left of the last one placed, so the
// twelfth island needs a twelfth pass.
std::vector<Clue> chainOfIslands() {
    std::vector<Clue> islands;
    for (std::int32_t k = 0; k < 11; ++k) {
        islands.push_back(island(1, 2 * k, 2 * k + 2));
    }
    islands.push_back(island(1, 22, 22));
    return islands;
}

TEST_F(SolverTest, ACallStopsAfterItsEleventhPassAndKeepsWhatTheyDecided) {
    SolverState state = oneRow(23, chainOfIslands());
    solverWork.boundChecks = 24;
    solveLine(state, 0);
    // The first pass fills cell 22, and each later pass one island further left, so the eleventh
    // fills cell 2 and empties cell 1. Cell 0 is left for a twelfth.
    EXPECT_EQ(rowText(state), "?.#.#.#.#.#.#.#.#.#.#.#");
    EXPECT_TRUE(solverWork.lineChanged);
    std::int32_t k = 0;
    for (const Clue& placed : state.islands[0]) {
        // Island 0 is already narrowed to cell 0, but the pass that would fill that cell and set
        // its fixed flag has not run.
        EXPECT_EQ(placed.fixed, k > 0) << "island " << k;
        EXPECT_EQ(placed.leftBound, 2 * k) << "island " << k;
        EXPECT_EQ(placed.rightBound, 2 * k) << "island " << k;
        ++k;
    }
    // The bounds and fixed flags were kept in the state, so a second call carries on from there
    // and fills cell 0.
    solveLine(state, 0);
    EXPECT_EQ(rowText(state), "#.#.#.#.#.#.#.#.#.#.#.#");
}

TEST_F(SolverTest, APassWhoseChangesWereAllQueuedAlreadyIsTheLast) {
    SolverState state = oneRow(23, chainOfIslands());
    solverWork.boundChecks = 24;
    // These are the cross lines of cells 21 and 22, the only cells the first pass changes. As both
    // already wait, lineChanged stays false and no second pass runs, although island 10 could now
    // be placed.
    pushLine(1 + 21);
    pushLine(1 + 22);
    solveLine(state, 0);
    EXPECT_EQ(rowText(state), "?????????????????????.#");
    EXPECT_FALSE(solverWork.lineChanged);
    EXPECT_EQ(waitingLines(), (Lines{1 + 21, 1 + 22}));
}

TEST_F(SolverTest, ALineIndexOutsideThePuzzleIsIgnored) {
    SolverState state = oneRow(4, {island(4, 0, 3)});
    solverWork.boundChecks = 5;
    solveLine(state, 5);
    solveLine(state, -1);
    EXPECT_EQ(rowText(state), "????");
    EXPECT_EQ(solverWork.boundChecks, 5);
}

}  // namespace
