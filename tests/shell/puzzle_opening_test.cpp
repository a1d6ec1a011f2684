// A puzzle named on the command line or dropped on the window: opened, or a box that names
// the file and says why, with the game going on as if no file had been given.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "hang_guard.h"
#include "shell/win_main.h"
#include "tests/shell/window_test_support.h"

namespace {

// Runs the whole of winMain against scripted input and then looks at what it left behind: the
// boxes asked for, the order of the platform calls and a snapshot of each drawn frame. A puzzle's
// path comes in either as winMain's argument or as a queued drop message. Input is keyed to the
// number of frames presented, and each script ends with Escape, which lets one more frame be drawn
// before the loop closes. The puzzle files are made in the working directory, so a test first
// writes or removes the ones it depends on.
void writeText(const char* name, const char* text) {
    std::ofstream(name, std::ios::binary) << text;
}

bool fileExists(const char* name) {
    return std::ifstream(name).good();
}

// A message that drops the named file on the window.
WindowMessage dropFile(const char* name) {
    // The message carries the pointer itself, so the name must stay alive until the loop handles
    // it; the string literals used here do.
    return {Message::DropFile, reinterpret_cast<std::uintptr_t>(name), 0};
}

// A 3 x 2 puzzle: rows 3 / 1, columns 1 / 2 / 1.
const char* const smallNon = "width 3\nheight 2\nrows\n3\n1\ncolumns\n1\n2\n1\n";

using OpenOnStart = WindowTest;
using OpenOnDrop = WindowTest;

TEST_F(OpenOnStart, ANamedPuzzleReplacesTheGeneratedOne) {
    writeText("start.non", smallNon);
    // An earlier run may have left this file, and its absence at the end has to show that this run
    // wrote none.
    std::remove("generated.pzl");
    system.inputAfterFrame[1] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain("start.non"), 1);
    EXPECT_TRUE(system.boxes.empty());
    ASSERT_FALSE(drawnFrames.empty());
    EXPECT_EQ(drawnFrames.front().mode, AppMode::Playing);
    // The size tells the puzzles apart: 3 x 2 is the file's, 10 x 10 the generated one.
    EXPECT_EQ(drawnFrames.front().width, 3);
    EXPECT_EQ(drawnFrames.front().height, 2);
    EXPECT_FALSE(fileExists("generated.pzl"));
}

TEST_F(OpenOnStart, AnUnreadablePuzzleIsNamedInABoxAndTheGeneratedOneIsPlayed) {
    std::remove("missing.non");
    system.inputAfterFrame[1] = {keyDown(VirtualKeyEscape)};
    // A puzzle that cannot be opened is no start-up failure, so the result is 1, as with a good
    // file.
    EXPECT_EQ(winMain("missing.non"), 1);
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_EQ(system.boxes[0].text,
              "Cannot open the puzzle \"missing.non\": it cannot be opened or read.");
    EXPECT_EQ(system.boxes[0].caption, "Cannot Open The Puzzle");
    EXPECT_EQ(system.boxes[0].icon, BoxIcon::Error);
    // The box is shown before the first frame, which has the generated puzzle.
    const auto box = std::find(system.calls.begin(), system.calls.end(),
                               "messageBox " + system.boxes[0].text + " | Cannot Open The Puzzle");
    // A box missing from the calls would give the index one past the end, which is never less than
    // the other, so that fails here too.
    EXPECT_LT(
        box - system.calls.begin(),
        std::find(system.calls.begin(), system.calls.end(), "drawScene") - system.calls.begin());
    ASSERT_FALSE(drawnFrames.empty());
    EXPECT_EQ(drawnFrames.front().width, 10);
    EXPECT_EQ(drawnFrames.front().height, 10);
    EXPECT_TRUE(fileExists("generated.pzl"));
}

TEST_F(OpenOnStart, AFifoIsNamedInABoxWithoutWaitingForAWriter) {
    // mkfifo fails when the name exists, so a leftover goes first.
    std::remove("start-fifo.non");
    ASSERT_EQ(mkfifo("start-fifo.non", 0600), 0);
    system.inputAfterFrame[1] = {keyDown(VirtualKeyEscape)};
    // A plain open of a FIFO for reading blocks until a writer comes, and none ever does here.
    const HangGuard guard;
    EXPECT_EQ(winMain("start-fifo.non"), 1);
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_EQ(system.boxes[0].text,
              "Cannot open the puzzle \"start-fifo.non\": it is not a regular file.");
    ASSERT_FALSE(drawnFrames.empty());
    EXPECT_EQ(drawnFrames.front().width, 10);
    std::remove("start-fifo.non");
}

TEST_F(OpenOnDrop, ADroppedPuzzleIsShownFromTheNextFrameEvenFromTheMenu) {
    writeText("dropped.non", smallNon);
    system.inputAfterFrame[1] = {pointer(Message::LeftButtonDown, 40, 20)};  // the "Menu" label
    system.inputAfterFrame[2] = {dropFile("dropped.non")};
    system.inputAfterFrame[3] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_TRUE(system.boxes.empty());
    // Input queued after frame n first shows in drawnFrames[n]: the menu in 1, the dropped puzzle
    // in 2, and Escape's last frame in 3.
    ASSERT_EQ(drawnFrames.size(), 4u);
    EXPECT_EQ(drawnFrames[1].mode, AppMode::Menu);
    EXPECT_EQ(drawnFrames[2].mode, AppMode::Playing);
    EXPECT_EQ(drawnFrames[2].width, 3);
    EXPECT_EQ(drawnFrames[2].height, 2);
}

TEST_F(OpenOnDrop, ABrokenDropIsNamedInABoxAndTheBoardStaysAsItWas) {
    writeText("broken.xml", "<puzzleset><puzzle>\n<clues type=\"rows\"/></puzzle></puzzleset>");
    system.inputAfterFrame[1] = {dropFile("broken.xml")};
    system.inputAfterFrame[2] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_EQ(system.boxes[0].text,
              "Cannot open the puzzle \"broken.xml\": line 2, <clues>: no columns clues beside "
              "these.");
    ASSERT_EQ(drawnFrames.size(), 3u);
    EXPECT_EQ(drawnFrames[2].width, 10);
    EXPECT_EQ(drawnFrames[2].height, 10);
    // 10 rows and 10 columns make 20; the dropped file's clues have not replaced them.
    EXPECT_EQ(gameState.clueTable.size(), 20u);
}

}  // namespace
