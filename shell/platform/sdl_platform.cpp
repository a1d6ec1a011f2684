// SDL2 backend: the window, its GL context, events translated to the game's messages.
#include "shell/platform/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "shell/platform/message_wrap.h"
#include "shell/platform/termination_signals.h"
#include "shell/platform/x11_error_tolerance.h"
#include "shell/platform/x11_window_size.h"

namespace {

// Win32 virtual-key codes for the SDL keys that have one; 0 for the rest.
std::uintptr_t virtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + static_cast<std::uintptr_t>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + static_cast<std::uintptr_t>(key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return 0x70 + static_cast<std::uintptr_t>(key - SDLK_F1);
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return 0x08;
        case SDLK_TAB:
            return 0x09;
        case SDLK_RETURN:
            return 0x0D;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return 0x10;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return 0x11;
        case SDLK_LALT:
        case SDLK_RALT:
            return 0x12;
        case SDLK_ESCAPE:
            return VirtualKeyEscape;
        case SDLK_SPACE:
            return 0x20;
        case SDLK_PAGEUP:
            return 0x21;
        case SDLK_PAGEDOWN:
            return 0x22;
        case SDLK_END:
            return 0x23;
        case SDLK_HOME:
            return 0x24;
        case SDLK_LEFT:
            return 0x25;
        case SDLK_UP:
            return 0x26;
        case SDLK_RIGHT:
            return 0x27;
        case SDLK_DOWN:
            return 0x28;
        case SDLK_INSERT:
            return 0x2D;
        case SDLK_DELETE:
            return 0x2E;
        case SDLK_KP_0:
            return 0x60;
        case SDLK_KP_PLUS:
            return 0x6B;
        case SDLK_KP_MINUS:
            return 0x6D;
        case SDLK_EQUALS:
        case SDLK_PLUS:
            return 0xBB;
        case SDLK_MINUS:
            return 0xBD;
        default:
            return 0;
    }
}

// A pointer position packed as lParam, each within a signed 16-bit field: a drag holds the
// pointer (SDL captures it while a button is down), so it may lie outside the window.
std::intptr_t pointerParam(std::int32_t x, std::int32_t y) {
    const auto word = [](std::int32_t v) {
        return static_cast<std::uint32_t>(static_cast<std::uint16_t>(std::clamp(v, -32768, 32767)));
    };
    return packWords(word(x), word(y));
}

// The game's message for a mouse button event, or false for buttons it does not use.
bool buttonMessage(const SDL_MouseButtonEvent& button, Message& message) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (button.button == SDL_BUTTON_LEFT) {
        message = down ? Message::LeftButtonDown : Message::LeftButtonUp;
        return true;
    }
    if (button.button == SDL_BUTTON_RIGHT) {
        message = down ? Message::RightButtonDown : Message::RightButtonUp;
        return true;
    }
    if (button.button == SDL_BUTTON_MIDDLE) {
        message = down ? Message::MiddleButtonDown : Message::MiddleButtonUp;
        return true;
    }
    return false;
}

// Wakes the frame loop's wait from the signals' thread: SDL's queue takes events from any thread.
void wakeForTermination() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

// Shows SDL's box until it is closed, or until a termination signal ends it; false when it did
// not show or was ended.
bool showBoxUntilTermination(Uint32 flags, const char* caption, const std::string& lines) {
    const TerminationEndsBox endedByTermination;
    return SDL_ShowSimpleMessageBox(flags, caption, lines.c_str(), nullptr) == 0;
}

// SDL's reason for the failed start or window, on stderr: the box the game shows next says only
// that the window could not be made, and a missing GL library or driver shows only here.
void reportWindowCreationCause() {
    std::fprintf(stderr, "grilo: Window Creation Error: %s\n", SDL_GetError());
}

}  // namespace

SdlPlatform::~SdlPlatform() {
    // No signal pushes an event into the queue SDL_Quit takes down.
    setTerminationWake(nullptr);
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (videoStarted) {
        SDL_Quit();
    }
}

void SdlPlatform::messageBox(const char* text, const char* caption, BoxIcon icon) {
    const Uint32 flags = icon == BoxIcon::Error ? SDL_MESSAGEBOX_ERROR : 0;
    // SDL's X11 box does not wrap: a long line would run off both edges of the screen.
    const std::string lines = wrapMessage(text, messageBoxColumns);
    // With no display a box cannot show, and once the end is asked none does: the game is on its
    // way out. The words still reach the user, on one line.
    if (terminationAsked() || !showBoxUntilTermination(flags, caption, lines)) {
        std::fprintf(stderr, "grilo: %s\n", text);
    }
}

bool SdlPlatform::registerWindowClass(WindowProcedure windowProcedure) {
    // The pointer is never captured, so positions stay inside the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SIGTERM and SIGINT are the game's own thread's (termination_signals.h), and a box's process
    // keeps their default action.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only a real windowing system: SDL would otherwise fall back to its offscreen driver and
    // draw unseen forever. A driver named in SDL_VIDEODRIVER overrides this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    procedure = windowProcedure;
    return true;
}

bool SdlPlatform::startVideo() {
    if (videoStarted) {
        return true;
    }
    videoStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (!videoStarted) {
        reportWindowCreationCause();
        return false;
    }
    setTerminationWake(wakeForTermination);
    // After SDL's start, whose own X error handler ours goes in front of.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        tolerateOtherProgramsErrors();
    }
    return true;
}

ScreenArea SdlPlatform::usableArea() {
    SDL_Rect area{0, 0, 0, 0};
    if (!startVideo() || SDL_GetDisplayUsableBounds(0, &area) != 0) {
        return ScreenArea{0, 0, 0, 0};
    }
    return ScreenArea{area.x, area.y, area.w, area.h};
}

bool SdlPlatform::createWindow(const char* title, std::int32_t x, std::int32_t y,
                               std::int32_t width, std::int32_t height) {
    // Video starts by here at the latest, so a missing display takes the window-creation
    // failure path.
    if (!startVideo()) {
        return false;
    }
    // SDL fixes a window's pixel format when the window is made, so the request goes first.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, windowPixelFormat.doubleBuffer ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, windowPixelFormat.colorBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, windowPixelFormat.stencilBits);
    // SDL finds no window for a depth the system cannot give; then the fallback depth is tried.
    for (const std::int32_t depthBits : {windowPixelFormat.depthBits, fallbackDepthBits}) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        window = SDL_CreateWindow(title, x, y, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window != nullptr) {
            break;
        }
    }
    if (window == nullptr) {
        reportWindowCreationCause();
        return false;
    }
    procedure(Message::Create, 0, 0);
    return true;
}

void SdlPlatform::showWindow() {
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
    SDL_SetWindowInputFocus(window);
    const ClientSize size = clientSize();
    procedure(
        Message::Size, 0,
        packWords(static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height)));
}

ClientSize SdlPlatform::clientSize() {
    // On X11 the server's answer: SDL's record can hold a size the window never took.
    if (const std::optional<ClientSize> real = x11WindowSize(window)) {
        return *real;
    }
    ClientSize size{0, 0};
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

DeviceContext SdlPlatform::getDeviceContext() {
    return window;
}

void SdlPlatform::releaseDeviceContext(DeviceContext) {
    // An SDL window is its own drawing surface: there is nothing separate to give back.
}

std::int32_t SdlPlatform::choosePixelFormat(DeviceContext deviceContext, const PixelFormat&) {
    // The request went to SDL before the window was made; a GL window carries that format.
    SDL_Window* surface = static_cast<SDL_Window*>(deviceContext);
    return surface != nullptr && (SDL_GetWindowFlags(surface) & SDL_WINDOW_OPENGL) != 0 ? 1 : 0;
}

bool SdlPlatform::setPixelFormat(DeviceContext deviceContext, std::int32_t format,
                                 const PixelFormat&) {
    return deviceContext != nullptr && format == 1;
}

RenderingContext SdlPlatform::createContext(DeviceContext deviceContext) {
    return SDL_GL_CreateContext(static_cast<SDL_Window*>(deviceContext));
}

bool SdlPlatform::makeCurrent(DeviceContext deviceContext, RenderingContext context) {
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(deviceContext), context) != 0) {
        return false;
    }
    if (context != nullptr) {
        // Swaps wait for the display's refresh where the driver offers it, so an idle board
        // does not keep a core busy; where it does not, frames run free.
        SDL_GL_SetSwapInterval(1);
    }
    return true;
}

void SdlPlatform::deleteContext(RenderingContext context) {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
}

void SdlPlatform::swapBuffers(DeviceContext deviceContext) {
    if (deviceContext != nullptr) {
        SDL_GL_SwapWindow(static_cast<SDL_Window*>(deviceContext));
    }
}

void SdlPlatform::changeDisplayMode(std::int32_t, std::int32_t) {
    // The screen keeps its mode and the game opens as a window of the size asked for. With a
    // changed mode, SDL's X error handler sets the mode back from inside Xlib's error handling,
    // which deadlocks on the display's lock: any program's failed drag could hang the game.
}

void SdlPlatform::restoreDisplayMode() {
    leaveFullscreen();
}

bool SdlPlatform::coversDisplay(const SDL_Rect& bounds) {
    // A window manager takes its time; without one nothing changes, and SDL has already waited
    // a tenth of a second for it.
    constexpr Uint32 patienceMilliseconds = 250;
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        const ClientSize size = clientSize();
        if (size.width == bounds.w && size.height == bounds.h) {
            return true;
        }
        if (SDL_GetTicks() - start >= patienceMilliseconds) {
            return false;
        }
        SDL_Delay(10);
    }
}

void SdlPlatform::enterFullscreen() {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds{0, 0, 0, 0};
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        return;
    }
    const ClientSize size = clientSize();
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    windowed.w = size.width;
    windowed.h = size.height;
    // The desktop's own size: no mode change, for the reason above. The window manager makes
    // the window cover the display; with none the window keeps its size, and so it is sized
    // and placed over the display here, once SDL's fullscreen is let go again.
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        if (coversDisplay(bounds)) {
            cover = Cover::BySystem;
            return;
        }
        SDL_SetWindowFullscreen(window, 0);
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    cover = Cover::ByHand;
}

void SdlPlatform::leaveFullscreen() {
    if (cover == Cover::BySystem) {
        SDL_SetWindowFullscreen(window, 0);
    } else if (cover == Cover::ByHand) {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
    }
    cover = Cover::None;
}

void SdlPlatform::toggleFullscreen() {
    if (cover == Cover::None) {
        enterFullscreen();
    } else {
        leaveFullscreen();
    }
    // The game draws for the size the window has now, whatever SDL's events said on the way.
    const ClientSize size = clientSize();
    queue.push_back({Message::Size, 0,
                     packWords(static_cast<std::uint32_t>(size.width),
                               static_cast<std::uint32_t>(size.height))});
}

bool SdlPlatform::isFullscreen() {
    return cover != Cover::None;
}

void SdlPlatform::collectEvents() {
    // A termination signal closes the window as the window manager's close does, once.
    if (!terminationTaken && terminationAsked()) {
        terminationTaken = true;
        queue.push_back({Message::Close, 0, 0});
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                queue.push_back({Message::Close, 0, 0});
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    queue.push_back({Message::Close, 0, 0});
                } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                    queue.push_back({Message::MouseLeave, 0, 0});
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    queue.push_back({Message::Paint, 0, 0});
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The window's real size: SDL's event may carry one it never took.
                    const ClientSize size = clientSize();
                    queue.push_back({Message::Size, 0,
                                     packWords(static_cast<std::uint32_t>(size.width),
                                               static_cast<std::uint32_t>(size.height))});
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const std::uintptr_t code = virtualKey(event.key.keysym.sym);
                if (code != 0) {
                    const std::intptr_t repeat = event.key.repeat != 0 ? KeyRepeatBit : 0;
                    const std::intptr_t alt =
                        (event.key.keysym.mod & KMOD_ALT) != 0 ? KeyAltBit : 0;
                    queue.push_back({event.type == SDL_KEYDOWN ? Message::KeyDown : Message::KeyUp,
                                     code, repeat | alt});
                }
                break;
            }
            case SDL_MOUSEMOTION:
                queue.push_back(
                    {Message::MouseMove, 0, pointerParam(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                Message message{};
                if (buttonMessage(event.button, message)) {
                    queue.push_back({message, 0, pointerParam(event.button.x, event.button.y)});
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                // SDL gives whole notches and no position; the pointer is where it last moved.
                std::int32_t x = 0;
                std::int32_t y = 0;
                SDL_GetMouseState(&x, &y);
                const std::int32_t notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                 ? -event.wheel.y
                                                 : event.wheel.y;
                const std::int32_t turn = std::clamp(notches * WheelNotch, -32768, 32767);
                if (turn != 0) {
                    const auto packedTurn =
                        static_cast<std::uintptr_t>(packWords(0, static_cast<std::uint32_t>(turn)));
                    queue.push_back({Message::MouseWheel, packedTurn, pointerParam(x, y)});
                }
                break;
            }
            case SDL_DROPFILE:
                dropNames.emplace_back(event.drop.file);
                SDL_free(event.drop.file);
                queue.push_back({Message::DropFile, 0, 0});
                break;
            default:
                break;
        }
    }
}

bool SdlPlatform::peekMessage() {
    collectEvents();
    return quitPosted || !queue.empty();
}

void SdlPlatform::waitMessage(std::int32_t milliseconds) {
    if (!quitPosted && queue.empty()) {
        // With no event given, SDL only waits: the events stay queued for collectEvents.
        SDL_WaitEventTimeout(nullptr, milliseconds == waitForever ? -1 : milliseconds);
    }
}

bool SdlPlatform::getMessage(WindowMessage& message) {
    while (!quitPosted && queue.empty()) {
        SDL_WaitEvent(nullptr);
        collectEvents();
    }
    if (quitPosted) {
        return false;
    }
    message = queue.front();
    queue.pop_front();
    if (message.message == Message::DropFile) {
        // The name lives here until the next drop is taken, long after its message is handled.
        droppedName = dropNames.front();
        dropNames.pop_front();
        message.wParam = reinterpret_cast<std::uintptr_t>(droppedName.c_str());
    }
    return true;
}

std::int32_t SdlPlatform::sendMessage(Message message, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
    return procedure(message, wParam, lParam);
}

void SdlPlatform::postQuitMessage(std::int32_t) {
    quitPosted = true;
}

std::int32_t SdlPlatform::defaultProcedure(Message, std::uintptr_t, std::intptr_t) {
    // SDL does its own window housekeeping; nothing is left for the game to pass on.
    return 0;
}

void SdlPlatform::openUrl(const char* url) {
    SDL_OpenURL(url);
}
