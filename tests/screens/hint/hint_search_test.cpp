// Choosing the hint: the simplest line first, then the nearest the last worked cell; probes,
// and the texts for when there is nothing to show or no time to find it.
#include "screens/hint/hint_search.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "hang_guard.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"
#include "screens/hint/hint_lines.h"
#include "solver/complete/deadline.h"
#include "tests/grid_text_cells.h"

namespace {

// The black-and-white picture's clues, the board showing `board`, the last edit at `near`.
HintQuestion questionOf(const std::string& picture, const std::string& board, std::int32_t width,
                        BoardCell near = {0, 0}, bool colorMode = false) {
    const CellGrid cells = cellsOf(picture);
    const auto height = static_cast<std::int32_t>(cells.size()) / width;
    HintQuestion question;
    question.puzzle = completePuzzleFromClues(clueTableOfPicture(cells, width, height, colorMode),
                                              width, height, colorMode);
    question.board = cellsOf(board);
    question.lastWorked = near;
    return question;
}

HintStep hintFor(const HintQuestion& question, bool stopped = false) {
    const std::atomic<bool> stop{stopped};
    return findHint(question, Deadline(5.0, &stop));
}

// Rows 1-3: ###, #.., ##. ; its lines all have three cells.
constexpr char corner[] = "####..##.";

TEST(HintSearch, TheSimplestLineIsChosenThenTheNearest) {
    struct Case {
        const char* what;
        const char* board;
        BoardCell near;
        std::int32_t line;
        const char* text;
        std::vector<std::int32_t> cells;  // the cells set, all filled here
    };
    const Case cases[] = {
        // Rows 1 and 3, columns 1 and 2 settle cells; all have three unknown cells. Column 2
        // (#.#) settles blanks too, so the cases keep to the others.
        {"the top-left corner's nearest: row 1 before column 1",
         "?????????",
         {0, 0},
         0,
         "Row 1: 3 cells follow from its clue and your marks",
         {0, 1, 2}},
        {"the bottom-right corner's nearest: row 3",
         "?????????",
         {2, 2},
         2,
         "Row 3: 1 cell follows from its clue and your marks",
         {7}},
        {"column 1 nearest a cell of column 1 on row 2, which settles nothing",
         "?????????",
         {0, 1},
         3,
         "Column 1: 3 cells follow from its clue and your marks",
         {0, 3, 6}},
        // A mark leaves row 1 and column 1 two unknown cells each: fewer beats nearer (row 3).
        {"fewer unknown cells first",
         "#????????",
         {2, 2},
         0,
         "Row 1: 2 cells follow from its clue and your marks",
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HintStep step = hintFor(questionOf(corner, c.board, 3, c.near));
        EXPECT_EQ(step.kind, HintKind::Line);
        EXPECT_EQ(step.line, c.line);
        EXPECT_EQ(step.text, c.text);
        ASSERT_EQ(step.cells.size(), c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(step.cells[i].index, c.cells[i]);
            EXPECT_EQ(step.cells[i].value.state, CellState::Filled);
        }
    }
}

// In colour the cells that follow keep their run's colour: one cell each, column 1 is nearest.
TEST(HintSearch, AColourLineSetsItsRunsColours) {
    const HintStep step = hintFor(questionOf("13", "??", 2, {0, 0}, true));
    EXPECT_EQ(step.kind, HintKind::Line);
    EXPECT_EQ(step.text, "Column 1: 1 cell follows from its clue and your marks");
    ASSERT_EQ(step.cells.size(), 1u);
    EXPECT_EQ(step.cells[0].value.state, CellState::Filled);
    EXPECT_EQ(step.cells[0].value.color, 1);
}

// A line that no placement fits (marks no answer keeps) teaches nothing: the next one is taken.
TEST(HintSearch, ALineThatCannotBeCompletedIsPassedOver) {
    // One row "#..", clue 1: two filled cells break it and column 2; column 3 is left.
    const HintQuestion question = questionOf("#..", "##?", 3);
    std::vector<ValueMask> values = markedValues(question.board, question.puzzle);
    const SettlingLine line =
        simplestSettlingLine(question.puzzle, values, BoardCell{0, 0}, Deadline(5.0));
    EXPECT_EQ(line.line, 1 + 2);
    ASSERT_EQ(line.cells.size(), 1u);
    EXPECT_EQ(line.cells[0], 2);
    EXPECT_EQ(line.values[0], blankValue);
}

// No line alone settles a cell of this puzzle; trying row 4, column 1 filled empties column 1
// above it, which puts row 2's run at columns 2-3 or 3-4, so column 3 holds its first 1 on
// row 2 and its second on row 4, beside the first: row 4 cannot be completed.
TEST(HintSearch, WhenNoLineSettlesACellAProbeShowsOne) {
    const HintQuestion question = questionOf(
        "..#."
        "##.."
        "..#."
        "...#",
        std::string(16, '?'), 4);
    const HintStep step = hintFor(question);
    EXPECT_EQ(step.kind, HintKind::Probe);
    EXPECT_EQ(step.text, "If row 4, column 1 were filled, row 4 could not be completed");
    EXPECT_EQ(step.line, 3);
    ASSERT_EQ(step.cells.size(), 1u);
    EXPECT_EQ(step.cells[0].index, 12);
    EXPECT_EQ(step.cells[0].value.state, CellState::Empty);
}

TEST(HintSearch, WithNothingToShowItSaysWhy) {
    struct Case {
        const char* picture;
        const char* board;
        std::int32_t width;
        bool stopped;
        HintKind kind;
        const char* text;
    };
    const Case cases[] = {
        // Either diagonal fits the clues; no cell is the same in both.
        {"#..#", "????", 2, false, HintKind::NoSingleAnswer,
         "No hint: this puzzle has no single answer"},
        {"#..#", "#..#", 2, false, HintKind::NothingLeft, "No hint: every cell is shown"},
        {"###", "???", 3, true, HintKind::NotInTime, "No hint found in time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HintStep step = hintFor(questionOf(c.picture, c.board, c.width), c.stopped);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.text, c.text);
        EXPECT_TRUE(step.cells.empty());
    }
}

TEST(HintSearch, CluesWithoutAnAnswerAreSaidToHaveNone) {
    // The row wants both cells filled, both columns want none.
    HintQuestion question = questionOf("..", "??", 2);
    question.puzzle.lines[0] = {::Run{2, 0}};
    const HintStep step = hintFor(question);
    EXPECT_EQ(step.kind, HintKind::NoAnswer);
    EXPECT_EQ(step.text, "No hint: these clues have no answer");
}

// A wrong mark comes before any line: the first in reading order, with what it should be.
TEST(HintSearch, AWrongMarkIsNamedFirst) {
    const HintStep step = hintFor(questionOf(corner, "????.???#", 3));
    EXPECT_EQ(step.kind, HintKind::Correction);
    EXPECT_EQ(step.text, "Row 3, column 3 was wrong: it is blank");
    ASSERT_EQ(step.cells.size(), 1u);
    EXPECT_EQ(step.cells[0].index, 8);
    EXPECT_EQ(step.cells[0].value.state, CellState::Empty);
}

}  // namespace

namespace {

// The board of independent 2 x 2 choices between blank rows and columns, 47 x 41, its blank
// lines marked: no line or probe settles a cell, the answers share none, and the search says so
// instead of trying each cell against every answer.
TEST(HintSearch, ABoardOfIndependentChoicesHasNoSingleAnswer) {
    constexpr std::int32_t width = 47;
    constexpr std::int32_t height = 41;
    std::string picture;
    std::string board;
    for (std::int32_t row = 0; row < height; ++row) {
        for (std::int32_t column = 0; column < width; ++column) {
            const bool inSquare = row % 3 < 2 && column % 3 < 2;
            picture += inSquare && row % 3 == column % 3 ? '#' : '.';
            board += inSquare ? '?' : '.';
        }
    }
    // Time enough for a slow build: what is checked is the answer, not the time.
    const HintStep step = findHint(questionOf(picture, board, width), Deadline(120.0));
    EXPECT_EQ(step.kind, HintKind::NoSingleAnswer);
    EXPECT_EQ(step.text, "No hint: this puzzle has no single answer");
}

}  // namespace

namespace {

// A random black-and-white side x side puzzle at half fill, nothing marked: far too open for
// any of the hint's searches to end on its own within the test.
HintQuestion randomQuestion(std::int32_t side) {
    std::mt19937 random(static_cast<std::uint32_t>(side));
    std::bernoulli_distribution filled(0.5);
    CellGrid picture(static_cast<std::size_t>(side) * side, Cell{CellState::Empty, 0, 0});
    for (Cell& cell : picture) {
        cell.state = filled(random) ? CellState::Filled : CellState::Empty;
    }
    HintQuestion question;
    question.puzzle =
        completePuzzleFromClues(clueTableOfPicture(picture, side, side, false), side, side, false);
    question.board.assign(picture.size(), Cell{CellState::Unknown, 0, 0});
    question.lastWorked = BoardCell{side / 2, side / 2};
    return question;
}

// How the hint is told to stop, with no time limit at all.
enum class Stop { Set, SetByAnotherThread, BudgetOfLooks };

// On large boards the hint stops at its stop however it comes, and within its budget of looks;
// the hang guard is the only bound on its time.
TEST(HintSearch, ALargeBoardsHintStopsAtItsStopOrItsBudgetOfLooks) {
    struct Case {
        const char* what;
        std::int32_t side;
        Stop stop;
    };
    const Case cases[] = {
        {"400 x 400, stopped before it starts", 400, Stop::Set},
        {"400 x 400, stopped from another thread", 400, Stop::SetByAnotherThread},
        {"400 x 400, a budget of 3 looks", 400, Stop::BudgetOfLooks},
        {"800 x 800, stopped before it starts", 800, Stop::Set},
        {"800 x 800, stopped from another thread", 800, Stop::SetByAnotherThread},
        {"800 x 800, a budget of 3 looks", 800, Stop::BudgetOfLooks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HintQuestion question = randomQuestion(c.side);
        const HangGuard guard(20);
        std::atomic<bool> stop{c.stop == Stop::Set};
        std::thread stopper;
        if (c.stop == Stop::SetByAnotherThread) {
            // Some way into the work, wherever that is: the hint may be anywhere in it.
            stopper = std::thread([&stop] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                stop = true;
            });
        }
        const HintStep step =
            findHint(question, Deadline(0, &stop, c.stop == Stop::BudgetOfLooks ? 3 : 0));
        if (stopper.joinable()) {
            stopper.join();
        }
        EXPECT_EQ(step.kind, HintKind::NotInTime);
        EXPECT_EQ(step.text, "No hint found in time");
        EXPECT_TRUE(step.cells.empty());
    }
}

}  // namespace
