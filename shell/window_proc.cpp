// The window procedure: set-up on create, teardown on close, key flags, pointer routing by mode.
#include "shell/window_proc.h"

#include "puzzle/game_state.h"
#include "screens/board/board_keys.h"
#include "screens/board/board_pointer.h"
#include "screens/board/board_view.h"
#include "screens/board/pixel_mapping.h"
#include "screens/menu.h"
#include "screens/pages/library_screens.h"
#include "shell/puzzle_opening.h"
#include "shell/render/gl_setup.h"

std::int32_t keys[256] = {};
std::int32_t unseenPresses[256] = {};

namespace {

// The window's surface and its rendering context, from creation to teardown.
DeviceContext deviceContext = nullptr;
RenderingContext renderingContext = nullptr;

// Shows the set-up failure and asks the loop to end; the window is created all the same.
void failSetup(const char* text) {
    platform().messageBox(text, "Error", BoxIcon::Error);
    platform().postQuitMessage(0);
}

// Takes the surface, sets its pixel format, makes a current context and sets up OpenGL.
void createRenderingContext() {
    Platform& system = platform();
    deviceContext = system.getDeviceContext();
    const std::int32_t format = system.choosePixelFormat(deviceContext, windowPixelFormat);
    if (format == 0) {
        failSetup("Can't Find A Suitable PixelFormat.");
        return;
    }
    if (!system.setPixelFormat(deviceContext, format, windowPixelFormat)) {
        failSetup("Can't Set The PixelFormat.");
        return;
    }
    renderingContext = system.createContext(deviceContext);
    if (renderingContext == nullptr) {
        failSetup("Can't Create A GL Rendering Context.");
        return;
    }
    if (!system.makeCurrent(deviceContext, renderingContext)) {
        failSetup("Can't activate GLRC.");
        return;
    }
    const ClientSize size = system.clientSize();
    initGL(size.width, size.height);
}

// Gives the screen back, releases both contexts and ends the loop. Safe to run twice.
void teardown() {
    Platform& system = platform();
    system.restoreDisplayMode();
    system.makeCurrent(deviceContext, nullptr);
    system.deleteContext(renderingContext);
    renderingContext = nullptr;
    system.releaseDeviceContext(deviceContext);
    deviceContext = nullptr;
    system.postQuitMessage(0);
}

// F11, and Return with Alt, switch the fullscreen; they reach nothing else.
bool isFullscreenKey(std::uintptr_t virtualKey, std::intptr_t lParam) {
    constexpr std::uintptr_t virtualKeyReturn = 0x0D;
    constexpr std::uintptr_t virtualKeyF11 = 0x7A;
    return virtualKey == virtualKeyF11 ||
           (virtualKey == virtualKeyReturn && (lParam & KeyAltBit) != 0);
}

// A held key switches once: its repeats are dropped.
void switchFullscreen(std::intptr_t lParam) {
    if ((lParam & KeyRepeatBit) == 0) {
        platform().toggleFullscreen();
    }
}

void setKey(std::uintptr_t virtualKey, std::int32_t down) {
    // Codes outside the table come from no keyboard we know; they set nothing.
    if (virtualKey < sizeof keys / sizeof keys[0]) {
        keys[virtualKey] = down;
        if (down != 0) {
            unseenPresses[virtualKey] = 1;
        }
    }
}

// The board's keys, with the modifiers as the key flags hold them (virtual keys 0x10 Shift,
// 0x11 Ctrl) and the auto-repeat as the message tells it.
void routeKey(std::uintptr_t virtualKey, std::intptr_t lParam) {
    if (gameState.mode == AppMode::Playing) {
        boardKeyDown(static_cast<std::uint32_t>(virtualKey),
                     KeyModifiers{keys[0x10] != 0, keys[0x11] != 0}, (lParam & KeyRepeatBit) != 0);
    }
}

// The library's screens take Escape as their way back: it sets no key flag, so the frame loop
// does not end the game on it.
void routeKeyToLibrary(std::uintptr_t virtualKey, std::intptr_t lParam) {
    if (virtualKey != VirtualKeyEscape) {
        setKey(virtualKey, 1);
    }
    libraryKeyDown(static_cast<std::uint32_t>(virtualKey), (lParam & KeyRepeatBit) != 0);
}

// The repeats of an Escape the library took, once it has gone back to the menu: the key is
// held, yet its flag was never set.
bool isRepeatOfATakenEscape(std::uintptr_t virtualKey, std::intptr_t lParam) {
    return virtualKey == VirtualKeyEscape && (lParam & KeyRepeatBit) != 0 &&
           keys[VirtualKeyEscape] == 0;
}

void routeToLibrary(Message message, std::uintptr_t wParam, int pixelX, int pixelY) {
    if (message == Message::MouseMove) {
        libraryPointerMove(pixelX, pixelY);
    } else if (message == Message::LeftButtonDown) {
        libraryLeftPress(pixelX, pixelY);
    } else if (message == Message::MouseWheel) {
        libraryWheel(wheelDelta(wParam));
    }
}

void routeToMenu(Message message, int pixelX, int pixelY) {
    if (message == Message::MouseMove) {
        menuHover(pixelX, pixelY);
    } else if (message == Message::LeftButtonDown) {
        menuClick(pixelX, pixelY);
        // Exit sets Quitting; closing inside the click means no Quitting frame is shown.
        if (gameState.mode == AppMode::Quitting) {
            platform().sendMessage(Message::Close, 0, 0);
        }
    }
}

void routeToBoard(Message message, std::uintptr_t wParam, int pixelX, int pixelY) {
    const BoardPoint point = pixelToPlane(gameState.window, pixelX, pixelY, gameState.cameraDepth);
    switch (message) {
        case Message::MouseWheel:
            boardWheel(point.x, point.y, wheelDelta(wParam));
            break;
        case Message::MiddleButtonDown:
            boardMiddlePress(point.x, point.y);
            break;
        case Message::MiddleButtonUp:
            boardMiddleRelease();
            break;
        case Message::MouseMove:
            boardPointerMove(point.x, point.y);
            break;
        case Message::LeftButtonDown:
            boardLeftPress(point.x, point.y);
            break;
        case Message::LeftButtonUp:
            boardLeftRelease(point.x, point.y);
            break;
        case Message::RightButtonDown:
            boardRightPress(point.x, point.y);
            break;
        case Message::RightButtonUp:
            boardRightRelease(point.x, point.y);
            break;
        default:
            break;
    }
}

void routePointer(Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    const int pixelX = pointerX(lParam);
    const int pixelY = pointerY(lParam);
    if (gameState.mode == AppMode::Menu) {
        routeToMenu(message, pixelX, pixelY);
    } else if (gameState.mode == AppMode::Playing) {
        routeToBoard(message, wParam, pixelX, pixelY);
    } else if (gameState.mode == AppMode::Library) {
        routeToLibrary(message, wParam, pixelX, pixelY);
    }
}

}  // namespace

bool takeKeyPress(std::uintptr_t virtualKey) {
    if (virtualKey >= sizeof keys / sizeof keys[0]) {
        return false;
    }
    const bool pressed = keys[virtualKey] != 0 || unseenPresses[virtualKey] != 0;
    unseenPresses[virtualKey] = 0;
    return pressed;
}

DeviceContext windowDeviceContext() {
    return deviceContext;
}

std::int32_t windowProc(Message message, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (message) {
        case Message::Create:
            createRenderingContext();
            return 0;
        case Message::Destroy:
        case Message::Close:
            teardown();
            return 0;
        case Message::Size:
            // The pointer's mapping and the projection follow the same size.
            gameState.window = WindowSize{static_cast<std::int32_t>(lowWord(lParam)),
                                          static_cast<std::int32_t>(highWord(lParam))};
            resizeGL(gameState.window.width, gameState.window.height);
            return 0;
        case Message::KeyDown:
            if (isFullscreenKey(wParam, lParam)) {
                switchFullscreen(lParam);
                return 0;
            }
            if (gameState.mode == AppMode::Library) {
                routeKeyToLibrary(wParam, lParam);
                return 0;
            }
            if (isRepeatOfATakenEscape(wParam, lParam)) {
                return 0;
            }
            setKey(wParam, 1);
            routeKey(wParam, lParam);
            return 0;
        case Message::KeyUp:
            setKey(wParam, 0);
            return 0;
        case Message::MouseMove:
        case Message::LeftButtonDown:
        case Message::LeftButtonUp:
        case Message::RightButtonDown:
        case Message::RightButtonUp:
        case Message::MiddleButtonDown:
        case Message::MiddleButtonUp:
        case Message::MouseWheel:
            routePointer(message, wParam, lParam);
            return 0;
        case Message::MouseLeave:
            boardPointerLeft();
            return 0;
        case Message::DropFile:
            openPuzzleOrSayWhy(reinterpret_cast<const char*>(wParam));
            return 0;
        default:
            return platform().defaultProcedure(message, wParam, lParam);
    }
}
