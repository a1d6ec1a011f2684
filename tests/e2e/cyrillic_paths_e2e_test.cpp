// The Windows game under Wine where paths are not in any ANSI code page: installed into a
// folder named in Cyrillic letters, and run by a user whose name (and so whose profile and
// %APPDATA%) is Cyrillic too. It draws its background, lists its library, and keeps its saves
// and settings.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/e2e/board_geometry.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/installed_board_check.h"
#include "tests/e2e/wine_prefix.h"
#include "tests/scoped_variable.h"

namespace {

namespace fs = std::filesystem;

// "Андрей" and "Игры" in UTF-8, as the host and Wine name them.
constexpr char userName[] = "\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9";
constexpr char gamesWord[] = "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B";

// The first thumbnail of the library page at 800 x 600: its top-left cell, in the colour of a
// puzzle never played.
constexpr int cornerCellX = 24;
constexpr int cornerCellY = 124;
constexpr int puzzlesItemY = 354;
constexpr Rgb8 unplayedBlue{217, 222, 230};

std::string temporaryFolder() {
    char pattern[] = "/tmp/grilo-cyrillic-XXXXXX";
    return mkdtemp(pattern);
}

class CyrillicPaths : public testing::Test {
  protected:
    CyrillicPaths()
        : installerBuild(std::getenv("GRILO_WINDOWS_BUILD") ? std::getenv("GRILO_WINDOWS_BUILD")
                                                            : ""),
          build(temporaryFolder()),
          drive(build + "/wineprefix/drive_c"),
          installed(drive + "/" + gamesWord + "/Grilo"),
          appData(drive + "/users/" + userName + "/AppData/Roaming/Grilo"),
          user("USER", userName),
          logName("LOGNAME", userName) {}
    ~CyrillicPaths() override { fs::remove_all(build); }

    // A prefix of its own, made for the user named in Cyrillic: Wine names the profile after the
    // host's user, as every program of the test runs as.
    bool makePrefix() const {
        const std::string make = "'" GRILO_MAKE_WINEPREFIX "' '" + build + "' >/dev/null 2>&1";
        return std::system(make.c_str()) == 0 && fs::is_directory(drive + "/users/" + userName);
    }

    bool runWindows(const std::string& arguments) const {
        return runInWinePrefix(build, arguments);
    }

    const std::string installerBuild;
    const std::string build;
    const std::string drive;
    const std::string installed;
    const std::string appData;
    const ScopedVariable user;
    const ScopedVariable logName;
};

TEST_F(CyrillicPaths, TheGameInstalledAndPlayedThereKeepsEverything) {
    ASSERT_FALSE(installerBuild.empty()) << "GRILO_WINDOWS_BUILD names no Windows build";
    ASSERT_TRUE(makePrefix()) << "no Wine prefix for the user " << userName;
    // No space in the folder: Wine quotes an argument with one, and the installer takes /D=
    // unquoted only.
    ASSERT_TRUE(runWindows("'" + installerBuild + "/" GRILO_INSTALLER_NAME "' /S '/D=C:\\" +
                           gamesWord + "\\Grilo'"));
    ASSERT_TRUE(fs::is_regular_file(installed + "/bin/grilo.exe"));
    ASSERT_TRUE(fs::is_regular_file(installed + "/share/grilo/puzzles/index.txt"));

    const ScopedVariable prefix("GRILO_WINDOWS_BUILD", build.c_str());
    const std::string program = std::string("C:\\") + gamesWord + "\\Grilo\\bin\\grilo.exe";
    PuzzleOnScreen board;
    {
        GameSession session;
        // Nothing of the game's in the working folder: its picture must come from the install.
        fs::remove(session.file("backgr.tga"));
        session.useProgram(program);
        ASSERT_TRUE(session.start()) << "Xvfb did not start";
        ASSERT_TRUE(session.waitForFirstFrame())
            << "no frame; exit code " << session.exitCode().value_or(-1);
        // The generated puzzle went to the user's own folder, whose name is Cyrillic.
        board = readPuzzleOnScreen(appData + "/generated.pzl", false);
        ASSERT_EQ(board.rows, 10) << "no puzzle in " << appData;
        expectBlankBoardOverBackground(session, board);

        // The library reads its index from the Cyrillic install folder.
        session.click(menuLabelX, menuLabelY);
        session.waitForScreen(
            [](const Screenshot& shot) { return darkPixels(shot, 40, 84, 120, 120) > 20; });
        session.click(menuPixel::itemX, puzzlesItemY);
        const Screenshot shelf = session.waitForScreen([](const Screenshot& shot) {
            return near(shot.at(cornerCellX, cornerCellY), unplayedBlue);
        });
        EXPECT_TRUE(near(shelf.at(cornerCellX, cornerCellY), unplayedBlue)) << "no library page";
        // Its first puzzle, played a cell, is saved at exit with the settings.
        session.click(cornerCellX + 30, cornerCellY + 30);
        session.waitForScreen([](const Screenshot& shot) {
            return darkPixels(shot, 0, 0, 83, 40) > 20;  // the board's "Menu" label
        });
        session.xdotool("mousemove 400 300 click 1 sleep 0.3" + GameSession::parkWords());
        EXPECT_EQ(session.escapeUntilExit(milliseconds(30000)), 1);
        // Looked at before the session ends: it clears the user's game folder as it goes.
        EXPECT_TRUE(fs::is_regular_file(appData + "/settings"));
        bool saved = false;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(appData + "/saves", error)) {
            saved = saved || entry.is_regular_file();
        }
        EXPECT_TRUE(saved) << "no save in " << appData << "/saves";
    }
    endWineServer(build);
}

}  // namespace
