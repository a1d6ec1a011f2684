// The values a puzzle's answers hold at each cell, and the marks that fit none: hand-worked
// puzzles with one answer, with several and with none, and brute-force references on small ones,
// all within the Check's own time limit.
#include "screens/hint/answer_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "puzzle/grid_text.h"
#include "puzzle/line_runs.h"
#include "puzzle/picture_clues.h"
#include "screens/hint/mark_check.h"
#include "solver/complete/board_cells.h"
#include "tests/solver/complete/brute_force.h"
#include "tests/solver/complete/random_cases.h"

namespace {

// The puzzle whose clues the picture (grid text rows, one after the other) has.
CompletePuzzle puzzleOf(const std::string& rows, std::int32_t width, bool colorMode) {
    const GridText picture = parseGridText(rows);
    EXPECT_EQ(picture.width, width);
    return completePuzzleFromClues(
        clueTableOfPicture(picture.cells, picture.width, picture.height, colorMode), picture.width,
        picture.height, colorMode);
}

// The values as Check works them out, within its time limit.
AnswerValues valuesOf(const CompletePuzzle& puzzle) {
    const std::atomic<bool> stop{false};
    return findAnswerValues(puzzle, markCheckSeconds, stop);
}

Cell filled(std::int32_t color) {
    return Cell{CellState::Filled, color, 0};
}

const Cell empty{CellState::Empty, 0, 0};

// Black-and-white cells as '#' filled in every answer, '.' blank in every answer, '?' either.
std::string shared(const AnswerValues& answers, std::int32_t width) {
    std::string text;
    for (std::size_t i = 0; i < answers.values.size(); ++i) {
        const ValueMask v = answers.values[i];
        text += v == blankValue ? '.' : v == colorValue(0) ? '#' : v == 0 ? '!' : '?';
        if ((i + 1) % static_cast<std::size_t>(width) == 0) {
            text += '\n';
        }
    }
    return text;
}

struct SharedCase {
    const char* name;
    const char* picture;  // one of the answers
    std::int32_t width;
    const char* expected;  // as `shared` writes it
};

// Worked out by hand. The cross has one answer. The strip's first two columns hold "1" each
// under rows "1 2": the one cell of each row goes to column 0 in one row and column 1 in the
// other, either way round, while column 2 is blank and the last two full. The corners' "1" on
// every line of 2 x 2 take either diagonal; the four corners of 3 x 3 ("1 1" on the outer lines,
// nothing on the middle ones) have one answer. The column of 3 (rows "1", "2", "2", "1 1";
// columns "1", "0", "2", "3", "1") has four answers: column 3's run on rows 0 to 2 or 1 to 3,
// and for each two ways for the rows' "2"s; they share its middle two cells and column 0, whose
// one cell is always at the bottom. One a column: "1" in every column under rows "2", "1 1", "0",
// "1" share the columns out, the pair in row 0 at any of four places; column 2's cell falls in
// row 0 or row 1 in all six answers, so the bottom row's middle is blank in each, though line
// logic and trying that cell either way leave it open.
TEST(AnswerValues, HoldWhatEveryAnswerHas) {
    const SharedCase cases[] = {
        {"cross", "#.#\n###\n.#.\n", 3, "#.#\n###\n.#.\n"},
        {"strip", "#..##\n.#.##\n", 5, "??.##\n??.##\n"},
        {"corners", "#.\n.#\n", 2, "??\n??\n"},
        {"four corners", "#.#\n...\n#.#\n", 3, "#.#\n...\n#.#\n"},
        {"blank", "...\n...\n", 3, "...\n...\n"},
        {"column of 3", "..#..\n..##.\n...##\n#..#.\n", 5, "..???\n..?#?\n..?#?\n#.???\n"},
        {"one a column", ".##..\n#...#\n.....\n...#.\n", 5, "?????\n?????\n.....\n??.??\n"},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerValues answers = valuesOf(puzzleOf(c.picture, c.width, false));
        ASSERT_TRUE(answers.known);
        EXPECT_EQ(shared(answers, c.width), c.expected);
    }
}

struct MarkCase {
    std::size_t cell;
    Cell mark;
    bool wrong;
};

// The strip: a mark on its first two columns fits some answer whatever it is; column 2 is blank
// and the last two filled in every answer. Colours do not count in black-and-white puzzles.
TEST(AnswerValues, AMarkIsWrongWhereNoAnswerHasIt) {
    const AnswerValues answers = valuesOf(puzzleOf("#..##\n.#.##\n", 5, false));
    const MarkCase cases[] = {
        {0, filled(0), false},
        {0, empty, false},
        {6, filled(0), false},
        {6, empty, false},
        {2, filled(0), true},
        {7, filled(0), true},
        {2, empty, false},
        {3, empty, true},
        {9, empty, true},
        {4, filled(0), false},
        {4, filled(7), false},
        {7, filled(7), true},
        {3, Cell{CellState::Unknown, 0, 0}, false},
    };
    for (const MarkCase& c : cases) {
        EXPECT_EQ(markFitsNoAnswer(answers, c.cell, c.mark), c.wrong)
            << "cell " << c.cell << " state " << static_cast<int>(c.mark.state) << " colour "
            << c.mark.color;
    }
}

// In colour: "1" in the first two columns of rows "1 2" (colour 1, then colour 2), the same two
// ways as the black-and-white strip; columns 2 and 3 are colour 2 in both. A mark of another
// colour than every answer's is wrong, as is one outside the palette.
TEST(AnswerValues, InColourAMarkOfAnotherColourIsWrong) {
    const AnswerValues answers = valuesOf(puzzleOf("1.22\n.122\n", 4, true));
    ASSERT_TRUE(answers.known);
    const MarkCase cases[] = {
        {0, filled(1), false}, {0, empty, false},     {0, filled(2), true},  {5, filled(1), false},
        {5, filled(0), true},  {2, filled(2), false}, {2, filled(1), true},  {2, empty, true},
        {7, filled(2), false}, {7, filled(3), true},  {0, filled(16), true}, {0, filled(-1), true},
    };
    for (const MarkCase& c : cases) {
        EXPECT_EQ(markFitsNoAnswer(answers, c.cell, c.mark), c.wrong)
            << "cell " << c.cell << " state " << static_cast<int>(c.mark.state) << " colour "
            << c.mark.color;
    }
}

// Clues with no answer, and a search stopped before it ends, know nothing: no mark is wrong. Only
// the stopped one tells that it ran out of time, for Check's notice.
TEST(AnswerValues, WithoutAnAnswerOrInTimeNoMarkIsWrong) {
    CompletePuzzle none = puzzleOf("#.\n..\n", 2, false);
    none.lines[1] = {::Run{2, 0}};  // row 1 "2" under column 0 "1" and column 1 "0"
    const AnswerValues noAnswer = valuesOf(none);
    EXPECT_FALSE(noAnswer.known);
    EXPECT_FALSE(noAnswer.outOfTime);
    EXPECT_FALSE(markFitsNoAnswer(noAnswer, 1, filled(0)));

    const std::atomic<bool> stopped{true};
    const AnswerValues late = findAnswerValues(puzzleOf("#..##\n.#.##\n", 5, false), 0, stopped);
    EXPECT_FALSE(late.known);
    EXPECT_TRUE(late.outOfTime);
    EXPECT_FALSE(markFitsNoAnswer(late, 2, filled(0)));
}

// Whether the picture (a colour or -1 per cell) has the puzzle's clues on every line.
bool fits(const std::vector<std::int32_t>& picture, const CompletePuzzle& puzzle) {
    const std::int32_t w = puzzle.width;
    const std::int32_t h = puzzle.height;
    const auto colorOf = [](std::int32_t color) { return color; };
    for (std::int32_t line = 0; line < w + h; ++line) {
        const bool row = line < h;
        const auto first = static_cast<std::size_t>(row ? line * w : line - h);
        const auto step = static_cast<std::size_t>(row ? 1 : w);
        if (lineRuns(picture, first, step, row ? w : h, colorOf) !=
            puzzle.lines[static_cast<std::size_t>(line)]) {
            return false;
        }
    }
    return true;
}

// Every picture of the puzzle's size in colours 0 to `lastColor` (and blank) that fits its
// clues, each cell's values or-ed together.
std::vector<ValueMask> bruteForceValues(const CompletePuzzle& puzzle, std::int32_t lastColor) {
    const std::size_t cells = static_cast<std::size_t>(puzzle.width) * puzzle.height;
    std::vector<ValueMask> values(cells, 0);
    std::vector<std::int32_t> picture(cells, -1);
    while (true) {
        if (fits(picture, puzzle)) {
            for (std::size_t i = 0; i < cells; ++i) {
                values[i] |= picture[i] < 0 ? blankValue : colorValue(picture[i]);
            }
        }
        std::size_t i = 0;
        while (i < cells && picture[i] == lastColor) {
            picture[i++] = -1;
        }
        if (i == cells) {
            return values;
        }
        ++picture[i];
    }
}

// Random pictures, sparse and dense, of 4 x 4 in black and white and 3 x 3 in colours 0 and 1
// (some with several answers): the values match every answer's, found one by one.
TEST(AnswerValues, MatchEveryPictureOfTheCluesOnSmallBoards) {
    std::mt19937 random(20261221);
    int several = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const bool colorMode = trial % 2 == 1;
        const std::int32_t width = colorMode ? 3 : 4;
        const std::int32_t height = colorMode ? 3 : 4;
        std::bernoulli_distribution fill(trial % 4 < 2 ? 0.35 : 0.55);
        std::uniform_int_distribution<std::int32_t> color(0, 1);
        std::string rows;
        for (std::int32_t i = 0; i < width * height; ++i) {
            rows += fill(random) ? (colorMode ? static_cast<char>('0' + color(random)) : '#') : '.';
            rows += (i + 1) % width == 0 ? "\n" : "";
        }
        SCOPED_TRACE(rows);
        const CompletePuzzle puzzle = puzzleOf(rows, width, colorMode);
        const AnswerValues answers = valuesOf(puzzle);
        ASSERT_TRUE(answers.known);
        const std::vector<ValueMask> expected = bruteForceValues(puzzle, colorMode ? 1 : 0);
        EXPECT_EQ(answers.values, expected);
        int open = 0;
        for (const ValueMask v : expected) {
            open += isSettled(v) ? 0 : 1;
        }
        several += open > 0 ? 1 : 0;
    }
    EXPECT_GE(several, 4);  // enough with several answers to put the search per value to work
}

// Tiny random puzzles in both modes, up to three colours from anywhere in the palette, pictures'
// clues and clue tables drawn at random (often without an answer): each cell holds exactly the
// values of brute force's answers, so where every answer agrees it holds that one value alone.
TEST(AnswerValues, MatchBruteForceOnRandomPuzzles) {
    // More answers than this and brute force does not list them all.
    constexpr std::size_t answerLimit = 300;
    std::mt19937 random(99);
    int none = 0;
    int agreedInSeveral = 0;
    for (int round = 0; round < 60 * caseScale; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const CompletePuzzle puzzle = randomPuzzle(random, round).puzzle;
        const std::vector<CellGrid> expected = bruteForceAnswers(puzzle, {}, answerLimit);
        if (expected.size() >= answerLimit) {
            continue;
        }
        const AnswerValues answers = valuesOf(puzzle);
        if (expected.empty()) {
            EXPECT_FALSE(answers.known);
            ++none;
            continue;
        }
        ASSERT_TRUE(answers.known);
        std::vector<ValueMask> values(expected[0].size(), 0);
        for (const CellGrid& answer : expected) {
            for (std::size_t i = 0; i < answer.size(); ++i) {
                values[i] |= valueOfCell(answer[i], puzzle.colorMode);
            }
        }
        EXPECT_EQ(answers.values, values);
        for (std::size_t i = 0; expected.size() > 1 && i < values.size(); ++i) {
            agreedInSeveral += isSettled(values[i]) ? 1 : 0;
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(agreedInSeveral, 0);
}

}  // namespace
