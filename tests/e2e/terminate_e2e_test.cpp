// SIGTERM, as a desktop's logout sends it: the game ends as at Escape, writing its saves and
// settings, and a message box on show goes first, so it cannot hold the game.
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string fileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProcessStat {
    pid_t parent = -1;
    char state = 0;  // 'Z' once it has ended and waits for its parent
};

// The process as /proc tells it; no state when it is gone.
ProcessStat statOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    ProcessStat seen;
    pid_t self = -1;
    std::string name;
    if (!(stat >> self >> name >> seen.state >> seen.parent)) {
        return ProcessStat{};
    }
    return seen;
}

bool running(pid_t pid) {
    const char state = statOf(pid).state;
    return state != 0 && state != 'Z';
}

std::vector<pid_t> runningChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const pid_t pid = std::stoi(name);
        if (statOf(pid).parent == parent && running(pid)) {
            children.push_back(pid);
        }
    }
    return children;
}

// The saves in the session's saves folder.
std::vector<std::string> savesOf(const GameSession& session) {
    std::vector<std::string> saves;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(session.file("data/grilo/saves"), error)) {
        saves.push_back(fileText(entry.path().string()));
    }
    return saves;
}

// The session's puzzle, black-and-white and 10 x 10, was saved with its third cell of the first
// row filled and the rest unknown.
bool markSaved(const GameSession& session) {
    for (const std::string& save : savesOf(session)) {
        if (save.find("\ncolor no\n") != std::string::npos &&
            save.find("\nboard\n??#???????\n??????????\n") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The box and its process: SDL shows a box from a child process of the game. Waits until the
// box's window is there, then gives the game's one running child.
pid_t boxProcess(GameSession& session, const char* title) {
    if (session.findWindow(title, session.launch().startLimit).empty()) {
        return -1;
    }
    const std::vector<pid_t> children = runningChildrenOf(session.gamePid());
    return children.size() == 1 ? children[0] : -1;
}

// Sends SIGTERM to the game with the box up and follows both processes. The box's process must
// end while the game still runs (so the game ended it, and no box is left behind on the screen),
// and the game soon after, with the code of a normal exit.
void terminateWithTheBoxUp(GameSession& session, pid_t box) {
    const pid_t game = session.gamePid();
    ASSERT_GT(game, 0);
    ASSERT_EQ(kill(game, SIGTERM), 0);
    const auto deadline = Clock::now() + milliseconds(3000);
    for (;;) {
        const ProcessStat seen = statOf(box);
        if (seen.state == 0 || seen.state == 'Z') {
            break;
        }
        // A box left behind would be another's child once the game has gone.
        ASSERT_EQ(seen.parent, game) << "the box outlived the game";
        if (Clock::now() >= deadline) {
            FAIL() << "the box still shows";
        }
        std::this_thread::sleep_for(milliseconds(1));
    }
    EXPECT_TRUE(running(game)) << "the game ended before its box";
    EXPECT_EQ(session.waitForExit(milliseconds(3000)), 1);
}

using Terminate = GameTest;

TEST_F(Terminate, WithNoBoxTheGameEndsAsAtEscapeWithItsSaveAndSettings) {
    const PuzzleOnScreen board = puzzle();
    session.click(board.cellX(2), board.cellY(0));
    session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(2), board.cellY(0)), filledDarkGrey);
    });
    const std::string settings = session.file("config/grilo/settings");
    std::filesystem::remove(settings);
    const pid_t game = session.gamePid();
    ASSERT_GT(game, 0);
    ASSERT_EQ(kill(game, SIGTERM), 0);
    EXPECT_EQ(session.waitForExit(milliseconds(3000)), 1);
    EXPECT_TRUE(markSaved(session));
    EXPECT_NE(fileText(settings).find("mode = black-white"), std::string::npos);
}

// Generate's box, when its file cannot be written, comes while the puzzle changes: the game ends
// the change before it ends, so the puzzle left is saved as it was left. The puzzle made is a
// colour one: with the session's seed, a black-and-white one would be the same puzzle again.
TEST_F(Terminate, ABoxDuringPlayGoesAndThePuzzleLeftIsSaved) {
    const PuzzleOnScreen board = puzzle();
    session.click(board.cellX(2), board.cellY(0));
    session.waitForScreen([&](const Screenshot& s) {
        return near(s.at(board.cellX(2), board.cellY(0)), filledDarkGrey);
    });
    // A folder that is not empty cannot be renamed over: the colour puzzle's file is not written.
    std::filesystem::create_directories(session.file("generated.cpzl/kept"));
    openMenu();
    session.click(menuPixel::itemX, menuPixel::optionsY);
    session.waitForScreen(
        [](const Screenshot& s) { return darkPixels(s, 330, 84, 470, 156) > 40; });
    session.click(menuPixel::colorX, menuPixel::colorY);
    session.click(menuPixel::itemX, menuPixel::generateY);
    const pid_t box = boxProcess(session, "The Grilo");
    ASSERT_GT(box, 0) << "no box of the unwritten file";
    std::filesystem::remove(session.file("config/grilo/settings"));
    terminateWithTheBoxUp(session, box);
    EXPECT_TRUE(markSaved(session));
    EXPECT_NE(fileText(session.file("config/grilo/settings")).find("mode = color"),
              std::string::npos);
}

// A FIFO named on the command line is refused in a box before the first frame.
TEST(TerminateAtStartUp, TheRefusalsBoxGoesWithTheGameAndTheSettingsAreWritten) {
    GameSession session;
    ASSERT_EQ(mkfifo(session.file("waiting.pzl").c_str(), 0600), 0);
    ASSERT_TRUE(session.start("waiting.pzl"));
    const pid_t box = boxProcess(session, "Cannot Open The Puzzle");
    ASSERT_GT(box, 0) << "no refusal's box";
    terminateWithTheBoxUp(session, box);
    EXPECT_TRUE(std::filesystem::exists(session.file("config/grilo/settings")));
}

}  // namespace
