// The menu in a real window: its About page, Generate, Solve and a colour puzzle.
#include <filesystem>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Menu = GameTest;
using namespace menuPixel;

// Whether every cell of the board shows the given colour.
bool allCells(const Screenshot& shot, const PuzzleOnScreen& board, Rgb8 color) {
    for (int row = 0; row < board.rows; ++row) {
        for (int column = 0; column < board.columns; ++column) {
            if (!near(shot.at(board.cellX(column), board.cellY(row)), color)) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(Menu, MenuLabelOpensTheAboutPage) {
    const PuzzleOnScreen board = puzzle();
    session.click(menuLabelX, menuLabelY);
    const Screenshot shot = session.waitForScreen([](const Screenshot& s) {
        return darkPixels(s, 40, 84, 120, 120) > 20 && darkPixels(s, 560, 130, 700, 190) > 50;
    });
    // "Back" in black at the top of the item column.
    EXPECT_GT(darkPixels(shot, 40, 84, 120, 120), 20);
    // The About block's big letters reach the right half, where no other page draws.
    EXPECT_GT(darkPixels(shot, 560, 130, 700, 190), 50);
    EXPECT_FALSE(allCells(shot, board, unknownGrey));
}

TEST_F(Menu, GenerateWritesItsFileAndShowsANewBlankBoard) {
    const PuzzleOnScreen first = puzzle();
    session.click(first.cellX(0), first.cellY(0));
    session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(first.cellX(0), first.cellY(0)), filledDarkGrey);
    });
    std::filesystem::remove(session.file("generated.pzl"));
    openMenu();
    session.click(itemX, generateY);
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        const PuzzleOnScreen written = puzzle();
        return written.rows == 10 && allCells(s, written, unknownGrey);
    });
    const PuzzleOnScreen board = puzzle();
    ASSERT_EQ(board.rows, 10) << "generated.pzl was not written again";
    EXPECT_TRUE(allCells(shot, board, unknownGrey));
}

TEST_F(Menu, SolveSettlesTheBoardAsTheCluesSay) {
    const PuzzleOnScreen board = puzzle();
    openMenu();
    session.click(itemX, solveY);
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        for (int row = 0; row < board.rows; ++row) {
            for (int column = 0; column < board.columns; ++column) {
                const Rgb8 cell = s.at(board.cellX(column), board.cellY(row));
                if (!near(cell, filledDarkGrey) && !near(cell, emptyGrey)) {
                    return false;
                }
            }
        }
        return true;
    });
    int settled = 0;
    for (int row = 0; row < board.rows; ++row) {
        // A fully settled row must show exactly its clues' runs.
        std::vector<int> runs;
        int run = 0;
        int rowSettled = 0;
        for (int column = 0; column < board.columns; ++column) {
            const Rgb8 cell = shot.at(board.cellX(column), board.cellY(row));
            const bool filled = near(cell, filledDarkGrey);
            rowSettled += filled || near(cell, emptyGrey) ? 1 : 0;
            if (filled) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run > 0) {
            runs.push_back(run);
        }
        settled += rowSettled;
        if (rowSettled == board.columns) {
            std::vector<int> clues;
            for (const FileClue& clue : board.lines[row]) {
                if (clue.length > 0) {
                    clues.push_back(clue.length);
                }
            }
            EXPECT_EQ(runs, clues) << "row " << row;
        }
    }
    // The seed's puzzle is settled completely by line logic: every cell filled or blank.
    EXPECT_EQ(settled, 100);
}

TEST_F(Menu, ColorThenGenerateMakesAColourPuzzle) {
    openMenu();
    session.click(itemX, optionsY);
    // The options page adds "Black-White" and "Color" in a second column.
    session.waitForScreen(
        [](const Screenshot& s) { return darkPixels(s, 330, 84, 470, 156) > 40; });
    session.click(colorX, colorY);
    session.click(itemX, generateY);
    const Screenshot shot = session.waitForScreen([&](const Screenshot& s) {
        const PuzzleOnScreen written = puzzle(true);
        return written.rows == 10 && allCells(s, written, unknownGrey) &&
               near(s.at(written.lastRowSlotX(), written.cellY(0) - 9),
                    paletteColors[written.lines[0].back().color]);
    });
    const PuzzleOnScreen board = puzzle(true);
    ASSERT_EQ(board.rows, 10) << "generated.cpzl was not written";
    EXPECT_TRUE(allCells(shot, board, unknownGrey));
    int colored = 0;
    for (int row = 0; row < board.rows; ++row) {
        // The slot next to the grid holds the row's last clue, in that clue's colour.
        const FileClue& last = board.lines[row].back();
        const Rgb8 slot = shot.at(board.lastRowSlotX(), board.cellY(row) - 9);
        EXPECT_TRUE(near(slot, paletteColors[last.color]))
            << "row " << row << " colour " << last.color << " shows " << slot.red << ","
            << slot.green << "," << slot.blue;
        colored += last.color != 15 ? 1 : 0;
    }
    EXPECT_GT(colored, 0);
}

}  // namespace
