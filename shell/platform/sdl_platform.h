// The platform layer on SDL2: one OpenGL window, its events as the game's messages, the system.
#pragma once

#include <SDL_rect.h>

#include <deque>
#include <string>

#include "shell/platform/platform.h"

struct SDL_Window;

// The Linux backend. Lives for the whole run; its destruction closes SDL. Video starts in
// createWindow, on X11 or Wayland only (or the driver SDL_VIDEODRIVER names). The window can be
// resized and maximised; the screen's mode never changes (changeDisplayMode does nothing), and
// the fullscreen is the desktop's size: the window manager's fullscreen, or, where there is no
// window manager to make it (a bare X server), the borderless window sized and placed over the
// display by the game. A message box that cannot show is printed on stderr after "grilo: ".
// Where main watches the termination signals (termination_signals.h), one queues a Close and
// ends a box on show, and no box shows after it.
class SdlPlatform final : public Platform {
  public:
    SdlPlatform() = default;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    void messageBox(const char* text, const char* caption, BoxIcon icon) override;
    bool registerWindowClass(WindowProcedure procedure) override;
    // Starts SDL's video to ask it.
    ScreenArea usableArea() override;
    bool createWindow(const char* title, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) override;
    void showWindow() override;
    ClientSize clientSize() override;
    DeviceContext getDeviceContext() override;
    void releaseDeviceContext(DeviceContext deviceContext) override;
    std::int32_t choosePixelFormat(DeviceContext deviceContext,
                                   const PixelFormat& request) override;
    bool setPixelFormat(DeviceContext deviceContext, std::int32_t format,
                        const PixelFormat& request) override;
    RenderingContext createContext(DeviceContext deviceContext) override;
    bool makeCurrent(DeviceContext deviceContext, RenderingContext context) override;
    void deleteContext(RenderingContext context) override;
    void swapBuffers(DeviceContext deviceContext) override;
    void changeDisplayMode(std::int32_t width, std::int32_t height) override;
    void restoreDisplayMode() override;
    void toggleFullscreen() override;
    bool isFullscreen() override;
    bool peekMessage() override;
    void waitMessage(std::int32_t milliseconds) override;
    bool getMessage(WindowMessage& message) override;
    std::int32_t sendMessage(Message message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void postQuitMessage(std::int32_t exitCode) override;
    std::int32_t defaultProcedure(Message message, std::uintptr_t wParam,
                                  std::intptr_t lParam) override;
    void openUrl(const char* url) override;

  private:
    // How the window covers its display, if it does.
    enum class Cover { None, BySystem, ByHand };

    // Starts SDL's video once; false when it cannot start (no display).
    bool startVideo();
    // True once the window has the display's size, waiting a short while for a window manager.
    bool coversDisplay(const SDL_Rect& bounds);
    void enterFullscreen();
    void leaveFullscreen();
    // Moves every waiting SDL event into the queue as the game's messages.
    void collectEvents();

    WindowProcedure procedure = nullptr;  // set by registerWindowClass
    SDL_Window* window = nullptr;         // from createWindow to destruction
    bool videoStarted = false;            // SDL's video subsystem is up
    Cover cover = Cover::None;            // how the window covers the desktop
    SDL_Rect windowed{0, 0, 0, 0};        // its place and size before it did
    bool quitPosted = false;              // the loop ends at the next message it takes
    bool terminationTaken = false;        // a termination signal's Close has been queued
    std::deque<WindowMessage> queue;      // translated events, oldest first
    std::deque<std::string> dropNames;    // the names of the queued DropFile messages
    std::string droppedName;              // the name the last DropFile taken points to
};
