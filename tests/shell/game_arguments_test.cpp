// The game run as a program with --version and --help: it prints, opens no window and exits 0.
// The Linux build, or the Windows build under Wine when GRILO_WINDOWS_BUILD names its folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status;
    std::string out;
    std::string err;
};

// The text with every "\r\n" turned into "\n", as Wine's console writes lines.
std::string linesOf(std::string text) {
    std::size_t at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos) {
        text.erase(at, 1);
    }
    return text;
}

// Runs the game with the arguments in a fresh folder, with no display to open a window on.
GameRun runGame(const std::string& arguments) {
    char pattern[] = "/tmp/grilo-arguments-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const char* windows = std::getenv("GRILO_WINDOWS_BUILD");
    const std::string program = windows != nullptr
                                    ? "'" GRILO_RUN_WINDOWS "' '" + std::string(windows) + "' '" +
                                          std::string(windows) + "/grilo.exe'"
                                    : "'" GRILO_GAME "'";
    const std::string command = "cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                program + " " + arguments + " >out.txt 2>err.txt";
    const int raw = std::system(command.c_str());
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, linesOf(readBytes(folder + "/out.txt")),
                linesOf(readBytes(folder + "/err.txt"))};
    fs::remove_all(folder);
    return run;
}

TEST(GameArguments, VersionPrintsTheProjectsVersion) {
    const GameRun run = runGame("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("grilo ") + GRILO_PROJECT_VERSION + "\n");
    // No window was tried: its failure would say so here.
    EXPECT_EQ(run.err, "");
}

TEST(GameArguments, HelpListsTheArguments) {
    for (const char* option : {"--help", "-h"}) {
        const GameRun run = runGame(option);
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.out.rfind("usage: grilo [PUZZLE]\n", 0), 0u) << run.out;
        for (const char* listed : {"PUZZLE", "--help", "--version"}) {
            EXPECT_NE(run.out.find(std::string("  ") + listed), std::string::npos)
                << option << " does not list " << listed;
        }
        EXPECT_EQ(run.err, "") << option;
    }
}

}  // namespace
