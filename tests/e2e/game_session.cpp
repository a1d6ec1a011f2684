// Process handling for the end-to-end tests: Xvfb, the game, xdotool and screenshots.
#include "tests/e2e/game_session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// In a forked child: die with the test, so nothing outlives a crashed test program.
void followParent() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

void stop(pid_t& process) {
    if (process > 0) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        process = -1;
    }
}

// Reads the display number Xvfb writes when it is ready to take clients.
std::string readDisplayNumber(int descriptor, milliseconds limit) {
    std::string number;
    const auto deadline = Clock::now() + limit;
    char digit = 0;
    while (Clock::now() < deadline) {
        const ssize_t got = read(descriptor, &digit, 1);
        if (got <= 0 || digit == '\n') {
            break;
        }
        number += digit;
    }
    return number;
}

}  // namespace

GameSession::GameSession(std::optional<std::string> background) {
    char pattern[] = "/tmp/grilo-e2e-XXXXXX";
    directory = mkdtemp(pattern);
    const std::string picture = directory + "/backgr.tga";
    if (background) {
        std::ofstream(picture, std::ios::binary) << *background;
    } else {
        std::filesystem::copy_file(GRILO_BACKGROUND, picture);
    }
}

GameSession::~GameSession() {
    stop(game);
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    std::filesystem::remove_all(directory);
}

bool GameSession::start(const char* puzzle) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    xvfb = fork();
    if (xvfb == 0) {
        followParent();
        close(pipeEnds[0]);
        const std::string descriptor = std::to_string(pipeEnds[1]);
        freopen("/dev/null", "w", stderr);
        // -noreset: by default the server resets whenever its last client leaves, and a client
        // that connects during the reset is refused; a screenshot taken before the game has
        // connected would make that race.
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "800x600x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    const std::string number = readDisplayNumber(pipeEnds[0], milliseconds(10000));
    close(pipeEnds[0]);
    if (number.empty()) {
        return false;
    }
    display = ":" + number;
    game = fork();
    if (game == 0) {
        followParent();
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        // Without a puzzle the list ends at once.
        execl(GRILO_GAME, GRILO_GAME, puzzle, static_cast<char*>(nullptr));
        _exit(127);
    }
    return game > 0;
}

bool GameSession::waitForFirstFrame(milliseconds limit) {
    // The bare Xvfb screen is black; the game's background is light in every corner.
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline && !exitCode()) {
        const Screenshot shot = screenshot();
        const Rgb8 corner = shot.at(5, 595);
        if (corner.red > 100 && corner.green > 100 && corner.blue > 100) {
            // SDL on X11 takes the keyboard focus some 200 ms after the window gets it.
            settle(milliseconds(600));
            return true;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
}

std::string GameSession::run(const std::string& command) {
    std::string output;
    const std::string line = "DISPLAY=" + display + " " + command;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            output += buffer.data();
        }
        pclose(pipe);
    }
    return output;
}

bool GameSession::xdotool(const std::string& arguments) {
    const std::string line = "DISPLAY=" + display + " xdotool " + arguments;
    return std::system(line.c_str()) == 0;
}

void GameSession::click(int x, int y, int button) {
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05 click " +
            std::to_string(button));
    settle();
}

void GameSession::settle(milliseconds time) {
    std::this_thread::sleep_for(time);
}

Screenshot GameSession::screenshot() {
    const std::string path = directory + "/screen.ppm";
    run("import -window root -depth 8 ppm:" + path);
    return readPpm(path);
}

std::string GameSession::findWindow(const std::string& title, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        const std::string tree = run("xwininfo -root -tree");
        const std::size_t at = tree.find("\"" + title + "\"");
        if (at != std::string::npos) {
            const std::size_t begin = tree.rfind('\n', at) + 1;
            return tree.substr(begin, tree.find('\n', at) - begin);
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return {};
}

std::optional<int> GameSession::exitCode() {
    int status = 0;
    if (!gameExit && game > 0 && waitpid(game, &status, WNOHANG) == game) {
        game = -1;
        gameExit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return gameExit;
}

std::optional<int> GameSession::waitForExit(milliseconds limit) {
    exitAwaited = true;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (const auto code = exitCode()) {
            return code;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    return std::nullopt;
}
