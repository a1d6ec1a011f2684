// Random play: thousands of seeded pointer and key events on the sanitizer build, with no
// finding, a window that keeps answering and resident memory that does not grow.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned playSeed = 20261221;
constexpr int eventCount = 3000;
constexpr int eventsPerBatch = 20;
constexpr int batchesPerCheck = 25;  // a liveness check every 500 events
// Random play stops here even with events left, so a slow machine still ends in bounds.
constexpr std::chrono::seconds playLimit(80);
// Growth allowed from the warm-up's resident memory to the end: the allocator's own slack.
constexpr long rssToleranceKb = 24 * 1024;

// Every key the game may meet but Escape, which would end the game.
const char* const keys[] = {"a",      "z",         "m",     "1",     "0",   "space",
                            "Return", "Tab",       "Left",  "Right", "Up",  "Down",
                            "Home",   "End",       "Prior", "Next",  "F1",  "F5",
                            "Delete", "BackSpace", "shift", "ctrl",  "alt", "Insert"};

// The "Exit" item's box on the text plane (pixels 40-184, 300-336), with a margin: no click
// may land there, on any screen.
bool onExitItem(int x, int y) {
    return x >= 34 && x <= 190 && y >= 294 && y <= 342;
}

// The game's process: the one running the game's program in the session's directory.
pid_t findGame(const std::string& directory) {
    const std::filesystem::path game = std::filesystem::canonical(GRILO_GAME);
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        const auto cwd = std::filesystem::read_symlink(entry.path() / "cwd", error);
        if (!error && exe == game && cwd == std::filesystem::canonical(directory, error)) {
            return static_cast<pid_t>(std::stol(entry.path().filename().string()));
        }
    }
    return -1;
}

// VmRSS of the process in kilobytes, or -1 when it has gone.
long residentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

// One random event as xdotool words: a move, a click or drag of either button, or a key.
std::string randomEvent(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 9), x(0, 799), y(0, 599), button(1, 3);
    int px = x(random), py = y(random);
    while (onExitItem(px, py)) {
        px = x(random);
        py = y(random);
    }
    const std::string at = std::to_string(px) + " " + std::to_string(py);
    switch (kind(random)) {
        case 0:
        case 1:
        case 2:
            return "mousemove " + at;
        case 3:
        case 4:
            return "mousemove " + at + " click " + (button(random) == 3 ? "3" : "1");
        case 5:
        case 6: {
            // A drag to a second point, which must not end on the Exit item either.
            int qx = x(random), qy = y(random);
            while (onExitItem(qx, qy)) {
                qx = x(random);
                qy = y(random);
            }
            const std::string b = button(random) == 3 ? "3" : "1";
            return "mousemove " + at + " mousedown " + b + " mousemove " + std::to_string(qx) +
                   " " + std::to_string(qy) + " mouseup " + b;
        }
        default: {
            std::uniform_int_distribution<std::size_t> key(0, std::size(keys) - 1);
            return std::string("key --delay 0 ") + keys[key(random)];
        }
    }
}

class RandomPlay : public GameTest {
  protected:
    static void SetUpTestSuite() {
        // The Home Page item would start a browser: a stand-in opener that does nothing.
        static const std::string folder = "/tmp/grilo-random-play-bin";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/xdg-open") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(folder + "/xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (folder + ":" + std::getenv("PATH")).c_str(), 1);
        // The address sanitizer holds freed memory back from reuse (256 MB by default), which
        // fills up with Mesa's per-frame memory and would pass for growth. A small hold-back
        // keeps the resident memory steady; every check stays on.
        const char* options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS",
               ((options != nullptr ? std::string(options) + ":" : std::string()) +
                "quarantine_size_mb=8")
                   .c_str(),
               1);
    }

    // The menu label opens the menu from the board and leaves the menu as it is: either way,
    // an answering game then shows the item column in black (but for a greyed item or two), left
    // of where any board reaches.
    bool answers() {
        session.click(menuLabelX, menuLabelY);
        const Screenshot shot = session.waitForScreen(
            [](const Screenshot& s) { return darkPixels(s, 40, 84, 220, 336) > 300; });
        const bool shown = darkPixels(shot, 40, 84, 220, 336) > 300;
        if (!shown) {
            // Kept in the test's folder, to see what the screen showed instead.
            std::filesystem::copy_file(session.file("screen.ppm"), "random_play_last_screen.ppm",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return shown;
    }
};

TEST_F(RandomPlay, ThousandsOfEventsLeaveNoFindingAndNoGrowth) {
    if (std::getenv("GRILO_E2E_WINDOWS_GAME") != nullptr) {
        GTEST_SKIP() << "resident memory is read from the Linux game's process";
    }
    const pid_t game = findGame(session.file(""));
    ASSERT_GT(game, 0) << "the game's process was not found";
    std::mt19937 random(playSeed);
    const auto deadline = Clock::now() + playLimit;
    long warmKb = -1;
    int sent = 0;
    for (int batch = 0; sent < eventCount && Clock::now() < deadline; ++batch) {
        std::string words;
        for (int i = 0; i < eventsPerBatch; ++i) {
            words += randomEvent(random) + " sleep 0.005 ";
        }
        session.xdotool(words);
        sent += eventsPerBatch;
        if ((batch + 1) % batchesPerCheck == 0) {
            ASSERT_FALSE(session.exitCode().has_value())
                << "the game ended after " << sent << " events with code "
                << session.exitCode().value_or(-1);
            ASSERT_TRUE(answers()) << "no menu after " << sent << " events";
            if (warmKb < 0) {
                warmKb = residentKb(game);
            }
        }
    }
    ASSERT_TRUE(answers()) << "no menu at the end";
    const long endKb = residentKb(game);
    std::cout << "random play: " << sent << " events; resident " << warmKb
              << " kB after the warm-up, " << endKb << " kB at the end\n";
    EXPECT_GE(sent, 1000) << "too few events in the time allowed";
    EXPECT_LE(endKb, warmKb + rssToleranceKb)
        << "resident memory grew from " << warmKb << " kB after the warm-up to " << endKb
        << " kB after " << sent << " events";
    // Escape ends it; any sanitizer finding (leaks at exit included) would exit with 86.
    EXPECT_EQ(session.escapeUntilExit(std::chrono::seconds(30)), 1);
}

}  // namespace
