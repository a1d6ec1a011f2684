// The game's window as a window manager sees it: one the player can resize and maximise.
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

}  // namespace
