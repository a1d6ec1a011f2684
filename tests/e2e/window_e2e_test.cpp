// The game's window as a window manager sees it (one the player can resize and maximise), and
// a still board resting.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Window = GameTest;

// A window whose size the player may not change carries a maximum size (equal to its minimum)
// in its size hints; a borderless one asks for no decorations in its Motif hints.
TEST_F(Window, OffersResizingAndDecorationsToTheWindowManager) {
    const std::string line = session.findWindow("The Grilo - Japanese Puzzles", milliseconds(0));
    ASSERT_NE(line.find("0x"), std::string::npos) << line;
    const std::size_t id = line.find("0x");
    const std::string window = line.substr(id, line.find(' ', id) - id);
    const std::string hints =
        session.output("xprop -id " + window + " WM_NORMAL_HINTS _MOTIF_WM_HINTS");
    EXPECT_NE(hints.find("WM_NORMAL_HINTS"), std::string::npos) << hints;
    EXPECT_EQ(hints.find("maximum size"), std::string::npos) << hints;
    EXPECT_EQ(hints.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS)"), std::string::npos) << hints;
}

// The processor time the process has used, user and system, in clock ticks; -1 when unknown.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    // Fields 14 and 15 (user, system) follow the name, which ends at the last ')'.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) {
        fields >> skipped;
    }
    long user = -1;
    long system = -1;
    return fields >> user >> system ? user + system : -1;
}

// Drawing without pause took a whole core; resting, the game wakes for nothing at all. A tenth
// of a second allows for the odd wake of the system's own.
TEST_F(Window, AStillBoardRestsForASecond) {
    const pid_t game = session.gamePid();
    ASSERT_GT(game, 0);
    // The first frames, the font and the puzzle's clues settle first.
    std::this_thread::sleep_for(milliseconds(1000));
    const long before = cpuTicks(game);
    std::this_thread::sleep_for(milliseconds(1000));
    const long after = cpuTicks(game);
    ASSERT_GE(before, 0);
    EXPECT_LE(after - before, sysconf(_SC_CLK_TCK) / 10);
}

}  // namespace
