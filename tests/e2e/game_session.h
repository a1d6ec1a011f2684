// The real game on a private Xvfb screen, in a temporary working directory of its own.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/screenshot.h"

using std::chrono::milliseconds;

// How the game is started: the Linux build, or the Windows build's grilo.exe under Wine
// (scripts/run-windows) when the environment names that build's folder in GRILO_WINDOWS_BUILD.
// The time bounds are the build's: Wine starts far more slowly.
struct GameLaunch {
    std::vector<std::string> command;
    bool windows;              // the Windows build, under Wine
    milliseconds startLimit;   // from the start to the first frame, or to the picture's box
    milliseconds screenLimit;  // from an action to the change it shows on the screen
};

// The launch the environment asks for.
GameLaunch gameLaunch();

// The seed every e2e game starts with (GRILO_SEED). Its puzzle, as `grilo-cli generate --seed 1`
// writes it, is settled completely by line logic.
constexpr const char* e2eSeed = "1";

// Runs the game through scripts/with-xvfb (800x600x24 unless set, Mesa's software renderer) with
// the seed above. Stops the launcher, the game and Xvfb together when it goes away, and removes the
// directory.
class GameSession {
  public:
    // The working directory gets the build's "backgr.tga", or these bytes in its place, and
    // then a copy of the game too, run from there, so that it reads them.
    explicit GameSession(std::optional<std::string> background = std::nullopt);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Runs this program in place of the build's game (grilo, or grilo.exe under Wine) from the
    // next start: an installed copy, say.
    void useProgram(const std::string& program) { how.command.back() = program; }
    // Starts a copy of the game's program in the working directory, so that the game's data
    // (its background, its puzzles) is the directory's, not the build's beside the program.
    void runCopyOfProgram();
    // The virtual screen's size for the next start: 800 x 600 unless set.
    void setScreen(int width, int height) { screenSize = {width, height}; }
    // Starts the game, with the puzzle file as its argument when one is given (a name in the
    // working directory, say); false when Xvfb did not come up. After the game has ended, it
    // starts it again in the same directory, whose files the last run left.
    bool start(const char* puzzle = nullptr);
    // Sets the game's window to this size at the screen's top-left corner, as a window manager
    // would; true when xdotool found the window.
    bool resizeWindow(int width, int height);
    // Waits until the game has presented its first frame (the background covers the bottom-left
    // corner of the 800 x 600 window, or of a smaller screen);
    // false at the limit (the launch's start limit when none is given) or as soon as the game
    // has ended.
    bool waitForFirstFrame(std::optional<milliseconds> limit = std::nullopt);
    // Takes screenshots until one satisfies `shows`, or the launch's screen limit has passed,
    // or the game has ended; gives the last one taken, so its pixels can be checked either way.
    Screenshot waitForScreen(const std::function<bool(const Screenshot&)>& shows);
    // Runs xdotool with these arguments on the session's display; true on success.
    bool xdotool(const std::string& arguments);
    // Runs a shell command on the session's display; true when it exits with status 0.
    bool runOnDisplay(const std::string& command);
    // Runs a shell command on the session's display and gives what it printed.
    std::string output(const std::string& command) { return run(command); }
    // The game's process id (the Linux build's), or -1 while none is found.
    pid_t gamePid();
    // A click at a pixel (left button unless given), after which the pointer is parked; the
    // caller waits for its effect.
    void click(int x, int y, int button = 1);
    // Moves the pointer off the board, left of its clues at mid-height, so that no row or column
    // under it is highlighted.
    void parkPointer();
    // The xdotool words that park the pointer, to end a longer xdotool command.
    static std::string parkWords() { return " mousemove 2 300"; }
    // Holds Escape across several frames, as a person does (a shorter tap counts too).
    void pressEscape() { xdotool("keydown Escape sleep 0.3 keyup Escape"); }
    // Presses Escape until the game ends or the limit passes, and gives its exit code. A new
    // window takes the keyboard some time after it shows (SDL on X11 waits 200 ms and then
    // forgets the keys already down), and nothing on the screen tells when: so the key is
    // pressed again after each second without an exit.
    std::optional<int> escapeUntilExit(milliseconds limit);
    Screenshot screenshot();
    // The first line of `xwininfo -root -tree` naming this title, looked for until the limit
    // (at least once), or empty.
    std::string findWindow(const std::string& title, milliseconds limit);
    // Presses Return in the window of this title, the key of its default button, until no such
    // window is left; each try takes the window's current id and waits until it is shown, so a
    // window remade or slow to map is not missed. False when one is still there at the limit.
    bool dismissWithReturn(const std::string& title, milliseconds limit);
    // The game's exit code once it has ended, or nothing while it runs.
    std::optional<int> exitCode();
    // The game's exit code once it has ended, or nothing when it is still running at the limit.
    std::optional<int> waitForExit(milliseconds limit);
    // The game ended although no test waited for it to: it crashed, or a sanitizer stopped it.
    bool endedUnasked() { return exitCode().has_value() && !exitAwaited; }
    // A file of the game's working directory.
    std::string file(const char* name) const { return directory + "/" + name; }
    // The launch this session uses.
    const GameLaunch& launch() const { return how; }

  private:
    std::string run(const std::string& command);

    GameLaunch how;
    std::string directory;
    std::string display;
    std::pair<int, int> screenSize{800, 600};
    pid_t group = -1;     // scripts/with-xvfb's process group: the launcher, Xvfb, the game
    pid_t launcher = -1;  // scripts/with-xvfb until it has been waited for
    std::optional<int> gameExit;
    bool exitAwaited = false;
};
