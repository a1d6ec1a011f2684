// Generate as the player meets it: the file in the working folder when run from the build, in
// the user's data folder when installed, and a notice naming the file that could not be written.
#include "screens/player_generate.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/game_data.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/tick_count.h"
#include "screens/session/notice.h"
#include "test_files.h"
#include "tests/scoped_variable.h"

namespace {

namespace fs = std::filesystem;

// A temporary root, the working folder meanwhile, with a program's folder `bin/` in it; the
// user's data folder is `root/data`. Everything is put back afterwards.
class PlayerGenerate : public testing::Test {
  protected:
    PlayerGenerate() : root(temporaryRoot()), data("XDG_DATA_HOME", (root + "/data").c_str()) {
        fs::create_directories(root + "/bin");
        previousFolder = fs::current_path();
        fs::current_path(root);
        gameState = GameState{};
        setupDefaultBoard();
        setTickSource([] { return 5u; });
        setNoticeShower([this](const char* text) { notices.emplace_back(text); });
        setProgramFolder(root + "/bin/");
    }
    ~PlayerGenerate() override {
        setProgramFolder({});
        setNoticeShower({});
        setTickSource(nullptr);
        fs::current_path(previousFolder);
        fs::remove_all(root);
    }

    static std::string temporaryRoot() {
        char pattern[] = "/tmp/grilo-player-generate-XXXXXX";
        return mkdtemp(pattern);
    }

    // Declared in this order: the variable names a folder under the root.
    const std::string root;
    const ScopedVariable data;
    fs::path previousFolder;
    std::vector<std::string> notices;
};

TEST_F(PlayerGenerate, FromTheBuildFolderWritesIntoTheWorkingFolder) {
    generatePuzzleForPlayer();
    EXPECT_TRUE(fs::is_regular_file(root + "/generated.pzl"));
    EXPECT_FALSE(fs::exists(root + "/data"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PlayerGenerate, InstalledWritesIntoTheUserDataFolder) {
    fs::create_directories(root + "/share/grilo");
    gameState.colorMode = true;
    generatePuzzleForPlayer();
    const std::string written = readBytes(root + "/data/grilo/generated.cpzl");
    EXPECT_NE(written, "<missing>");
    EXPECT_FALSE(fs::exists(root + "/generated.cpzl"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PlayerGenerate, InstalledNamesTheWholePathOfAFileItCouldNotWrite) {
    fs::create_directories(root + "/share/grilo");
    // A file where the data folder would be: nothing can be made in it.
    writeBytes(root + "/data", "not a folder");
    generatePuzzleForPlayer();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Could not write the puzzle file " + root +
                              "/data/grilo/generated.pzl. The puzzle is played without it.");
}

}  // namespace
