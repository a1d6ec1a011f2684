// The real game on a private Xvfb screen, in a temporary working directory of its own.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>

#include "tests/e2e/screenshot.h"

using std::chrono::milliseconds;

// Starts Xvfb (800x600x24) on a free display, then the game with Mesa's software renderer.
// Stops both by process id and removes the directory when it goes away.
class GameSession {
  public:
    // The working directory gets the build's "backgr.tga", or these bytes in its place.
    explicit GameSession(std::optional<std::string> background = std::nullopt);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Starts the game, with the puzzle file as its argument when one is given (a name in the
    // working directory, say); false when Xvfb did not come up.
    bool start(const char* puzzle = nullptr);
    // Waits until the game has presented its first frame (the background covers the corner);
    // false at the limit or as soon as the game has ended.
    bool waitForFirstFrame(milliseconds limit = milliseconds(15000));
    // Runs xdotool with these arguments on the session's display; true on success.
    bool xdotool(const std::string& arguments);
    // Left click at a pixel, then a short wait so the next frame shows its effect.
    void click(int x, int y, int button = 1);
    // Holds Escape across several frames: the game reads the key's flag once per frame, so a
    // press and release handled in the same pass would go unseen.
    void pressEscape() { xdotool("keydown Escape sleep 0.3 keyup Escape"); }
    // Lets a few frames pass.
    void settle(milliseconds time = milliseconds(400));
    Screenshot screenshot();
    // The first line of `xwininfo -root -tree` naming this title, or empty.
    std::string findWindow(const std::string& title, milliseconds limit);
    // The game's exit code once it has ended, or nothing while it runs.
    std::optional<int> exitCode();
    // The game's exit code once it has ended, or nothing when it is still running at the limit.
    std::optional<int> waitForExit(milliseconds limit);
    // The game ended although no test waited for it to: it crashed, or a sanitizer stopped it.
    bool endedUnasked() { return exitCode().has_value() && !exitAwaited; }
    // A file of the game's working directory.
    std::string file(const char* name) const { return directory + "/" + name; }

  private:
    std::string run(const std::string& command);

    std::string directory;
    std::string display;
    pid_t xvfb = -1;
    pid_t game = -1;
    std::optional<int> gameExit;
    bool exitAwaited = false;
};
