// Check in the real game: switched on in Options, it crosses out a wrong mark made before and
// one made after, and leaves a right mark alone; off, the same mark shows no cross.
#include <fstream>
#include <string>

#include "tests/e2e/e2e_fixture.h"

namespace {

// A 10 x 10 triangle, each row filled from the left one cell further than the row above: row R
// "R+1", column C "10-C". Line logic settles it from the full bottom row up: one answer.
void writeTriangle(const std::string& path) {
    std::ofstream file(path);
    file << "10\n10\n";
    for (int row = 0; row < 10; ++row) {
        file << row + 1 << "\n";
    }
    file << "\n";
    for (int column = 0; column < 10; ++column) {
        file << 10 - column << "\n";
    }
}

bool crossRed(Rgb8 c) {
    return near(c, {230, 0, 0}, 30);
}

// The "Check" item of the Options page: left 5, top 4 on the text plane.
constexpr int checkItemX = 650;
constexpr int checkItemY = 174;

TEST(Check, SwitchedOnItCrossesOutWrongMarksAndOnlyThem) {
    GameSession session;
    writeTriangle(session.file("triangle.pzl"));
    ASSERT_TRUE(session.start("triangle.pzl"));
    ASSERT_TRUE(session.waitForFirstFrame());
    const PuzzleOnScreen board = readPuzzleOnScreen(session.file("triangle.pzl"), false);
    ASSERT_EQ(board.rows, 10);
    auto centre = [&](const Screenshot& shot, int column, int row) {
        return shot.at(board.cellX(column), board.cellY(row));
    };

    // Off (as it starts): a wrong paint, top right, shows as a plain filled cell.
    session.click(board.cellX(9), board.cellY(0));
    const Screenshot off = session.waitForScreen(
        [&](const Screenshot& shot) { return near(centre(shot, 9, 0), filledDarkGrey); });
    ASSERT_TRUE(near(centre(off, 9, 0), filledDarkGrey));

    // On: the mark made before is crossed out once the answer is in.
    session.click(menuLabelX, menuLabelY);
    session.click(menuPixel::itemX, menuPixel::optionsY);
    session.click(checkItemX, checkItemY);
    session.click(menuPixel::itemX, menuPixel::backY);
    const Screenshot before =
        session.waitForScreen([&](const Screenshot& shot) { return crossRed(centre(shot, 9, 0)); });
    EXPECT_TRUE(crossRed(centre(before, 9, 0)));

    // A wrong blank (bottom left is filled in the answer) is crossed out as it is made; a right
    // paint (top left) is not.
    session.click(board.cellX(0), board.cellY(9), 3);
    session.click(board.cellX(0), board.cellY(0));
    const Screenshot after = session.waitForScreen([&](const Screenshot& shot) {
        return crossRed(centre(shot, 0, 9)) && near(centre(shot, 0, 0), filledDarkGrey);
    });
    EXPECT_TRUE(crossRed(centre(after, 0, 9)));
    EXPECT_TRUE(near(centre(after, 0, 0), filledDarkGrey));
    EXPECT_TRUE(crossRed(centre(after, 9, 0)));
}

}  // namespace
