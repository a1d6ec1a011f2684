// The game's data is found beside the program, then in ../share/grilo, then in the working
// folder; installed, the game writes into the user's data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "library/game_data.h"
#include "tests/scoped_variable.h"

namespace {

namespace fs = std::filesystem;

// A temporary root for a program's folder, `root/usr/games/` as the .deb lays it out, and what
// lies around it; removed afterwards, and the program's folder forgotten. The user's folders are
// unknown until a case names one.
class GameData : public testing::Test {
  protected:
    GameData() : root(temporaryRoot()), program(root + "/usr/games/") {
        fs::create_directories(program);
    }
    ~GameData() override {
        setProgramFolder({});
        fs::remove_all(root);
    }
    // Makes the file (and its folders) under the root.
    void make(const std::string& path) {
        fs::create_directories(fs::path(root + "/" + path).parent_path());
        std::ofstream(root + "/" + path) << "x";
    }

    static std::string temporaryRoot() {
        char pattern[] = "/tmp/grilo-game-data-XXXXXX";
        return mkdtemp(pattern);
    }

    const std::string root;
    const std::string program;
    const ScopedVariable data{"XDG_DATA_HOME", nullptr};
    const ScopedVariable home{"HOME", nullptr};
};

struct LookupCase {
    const char* name;
    std::vector<const char*> files;  // made under the root
    const char* wanted;              // the name looked for
    const char* found;               // the path found, from the program's folder ("": the name)
};

TEST_F(GameData, LooksBesideTheProgramThenInTheShareFolderThenTheWorkingFolder) {
    const LookupCase cases[] = {
        {"beside the program first",
         {"usr/games/backgr.tga", "usr/share/grilo/backgr.tga"},
         "backgr.tga",
         "backgr.tga"},
        {"the share folder next",
         {"usr/share/grilo/backgr.tga"},
         "backgr.tga",
         "../share/grilo/backgr.tga"},
        {"a folder is found as a file is",
         {"usr/share/grilo/puzzles/a.pzl"},
         "puzzles",
         "../share/grilo/puzzles"},
        {"in neither, the working folder's", {"usr/share/grilo/backgr.tga"}, "other.tga", ""},
        {"a share folder elsewhere does not count", {"share/grilo/backgr.tga"}, "backgr.tga", ""},
    };
    for (const LookupCase& c : cases) {
        fs::remove_all(root);
        fs::create_directories(program);
        for (const char* file : c.files) {
            make(file);
        }
        setProgramFolder(program);
        const std::string expected = *c.found ? program + c.found : c.wanted;
        EXPECT_EQ(gameDataPath(c.wanted), expected) << c.name;
    }
}

TEST_F(GameData, WithTheProgramsFolderUnknownLooksInTheWorkingFolderAlone) {
    make("usr/games/backgr.tga");
    setProgramFolder({});
    EXPECT_EQ(gameDataPath("backgr.tga"), "backgr.tga");
    EXPECT_FALSE(runsInstalled());
    EXPECT_EQ(gameWriteFolder(), "");
}

TEST_F(GameData, RunsInstalledWhenTheShareFolderLiesBesideTheProgram) {
    const ScopedVariable userData("XDG_DATA_HOME", (root + "/data").c_str());
    setProgramFolder(program);
    // A build folder: the data beside the program, nothing to share from.
    make("usr/games/backgr.tga");
    EXPECT_FALSE(runsInstalled());
    EXPECT_EQ(gameWriteFolder(), "");
    // A file of that name is not the folder.
    make("usr/share/grilo");
    EXPECT_FALSE(runsInstalled());
    fs::remove(root + "/usr/share/grilo");
    fs::create_directories(root + "/usr/share/grilo");
    EXPECT_TRUE(runsInstalled());
}

TEST_F(GameData, InstalledWritesIntoTheUserDataFolderMadeWhenMissing) {
    // Two levels missing: the XDG folder itself and the game's in it.
    const std::string userData = root + "/home/data";
    const ScopedVariable variable("XDG_DATA_HOME", userData.c_str());
    fs::create_directories(root + "/usr/share/grilo");
    setProgramFolder(program);
    EXPECT_EQ(gameWriteFolder(), userData + "/grilo/");
    EXPECT_TRUE(fs::is_directory(userData + "/grilo"));
    // Made already: the same folder again.
    EXPECT_EQ(gameWriteFolder(), userData + "/grilo/");
}

TEST_F(GameData, InstalledWithNoUserDataFolderWritesIntoTheWorkingFolder) {
    fs::create_directories(root + "/usr/share/grilo");
    setProgramFolder(program);
    EXPECT_EQ(gameWriteFolder(), "");
}

}  // namespace
