// Start-up in its fixed order, then frames as fast as drawing and swapping allow.
#include "shell/win_main.h"

#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/palette.h"
#include "screens/key_repeats.h"
#include "screens/menu.h"
#include "screens/notice.h"
#include "screens/open_url.h"
#include "screens/player_generate.h"
#include "shell/draw_scene.h"
#include "shell/platform/platform.h"
#include "shell/puzzle_opening.h"
#include "shell/window_proc.h"

namespace {

constexpr std::int32_t windowWidth = 800;
constexpr std::int32_t windowHeight = 600;

// Handles every waiting message; false once the quit message has been taken.
bool handleWaitingMessages() {
    Platform& system = platform();
    WindowMessage message{};
    while (system.peekMessage()) {
        if (!system.getMessage(message)) {
            return false;
        }
        windowProc(message.message, message.wParam, message.lParam);
    }
    return true;
}

void runFrames() {
    Platform& system = platform();
    while (handleWaitingMessages()) {
        drawScene();
        system.swapBuffers(windowDeviceContext());
        keyRepeatsFrameShown();
        // The close runs the teardown now, so the next pass takes the quit before drawing.
        if (takeKeyPress(VirtualKeyEscape)) {
            system.sendMessage(Message::Close, 0, 0);
        }
    }
}

}  // namespace

std::int32_t winMain(const char* puzzleName) {
    Platform& system = platform();
    // The menu's Home Page opens its address through whichever backend runs the game.
    setUrlOpener([](const char* url) { platform().openUrl(url); });
    // What the game logic tells the player shows as a box, with no window needed.
    setNoticeShower(
        [](const char* text) { platform().messageBox(text, "The Grilo", BoxIcon::None); });
    if (!system.registerWindowClass(windowProc)) {
        system.messageBox("Failed To Register The Window Class.", "Error", BoxIcon::Error);
        return 0;
    }
    if (!system.createWindow("The Grilo - Japanese Puzzles", 0, 0, windowWidth, windowHeight)) {
        system.messageBox("Window Creation Error.", "Error", BoxIcon::Error);
        return 0;
    }
    system.changeDisplayMode(windowWidth, windowHeight);
    system.showWindow();
    setupDefaultBoard();
    buildMenu();
    buildPalette();
    // A puzzle that opens replaces the generated one, which is then neither made nor written.
    if (puzzleName == nullptr || !openPuzzleOrSayWhy(puzzleName)) {
        generatePuzzleForPlayer();
    }
    // The first puzzle is where the history starts: there is nothing before it to go back to.
    clearBoardHistory();
    endPuzzleChange();
    runFrames();
    return 1;
}
