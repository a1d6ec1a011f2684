// Start-up in its fixed order, then a frame whenever the picture may have changed.
#include "shell/win_main.h"

#include <algorithm>

#include "library/settings.h"
#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/palette.h"
#include "puzzle/tick_count.h"
#include "screens/board/board_view.h"
#include "screens/board/key_repeats.h"
#include "screens/board/puzzle_timer.h"
#include "screens/hint/hint.h"
#include "screens/hint/mark_check.h"
#include "screens/menu.h"
#include "screens/open_url.h"
#include "screens/pages/endless_maker.h"
#include "screens/pages/puzzle_file_opener.h"
#include "screens/player_generate.h"
#include "screens/session/notice.h"
#include "screens/session/puzzle_session.h"
#include "screens/workers/worker_thread.h"
#include "shell/draw_scene.h"
#include "shell/game_settings.h"
#include "shell/platform/platform.h"
#include "shell/puzzle_opening.h"
#include "shell/window_proc.h"

namespace {

// How long the exit waits at most for the workers it stopped.
constexpr std::int32_t workersAtExitMilliseconds = 1000;

// A message was handled since the last frame: input, a size, an expose, anything. Some reach
// the procedure straight from the system (a sent size, the wheel on Win32), so the procedure
// itself marks them, not the loop.
bool messageSinceFrame = true;
// Whether the last frame outlined a hint's cell: the one change that comes with no message.
bool outlineDrawn = false;

// The window procedure as the platform runs it: marks the frame as due, counts the puzzle's time
// up to the message, then routes.
std::int32_t markingProcedure(Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    messageSinceFrame = true;
    tickPuzzleTimer(systemTickCount());
    return windowProc(message, wParam, lParam);
}

// Handles every waiting message; false once the quit message has been taken.
bool handleWaitingMessages() {
    Platform& system = platform();
    WindowMessage message{};
    while (system.peekMessage()) {
        if (!system.getMessage(message)) {
            return false;
        }
        markingProcedure(message.message, message.wParam, message.lParam);
    }
    return true;
}

// True when the last frame may no longer show what the game state holds.
bool frameDue() {
    return messageSinceFrame || hintHighlighted() != outlineDrawn;
}

// The shorter of two waits, either of which may be waitForever.
std::int32_t shorterWait(std::int32_t one, std::int32_t other) {
    if (one == waitForever) {
        return other;
    }
    return other == waitForever || one < other ? one : other;
}

// How long nothing can change without a message: until the hint's outline goes, or, while a hint
// or Check's answers are worked out or an endless puzzle made, until the next look for the
// result, or until a save is due.
std::int32_t restMilliseconds() {
    const std::uint32_t outlineLeft = hintOutlineMillisecondsLeft();
    std::int32_t rest = outlineLeft > 0 ? static_cast<std::int32_t>(outlineLeft) : waitForever;
    if (hintPending() || markCheckPending()) {
        rest = shorterWait(rest, hintPollMilliseconds);
    }
    if (endlessPending()) {
        rest = shorterWait(rest, endlessPollMilliseconds);
    }
    return shorterWait(rest, puzzleSaveWaitMilliseconds(puzzleSessionNow()));
}

// Draws only when the picture may have changed; in between, waits for a message or the outline's
// end, so a still board takes no time at all.
void runFrames() {
    Platform& system = platform();
    messageSinceFrame = true;
    outlineDrawn = false;
    while (handleWaitingMessages()) {
        if (takeFinishedHint()) {
            keepHintInView();
            messageSinceFrame = true;
        }
        if (refreshMarkCheck()) {
            messageSinceFrame = true;
        }
        if (takeFinishedEndless()) {
            messageSinceFrame = true;
        }
        keepSettingsUp(system.isFullscreen());
        if (tickPuzzleSession(puzzleSessionNow())) {
            messageSinceFrame = true;
        }
        if (!frameDue()) {
            system.waitMessage(restMilliseconds());
            continue;
        }
        // Taken before drawing: an outline that ends during the frame is drawn away next pass.
        messageSinceFrame = false;
        outlineDrawn = hintHighlighted();
        drawScene();
        system.swapBuffers(windowDeviceContext());
        keyRepeatsFrameShown();
        // The close runs the teardown now, so the next pass takes the quit before drawing.
        if (takeKeyPress(VirtualKeyEscape)) {
            system.sendMessage(Message::Close, 0, 0);
        }
    }
}

// The window's first size: the settings' size, made small enough for the screen's usable area
// (a screen smaller than the window saved on a larger one, say), within the sizes the settings
// allow.
ClientSize firstWindowSize(const Settings& settings, const ScreenArea& usable) {
    const auto fit = [](std::int32_t wanted, std::int32_t room) {
        const std::int32_t fitted = room > 0 ? std::min(wanted, room) : wanted;
        return std::clamp(fitted, minSettingsWindowSide, maxSettingsWindowSide);
    };
    return ClientSize{fit(settings.windowWidth, usable.width),
                      fit(settings.windowHeight, usable.height)};
}

}  // namespace

std::int32_t winMain(const char* puzzleName) {
    Platform& system = platform();
    // The menu's Home Page opens its address through whichever backend runs the game.
    setUrlOpener([](const char* url) { platform().openUrl(url); });
    // A file chosen on the Open page is opened as a dropped one, with the same box on failure.
    setPuzzleFileOpener([](const std::string& name) { return openPuzzleOrSayWhy(name.c_str()); });
    // What the game logic tells the player shows as a box, with no window needed.
    setNoticeShower(
        [](const char* text) { platform().messageBox(text, "The Grilo", BoxIcon::None); });
    if (!system.registerWindowClass(markingProcedure)) {
        system.messageBox("Failed To Register The Window Class.", "Error", BoxIcon::Error);
        return 0;
    }
    // The settings come first: the colour mode decides the first puzzle, the window its size.
    const Settings settings = startWithSettings();
    const ScreenArea usable = system.usableArea();
    const ClientSize size = firstWindowSize(settings, usable);
    const std::int32_t width = size.width;
    const std::int32_t height = size.height;
    const bool placed = usable.width > 0 && usable.height > 0;
    if (!system.createWindow("The Grilo - Japanese Puzzles", placed ? usable.x : 0,
                             placed ? usable.y : 0, width, height)) {
        system.messageBox("Window Creation Error.", "Error", BoxIcon::Error);
        return 0;
    }
    system.changeDisplayMode(width, height);
    system.showWindow();
    if (settings.fullscreen) {
        system.toggleFullscreen();
    }
    setupDefaultBoard();
    buildMenu();
    buildPalette();
    // A puzzle that opens replaces the generated one, which is then neither made nor written.
    const bool opened = puzzleName != nullptr && loadPuzzleOrSayWhy(puzzleName);
    if (!opened) {
        generatePuzzleForPlayer();
    }
    // The first puzzle is where the history starts: there is nothing before it to go back to.
    clearBoardHistory();
    endPuzzleChange();
    // Saves are kept from the first puzzle on, whose time has just started from none.
    keepPuzzleSaves(true);
    beginPuzzleSession(opened ? puzzleOriginOf(puzzleName) : "");
    runFrames();
    // A hint, answers or a puzzle still worked out are of no use now: their workers are told
    // to stop and left to it, owning all they touch, while the game writes what it keeps.
    dropPendingHint();
    dropMarkCheck();
    dropEndlessPuzzle();
    endPuzzleSession();
    writeSettingsAtExit();
    // They stop within milliseconds; one that does not is not waited for long.
    awaitWorkers(workersAtExitMilliseconds);
    return 1;
}
