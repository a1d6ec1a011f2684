// Whether lines and boards agree with their clues, worked out by hand from the rules.
#include "puzzle/board_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle_fixtures.h"

namespace {

// Cells of one line from grid characters ('?' unknown, '.' empty, '#' colour 0, hex digits).
CellGrid lineOf(const std::string& text) {
    return parseGridText(text + "\n").cells;
}

// Clues from (length, colour) pairs.
ClueList cluesOf(const std::vector<std::pair<int, int>>& runs) {
    ClueList clues;
    for (auto [length, color] : runs) {
        clues.push_back(Clue{length, color, 0, 0, false});
    }
    return clues;
}

bool agrees(const std::string& line, const std::vector<std::pair<int, int>>& runs,
            bool colorMode = false) {
    const CellGrid cells = lineOf(line);
    return lineAgreesWithClues(LineCells{cells.data(), static_cast<int>(cells.size()), 1},
                               cluesOf(runs), colorMode);
}

TEST(LineCheck, BlackAndWhiteLines) {
    struct Case {
        const char* line;
        std::vector<std::pair<int, int>> clues;
        bool agrees;
    };
    const Case cases[] = {
        {"##..#", {{2, 0}, {1, 0}}, true},
        {"##?.#", {{2, 0}, {1, 0}}, true},    // unknown counts as blank
        {"##???", {{2, 0}, {1, 0}}, false},   // the second run is missing
        {"#.##.", {{2, 0}, {1, 0}}, false},   // the runs in the wrong order
        {"###.#", {{2, 0}, {1, 0}}, false},   // a run too long
        {"##.#.#", {{2, 0}, {1, 0}}, false},  // one run too many
        {".....", {{0, 0}}, true},            // the empty line's placeholder
        {"??.??", {}, true},                  // a line without clues at all
        {"..#..", {{0, 0}}, false},
        {"#####", {{5, 0}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(agrees(c.line, c.clues), c.agrees) << c.line;
    }
}

// In colour puzzles two touching runs of different colours are two runs, and each run must
// have its clue's colour; in black-and-white the colours of filled cells do not matter.
TEST(LineCheck, ColourLines) {
    EXPECT_TRUE(agrees("1122.3", {{2, 1}, {2, 2}, {1, 3}}, true));
    EXPECT_FALSE(agrees("1122.3", {{4, 1}, {1, 3}}, true));
    EXPECT_FALSE(agrees("1122.3", {{2, 2}, {2, 1}, {1, 3}}, true));
    EXPECT_TRUE(agrees("1122.3", {{4, 0}, {1, 0}}, false));
}

// A 3 x 3 cross: rows 1 / 3 / 1 and columns 1 / 3 / 1.
class BoardCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        paintPicture({"???", "???", "???"});
        for (int length : {1, 3, 1, 1, 3, 1}) {
            gameState.clueTable.push_back(cluesOf({{length, 0}}));
        }
    }
};

TEST_F(BoardCheck, TheCrossAgreesOnlyWhenEveryLineDoes) {
    EXPECT_FALSE(boardAgreesWithClues());
    paintPicture({".#.", "###", ".#."});
    EXPECT_TRUE(boardAgreesWithClues());
    paintPicture({"?#?", "###", "?#?"});
    EXPECT_TRUE(boardAgreesWithClues());
    // Every row agrees, column 0 does not.
    paintPicture({"#..", "###", ".#."});
    EXPECT_FALSE(boardAgreesWithClues());
}

TEST_F(BoardCheck, LinesTheClueTableLacksCountAsEmpty) {
    gameState.clueTable.resize(3);  // the columns' clues are gone
    paintPicture({".#.", "###", ".#."});
    EXPECT_FALSE(boardAgreesWithClues());
    paintPicture({"...", "...", "..."});
    gameState.clueTable.clear();
    EXPECT_TRUE(boardAgreesWithClues());
}

}  // namespace
