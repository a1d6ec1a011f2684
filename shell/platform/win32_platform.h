// The platform layer on Win32, WGL and GDI: the game's window, its messages and the system.
#pragma once

#include <windows.h>

#include "shell/platform/platform.h"

// The Windows backend. Lives for the whole run; it owns the one window of the game. Its
// destruction gives the screen its own mode back on paths that skip the teardown.
class Win32Platform final : public Platform {
  public:
    // The program's instance, which owns the window class.
    explicit Win32Platform(HINSTANCE instance) : instance(instance) {}
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;
    ~Win32Platform() override;

    void messageBox(const char* text, const char* caption, BoxIcon icon) override;
    bool registerWindowClass(WindowProcedure procedure) override;
    // The primary monitor's work area: the screen less the task bar.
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
    // The popup window is sized to its monitor and back to where it was.
    void toggleFullscreen() override;
    bool isFullscreen() override;
    // Hands the system's own waiting messages (painting, activation, characters...) to their
    // handling on the way, so true means the game's next message or the quit message waits.
    bool peekMessage() override;
    void waitMessage(std::int32_t milliseconds) override;
    // Takes the game's next message for the window, handing the system's own to their handling.
    bool getMessage(WindowMessage& message) override;
    std::int32_t sendMessage(Message message, std::uintptr_t wParam, std::intptr_t lParam) override;
    void postQuitMessage(std::int32_t exitCode) override;
    std::int32_t defaultProcedure(Message message, std::uintptr_t wParam,
                                  std::intptr_t lParam) override;
    void openUrl(const char* url) override;

  private:
    HINSTANCE instance;
    bool fullscreen = false;     // the display was switched and not yet given back
    bool coversMonitor = false;  // toggled to its monitor's size
    RECT windowed{};             // where the window was before it covered its monitor
};
