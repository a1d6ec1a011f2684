// Process handling for the end-to-end tests: the launcher, the game, xdotool and screenshots.
#include "tests/e2e/game_session.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the display name the launcher writes once Xvfb takes clients; empty when it never does.
std::string readDisplay(int descriptor) {
    std::string name;
    char letter = 0;
    while (read(descriptor, &letter, 1) == 1 && letter != '\n') {
        name += letter;
    }
    return name;
}

// Wine gives the Windows game its prefix's %APPDATA% whatever the environment says, so the
// game's saves and settings there are removed around each session: every game starts with
// none, as the Linux build's do in their own directories.
void forgetWindowsUserFolders() {
    const char* build = std::getenv("GRILO_WINDOWS_BUILD");
    if (build == nullptr) {
        return;
    }
    std::error_code error;
    const std::filesystem::path users = std::filesystem::path(build) / "wineprefix/drive_c/users";
    for (const auto& user : std::filesystem::directory_iterator(users, error)) {
        std::filesystem::remove_all(user.path() / "AppData/Roaming/Grilo", error);
    }
}

}  // namespace

GameLaunch gameLaunch() {
    if (const char* windowsBuild = std::getenv("GRILO_WINDOWS_BUILD")) {
        // Wine starts its services with the first program: seconds even in a prefix made before.
        const std::string build = windowsBuild;
        return {{GRILO_RUN_WINDOWS, build, build + "/grilo.exe"},
                true,
                milliseconds(90000),
                milliseconds(20000)};
    }
    return {{GRILO_GAME}, false, milliseconds(15000), milliseconds(5000)};
}

GameSession::GameSession(std::optional<std::string> background) : how(gameLaunch()) {
    forgetWindowsUserFolders();
    char pattern[] = "/tmp/grilo-e2e-XXXXXX";
    directory = mkdtemp(pattern);
    const std::string picture = directory + "/backgr.tga";
    if (!background) {
        std::filesystem::copy_file(GRILO_BACKGROUND, picture);
        return;
    }
    std::ofstream(picture, std::ios::binary) << *background;
    // The game reads the picture beside its program first: a copy of the program here sees
    // these bytes, not the build's picture.
    runCopyOfProgram();
}

void GameSession::runCopyOfProgram() {
    const std::filesystem::path program = how.command.back();
    const std::string copy = directory + "/" + program.filename().string();
    std::filesystem::copy_file(program, copy, std::filesystem::copy_options::overwrite_existing);
    how.command.back() = copy;
}

GameSession::~GameSession() {
    if (group > 0) {
        kill(-group, SIGKILL);
    }
    if (launcher > 0) {
        waitpid(launcher, nullptr, 0);
    }
    std::filesystem::remove_all(directory);
    forgetWindowsUserFolders();
}

bool GameSession::start(const char* puzzle) {
    // A start after the last run ended is a run of its own, in the same directory.
    gameExit.reset();
    exitAwaited = false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    launcher = fork();
    if (launcher == 0) {
        // A group of its own, so that Xvfb and the game are stopped with it; and a TERM when the
        // test program dies, on which the launcher stops them itself.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        setenv("GRILO_SEED", e2eSeed, 1);
        // The game's saves and settings stay in the session's directory, apart from the real
        // home and from every other session's.
        setenv("XDG_DATA_HOME", (directory + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (directory + "/config").c_str(), 1);
        const std::string descriptor = std::to_string(pipeEnds[1]);
        const std::string screen =
            std::to_string(screenSize.first) + "x" + std::to_string(screenSize.second);
        std::vector<const char*> arguments{GRILO_WITH_XVFB, "--display-fd", descriptor.c_str(),
                                           "--screen", screen.c_str()};
        for (const std::string& word : how.command) {
            arguments.push_back(word.c_str());
        }
        if (puzzle != nullptr) {
            arguments.push_back(puzzle);
        }
        arguments.push_back(nullptr);
        execv(GRILO_WITH_XVFB, const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(pipeEnds[1]);
    if (launcher < 0) {
        close(pipeEnds[0]);
        return false;
    }
    group = launcher;
    // The launcher gives up on Xvfb after ten seconds and closes the pipe.
    display = readDisplay(pipeEnds[0]);
    close(pipeEnds[0]);
    return !display.empty();
}

bool GameSession::waitForFirstFrame(std::optional<milliseconds> limit) {
    // The bare Xvfb screen is black; the game's background is light in every corner.
    const auto deadline = Clock::now() + limit.value_or(how.startLimit);
    while (Clock::now() < deadline && !exitCode()) {
        const Rgb8 corner = screenshot().at(5, std::min(screenSize.second, 600) - 5);
        if (corner.red > 100 && corner.green > 100 && corner.blue > 100) {
            return true;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    return false;
}

Screenshot GameSession::waitForScreen(const std::function<bool(const Screenshot&)>& shows) {
    const auto deadline = Clock::now() + how.screenLimit;
    Screenshot shot = screenshot();
    while (!shows(shot) && Clock::now() < deadline && !exitCode()) {
        std::this_thread::sleep_for(milliseconds(50));
        shot = screenshot();
    }
    return shot;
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

bool GameSession::runOnDisplay(const std::string& command) {
    const std::string line = "DISPLAY=" + display + " " + command;
    return std::system(line.c_str()) == 0;
}

pid_t GameSession::gamePid() {
    // The launcher runs the game as its own child, beside Xvfb.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        pid_t pid = -1;
        std::string name;
        char state = 0;
        pid_t parent = -1;
        if (stat >> pid >> name >> state >> parent && parent == launcher && name == "(grilo)") {
            return pid;
        }
    }
    return -1;
}

bool GameSession::resizeWindow(int width, int height) {
    return xdotool(
        "search --name \"^The Grilo - Japanese Puzzles$\" windowmove %@ 0 0 windowsize %@ " +
        std::to_string(width) + " " + std::to_string(height));
}

void GameSession::click(int x, int y, int button) {
    xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05 click " +
            std::to_string(button) + " sleep 0.05" + parkWords());
}

void GameSession::parkPointer() {
    xdotool(parkWords());
}

std::optional<int> GameSession::escapeUntilExit(milliseconds limit) {
    exitAwaited = true;
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        pressEscape();
        if (const auto code = waitForExit(milliseconds(1000))) {
            return code;
        }
    }
    return std::nullopt;
}

Screenshot GameSession::screenshot() {
    const std::string path = directory + "/screen.ppm";
    run("import -window root -depth 8 ppm:" + path);
    return readPpm(path);
}

std::string GameSession::findWindow(const std::string& title, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    for (;;) {
        const std::string tree = run("xwininfo -root -tree");
        const std::size_t at = tree.find("\"" + title + "\"");
        if (at != std::string::npos) {
            const std::size_t begin = tree.rfind('\n', at) + 1;
            return tree.substr(begin, tree.find('\n', at) - begin);
        }
        if (Clock::now() >= deadline) {
            return {};
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
}

bool GameSession::dismissWithReturn(const std::string& title, milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        const std::string line = findWindow(title, milliseconds(0));
        if (line.empty()) {
            return true;
        }
        const std::size_t id = line.find("0x");
        const std::string window = line.substr(id, line.find(' ', id) - id);
        if (run("xwininfo -id " + window).find("IsViewable") != std::string::npos) {
            xdotool("windowfocus --sync " + window + " key Return");
        }
        std::this_thread::sleep_for(milliseconds(200));
    }
    return findWindow(title, milliseconds(0)).empty();
}

std::optional<int> GameSession::exitCode() {
    int status = 0;
    if (!gameExit && launcher > 0 && waitpid(launcher, &status, WNOHANG) == launcher) {
        launcher = -1;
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
