// Random play: a fixed number of seeded pointer, key and window-size events on the sanitizer
// build, with no finding, a window that keeps answering and resident memory that does not grow.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/random_input.h"

namespace {

// The seed of the events, unless GRILO_RANDOM_PLAY_SEED names another (to replay a run, or to
// try new ones).
constexpr unsigned defaultSeed = 20261221;
constexpr int eventCount = 3000;
constexpr int eventsPerBatch = 20;
constexpr int batchesPerCheck = 25;  // a liveness check every 500 events
// Growth allowed from the warm-up's resident memory to the end: the allocator's own slack.
constexpr long rssToleranceKb = 24 * 1024;
// Every event sent, batch by batch, in the test's folder: a failing run can be replayed by hand.
constexpr const char* eventLog = "random_play_events.txt";

// The seed this run plays with.
unsigned playSeed() {
    const char* chosen = std::getenv("GRILO_RANDOM_PLAY_SEED");
    return chosen != nullptr ? static_cast<unsigned>(std::stoul(chosen)) : defaultSeed;
}

// The X window id of the game's window ("0x200006"), or empty when it is not found.
std::string gameWindow(GameSession& session) {
    const std::string line =
        session.findWindow("The Grilo - Japanese Puzzles", session.launch().startLimit);
    const std::size_t id = line.find("0x");
    return id == std::string::npos ? std::string() : line.substr(id, line.find(' ', id) - id);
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

    // Gives the window back its full size and waits until the game has drawn it whole (the
    // background reaches the far corner, which every smaller window leaves black); true at once
    // when it has its full size.
    bool backToFullSize(RandomInput& input) {
        const std::string words = restoreFullSize(input);
        if (words.empty()) {
            return true;
        }
        session.xdotool(words);
        const auto drawnWhole = [](const Screenshot& s) {
            const Rgb8 corner = s.at(795, 595);
            return corner.red > 100 && corner.green > 100 && corner.blue > 100;
        };
        return drawnWhole(session.waitForScreen(drawnWhole));
    }

    // At full size, the menu label opens the menu from the board and leaves the menu as it is:
    // either way, an answering game then shows the item column in black (but for a greyed item
    // or two), left of where any board reaches.
    bool answers(RandomInput& input) {
        if (!backToFullSize(input)) {
            return false;
        }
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
    const unsigned seed = playSeed();
    RandomInput input{std::mt19937(seed), gameWindow(session)};
    ASSERT_FALSE(input.window.empty()) << "the game's window was not found";
    std::cout << "random play: seed " << seed << " (GRILO_RANDOM_PLAY_SEED=" << seed
              << " replays it), " << eventCount << " events, written to " << eventLog << "\n";
    SCOPED_TRACE("random play seed " + std::to_string(seed));
    std::ofstream log(eventLog);
    long warmKb = -1;
    int sent = 0;
    for (int batch = 0; sent < eventCount; ++batch) {
        std::string words;
        for (int i = 0; i < eventsPerBatch; ++i) {
            words += randomEvent(input) + " sleep 0.005 ";
        }
        log << "xdotool " << words << std::endl;
        session.xdotool(words);
        sent += eventsPerBatch;
        ASSERT_FALSE(session.exitCode().has_value())
            << "the game ended by line " << batch + 1 << " of " << eventLog << " with code "
            << session.exitCode().value_or(-1);
        if ((batch + 1) % batchesPerCheck == 0) {
            ASSERT_TRUE(answers(input)) << "no menu after " << sent << " events";
            if (warmKb < 0) {
                warmKb = residentKb(game);
            }
        }
    }
    ASSERT_TRUE(answers(input)) << "no menu at the end";
    const long endKb = residentKb(game);
    std::cout << "random play: " << sent << " events; resident " << warmKb
              << " kB after the warm-up, " << endKb << " kB at the end\n";
    EXPECT_LE(endKb, warmKb + rssToleranceKb)
        << "resident memory grew from " << warmKb << " kB after the warm-up to " << endKb
        << " kB after " << sent << " events";
    // Escape ends it; any sanitizer finding (leaks at exit included) would exit with 86.
    EXPECT_EQ(session.escapeUntilExit(std::chrono::seconds(30)), 1);
}

}  // namespace
