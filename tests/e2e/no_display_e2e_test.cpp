// With no display at all, the game takes its window-creation failure path and ends at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct GameEnd {
    bool ended;       // false when it was still running at the limit (and was killed)
    int status;       // exit status when it ended by itself
    std::string err;  // what it printed on stderr
};

// Runs the game in an empty folder with no X11 or Wayland display, and no driver named.
GameEnd runWithoutDisplay(std::chrono::seconds limit) {
    char pattern[] = "/tmp/grilo-nodisplay-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const std::filesystem::path err = folder / "stderr.txt";
    const pid_t game = fork();
    if (game == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        if (chdir(folder.c_str()) != 0 || !std::freopen(err.c_str(), "w", stderr)) {
            _exit(127);
        }
        execl(GRILO_GAME, GRILO_GAME, static_cast<char*>(nullptr));
        _exit(127);
    }
    GameEnd end{false, -1, ""};
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < deadline && !end.ended) {
        end.ended = waitpid(game, &status, WNOHANG) == game;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!end.ended) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    } else if (WIFEXITED(status)) {
        end.status = WEXITSTATUS(status);
    }
    std::ostringstream text;
    text << std::ifstream(err).rdbuf();
    end.err = text.str();
    std::filesystem::remove_all(folder);
    return end;
}

TEST(NoDisplay, ShowsTheWindowCreationErrorOnStderrAndEndsWithCodeZero) {
    // The limit is far above the second it takes, so a slow machine does not fail it; the game
    // that drew unseen ran until killed.
    const GameEnd end = runWithoutDisplay(std::chrono::seconds(20));
    ASSERT_TRUE(end.ended) << "still running without a display; stderr: " << end.err;
    EXPECT_EQ(end.status, 0);
    EXPECT_NE(end.err.find("grilo: Window Creation Error.\n"), std::string::npos) << end.err;
    // SDL's reason comes first, on a line of its own: what the player needs to mend it.
    const std::string cause = "grilo: Window Creation Error: ";
    const std::size_t at = end.err.find(cause);
    ASSERT_NE(at, std::string::npos) << end.err;
    const std::size_t lineEnd = end.err.find('\n', at);
    ASSERT_NE(lineEnd, std::string::npos) << end.err;
    EXPECT_GT(lineEnd, at + cause.size()) << "no reason given: " << end.err;
}

}  // namespace
