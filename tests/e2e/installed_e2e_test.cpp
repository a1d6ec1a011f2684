// The game installed from its .deb, unpacked into a temporary root: started from another
// working folder, it finds its background under ../share/grilo, draws its board, and writes
// its generated puzzle into the user's data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/installed_board_check.h"

namespace {

namespace fs = std::filesystem;

// A temporary root holding the unpacked package; the session gives the game its user's folders.
class InstalledGame : public testing::Test {
  protected:
    InstalledGame() : root(temporaryRoot()) {}
    ~InstalledGame() override { fs::remove_all(root); }

    static std::string temporaryRoot() {
        char pattern[] = "/tmp/grilo-installed-XXXXXX";
        return mkdtemp(pattern);
    }

    const std::string root;
};

TEST_F(InstalledGame, StartsFromAnotherFolderOnItsOwnData) {
    const std::string unpack = "dpkg-deb -x '" GRILO_DEB "' '" + root + "/tree'";
    ASSERT_EQ(std::system(unpack.c_str()), 0) << unpack;
    GameSession session;
    // The working folder holds nothing of the game's: the picture must come from the package.
    fs::remove(session.file("backgr.tga"));
    session.useProgram(root + "/tree/usr/games/grilo");
    ASSERT_TRUE(session.start()) << "Xvfb did not start";
    ASSERT_TRUE(session.waitForFirstFrame())
        << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);

    const PuzzleOnScreen board =
        readPuzzleOnScreen(session.file("data/grilo/generated.pzl"), false);
    ASSERT_EQ(board.rows, 10) << "no puzzle in the user's data folder";
    EXPECT_FALSE(fs::exists(session.file("generated.pzl")));
    expectBlankBoardOverBackground(session, board);
    EXPECT_EQ(session.escapeUntilExit(milliseconds(10000)), 1);
}

}  // namespace
