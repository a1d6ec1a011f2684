// The Windows installer under Wine: a silent install into a folder of the build's Wine prefix,
// the installed game's first frame on its own data, then a silent uninstall that leaves
// nothing of what the install added.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/installed_board_check.h"
#include "tests/e2e/wine_prefix.h"
#include "tests/scoped_variable.h"

namespace {

namespace fs = std::filesystem;

// The build's Wine prefix and the places an install touches in it. The user's folders of the
// host point at a temporary folder meanwhile, so nothing of Wine's reaches the real home.
class Installer : public testing::Test {
  protected:
    Installer()
        : build(std::getenv("GRILO_WINDOWS_BUILD") ? std::getenv("GRILO_WINDOWS_BUILD") : ""),
          drive(build + "/wineprefix/drive_c"),
          installed(drive + "/GriloInstallTest"),
          shortcut(drive + "/ProgramData/Microsoft/Windows/Start Menu/Programs/The Grilo.lnk"),
          host(temporaryFolder()),
          data("XDG_DATA_HOME", (host + "/data").c_str()),
          config("XDG_CONFIG_HOME", (host + "/config").c_str()) {}
    ~Installer() override {
        // The player's files, which an uninstaller rightly keeps: the test's own to clear.
        for (const auto& user : fs::directory_iterator(drive + "/users")) {
            fs::remove_all(user.path() / "AppData/Roaming/Grilo");
        }
        fs::remove_all(host);
    }

    static std::string temporaryFolder() {
        char pattern[] = "/tmp/grilo-installer-XXXXXX";
        return mkdtemp(pattern);
    }

    bool runWindows(const std::string& arguments) const {
        return runInWinePrefix(build, arguments);
    }

    // Whether the prefix's registry holds the installer's uninstall entry (the server writes the
    // registry to its file when it ends, as runWindows waits for).
    bool uninstallEntryListed() const {
        return uninstallEntry().find("\\\\Uninstall\\\\TheGrilo]") != std::string::npos;
    }

    // The registry's text from the installer's uninstall entry on, or "" when it has none.
    std::string uninstallEntry() const {
        std::ifstream registry(build + "/wineprefix/system.reg");
        std::stringstream text;
        text << registry.rdbuf();
        const std::string all = text.str();
        const std::size_t at = all.find("\\\\Uninstall\\\\TheGrilo]");
        return at == std::string::npos ? std::string() : all.substr(at, all.find("\n\n", at) - at);
    }

    const std::string build;
    const std::string drive;
    const std::string installed;
    const std::string shortcut;
    const std::string host;
    const ScopedVariable data;
    const ScopedVariable config;
};

TEST_F(Installer, InstallsStartsTheGameAndUninstallsWithoutATrace) {
    ASSERT_FALSE(build.empty()) << "GRILO_WINDOWS_BUILD names no Windows build";
    // A run stopped half-way leaves its install behind: it is not this run's to find.
    fs::remove_all(installed);
    fs::remove(shortcut);

    ASSERT_TRUE(
        runWindows("'" + build + "/" GRILO_INSTALLER_NAME "' /S '/D=C:\\GriloInstallTest'"));
    for (const char* file :
         {"bin/grilo.exe", "bin/grilo-cli.exe", "share/grilo/backgr.tga", "uninstall.exe"}) {
        EXPECT_TRUE(fs::is_regular_file(installed + "/" + file)) << file;
    }
    EXPECT_TRUE(fs::is_regular_file(shortcut));
    EXPECT_TRUE(uninstallEntryListed());

    {
        GameSession session;
        // Nothing of the game's in the working folder: the picture must come from the install.
        fs::remove(session.file("backgr.tga"));
        session.useProgram("C:\\GriloInstallTest\\bin\\grilo.exe");
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame within the time limit; exit code " << session.exitCode().value_or(-1);
        // Installed, the generated puzzle goes to %APPDATA%\Grilo, not the working folder.
        PuzzleOnScreen board;
        for (const auto& user : fs::directory_iterator(drive + "/users")) {
            const fs::path puzzle = user.path() / "AppData/Roaming/Grilo/generated.pzl";
            if (fs::exists(puzzle)) {
                board = readPuzzleOnScreen(puzzle.string(), false);
            }
        }
        ASSERT_EQ(board.rows, 10) << "no puzzle in the user's application data";
        EXPECT_FALSE(fs::exists(session.file("generated.pzl")));
        expectBlankBoardOverBackground(session, board);
        EXPECT_EQ(session.escapeUntilExit(milliseconds(30000)), 1);
    }
    endWineServer(build);

    ASSERT_TRUE(runWindows("'C:\\GriloInstallTest\\uninstall.exe' /S"));
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_FALSE(fs::exists(shortcut));
    EXPECT_FALSE(uninstallEntryListed());
}

// Installed again into another folder, the game leaves no copy behind in the first: the
// installer runs the first one's uninstaller. The entry in the list of programs gives the
// installed size.
TEST_F(Installer, AReinstallIntoAnotherFolderTakesTheFirstCopyAway) {
    ASSERT_FALSE(build.empty()) << "GRILO_WINDOWS_BUILD names no Windows build";
    const std::string second = drive + "/GriloInstallTest2";
    fs::remove_all(installed);
    fs::remove_all(second);

    ASSERT_TRUE(
        runWindows("'" + build + "/" GRILO_INSTALLER_NAME "' /S '/D=C:\\GriloInstallTest'"));
    ASSERT_TRUE(fs::is_regular_file(installed + "/bin/grilo.exe"));
    EXPECT_NE(uninstallEntry().find("\"EstimatedSize\"=dword:"), std::string::npos)
        << uninstallEntry();
    ASSERT_TRUE(
        runWindows("'" + build + "/" GRILO_INSTALLER_NAME "' /S '/D=C:\\GriloInstallTest2'"));
    EXPECT_FALSE(fs::exists(installed)) << "the first copy is left behind";
    EXPECT_TRUE(fs::is_regular_file(second + "/bin/grilo.exe"));
    EXPECT_TRUE(fs::is_regular_file(shortcut));
    EXPECT_NE(uninstallEntry().find("GriloInstallTest2"), std::string::npos) << uninstallEntry();

    ASSERT_TRUE(runWindows("'C:\\GriloInstallTest2\\uninstall.exe' /S"));
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(uninstallEntryListed());
}

}  // namespace
