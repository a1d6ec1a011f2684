// Win32 backend: the window class and window, WGL contexts, the message queue, the system.
#include "shell/platform/win32_platform.h"

#include <shellapi.h>

#include <cstring>
#include <string>

namespace {

const char* const windowClassName = "OpenGL WinClass";

// The system's callback carries no pointer to the backend (the window gets no creation
// parameter), so the one window and the game's procedure for it live here. Set by
// registerWindowClass and by the first message of the window's creation; kept for the run.
WindowProcedure gameProcedure = nullptr;
HWND gameWindow = nullptr;

// The Win32 messages the game handles itself; our Message numbers are the same values.
bool isGameMessage(UINT message) {
    switch (static_cast<Message>(message)) {
        case Message::Create:
        case Message::Destroy:
        case Message::Size:
        case Message::Paint:
        case Message::Close:
        case Message::KeyDown:
        case Message::KeyUp:
        case Message::MouseMove:
        case Message::LeftButtonDown:
        case Message::LeftButtonUp:
        case Message::LeftButtonDoubleClick:
        case Message::RightButtonDown:
        case Message::RightButtonUp:
        case Message::MiddleButtonDown:
        case Message::MiddleButtonUp:
        case Message::MouseLeave:
            return true;
        default:
            return false;
    }
}

bool isForGame(const MSG& message) {
    return message.hwnd == gameWindow && isGameMessage(message.message);
}

// Hands the first dropped file's name to the game (one puzzle is open at a time) and frees the
// drop.
void dropFirstFile(HDROP drop) {
    if (DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0) > 0) {
        const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
        std::string name(length + 1, '\0');
        DragQueryFileA(drop, 0, &name[0], length + 1);
        name.resize(length);
        gameProcedure(Message::DropFile, reinterpret_cast<WPARAM>(name.c_str()), 0);
    }
    DragFinish(drop);
}

// The window procedure the class registers: the game's messages go to the game's procedure,
// everything else (activation, hit tests, painting...) to the system with its full result.
LRESULT CALLBACK nativeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Creation sends messages before CreateWindowExA has returned the handle: keep the first.
    if (gameWindow == nullptr) {
        gameWindow = window;
    }
    if (window == gameWindow && message == WM_MOUSEMOVE) {
        // The system tells of the pointer leaving only when asked, once per asking.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
    }
    // A drag keeps the pointer until its button is let go, even outside the window: a middle
    // drag goes on panning, a left or right one on stretching its rectangle.
    if (window == gameWindow &&
        (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)) {
        SetCapture(window);
    }
    if (window == gameWindow &&
        (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP) &&
        (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
        ReleaseCapture();
    }
    if (window == gameWindow && message == WM_DROPFILES) {
        dropFirstFile(reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    if (window == gameWindow && message == WM_MOUSEWHEEL) {
        // The system gives the wheel's pointer in screen pixels; the game's are the window's. The
        // message is not one the loop takes itself, so it always arrives here, dispatched.
        POINT point{static_cast<std::int16_t>(lowWord(lParam)),
                    static_cast<std::int16_t>(highWord(lParam))};
        ScreenToClient(window, &point);
        return gameProcedure(
            Message::MouseWheel, wParam,
            packWords(static_cast<std::uint32_t>(point.x), static_cast<std::uint32_t>(point.y)));
    }
    // Alt with Return comes as a system key, which the system handles; only this one goes to
    // the game (it switches the fullscreen), so Alt+F4 and the rest stay the system's. Its
    // character (a carriage return, the key's own code) is dropped, or the system would beep at it.
    if (window == gameWindow && (message == WM_SYSKEYDOWN || message == WM_SYSCHAR) &&
        wParam == VK_RETURN && (lParam & KeyAltBit) != 0) {
        return message == WM_SYSKEYDOWN ? gameProcedure(Message::KeyDown, wParam, lParam) : 0;
    }
    if (window == gameWindow && isGameMessage(message)) {
        return gameProcedure(static_cast<Message>(message), wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Takes the message at the head of the queue and runs it through its window procedure. The
// quit message is left waiting, for the loop to take.
void takeAndDispatch() {
    MSG message{};
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) == 0) {
        return;
    }
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

// The descriptor for the game's pixel format; the fields it leaves out stay zero.
PIXELFORMATDESCRIPTOR pixelFormatDescriptor(const PixelFormat& request) {
    static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the descriptor the system expects");
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags =
        PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (request.doubleBuffer ? PFD_DOUBLEBUFFER : 0);
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(request.colorBits);
    // ChoosePixelFormat gives the closest format the system has: fewer depth bits only where
    // it has no format with as many.
    descriptor.cDepthBits = static_cast<BYTE>(request.depthBits);
    descriptor.cStencilBits = static_cast<BYTE>(request.stencilBits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

// Swaps wait for the display's refresh when the driver has the swap-interval extension, so
// an idle board does not keep a core busy; without it frames run free.
void waitForRefreshOnSwap() {
    using SwapInterval = BOOL(WINAPI*)(int);
    const PROC procedure = wglGetProcAddress("wglSwapIntervalEXT");
    if (procedure != nullptr) {
        reinterpret_cast<SwapInterval>(reinterpret_cast<void*>(procedure))(1);
    }
}

}  // namespace

Win32Platform::~Win32Platform() {
    if (fullscreen) {
        restoreDisplayMode();
    }
}

void Win32Platform::messageBox(const char* text, const char* caption, BoxIcon icon) {
    MessageBoxA(nullptr, text, caption, icon == BoxIcon::Error ? MB_ICONERROR : MB_OK);
}

bool Win32Platform::registerWindowClass(WindowProcedure procedure) {
    gameProcedure = procedure;
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = nativeProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = windowClassName;
    return RegisterClassA(&windowClass) != 0;
}

ScreenArea Win32Platform::usableArea() {
    RECT work{};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) == 0) {
        return ScreenArea{0, 0, 0, 0};
    }
    return ScreenArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

bool Win32Platform::createWindow(const char* title, std::int32_t x, std::int32_t y,
                                 std::int32_t width, std::int32_t height) {
    const HWND window =
        CreateWindowExA(0, windowClassName, title, WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x,
                        y, width, height, nullptr, nullptr, instance, nullptr);
    gameWindow = window;
    if (window != nullptr) {
        DragAcceptFiles(window, TRUE);
    }
    return window != nullptr;
}

void Win32Platform::showWindow() {
    ShowWindow(gameWindow, SW_SHOW);
    UpdateWindow(gameWindow);
    SetFocus(gameWindow);
}

ClientSize Win32Platform::clientSize() {
    RECT client{};
    GetClientRect(gameWindow, &client);
    return {client.right, client.bottom};
}

DeviceContext Win32Platform::getDeviceContext() {
    return GetDC(gameWindow);
}

void Win32Platform::releaseDeviceContext(DeviceContext deviceContext) {
    if (deviceContext != nullptr) {
        ReleaseDC(gameWindow, static_cast<HDC>(deviceContext));
    }
}

std::int32_t Win32Platform::choosePixelFormat(DeviceContext deviceContext,
                                              const PixelFormat& request) {
    const PIXELFORMATDESCRIPTOR descriptor = pixelFormatDescriptor(request);
    return ChoosePixelFormat(static_cast<HDC>(deviceContext), &descriptor);
}

bool Win32Platform::setPixelFormat(DeviceContext deviceContext, std::int32_t format,
                                   const PixelFormat& request) {
    const PIXELFORMATDESCRIPTOR descriptor = pixelFormatDescriptor(request);
    return SetPixelFormat(static_cast<HDC>(deviceContext), format, &descriptor) != FALSE;
}

RenderingContext Win32Platform::createContext(DeviceContext deviceContext) {
    return wglCreateContext(static_cast<HDC>(deviceContext));
}

bool Win32Platform::makeCurrent(DeviceContext deviceContext, RenderingContext context) {
    if (wglMakeCurrent(static_cast<HDC>(deviceContext), static_cast<HGLRC>(context)) == FALSE) {
        return false;
    }
    if (context != nullptr) {
        waitForRefreshOnSwap();
    }
    return true;
}

void Win32Platform::deleteContext(RenderingContext context) {
    if (context != nullptr) {
        wglDeleteContext(static_cast<HGLRC>(context));
    }
}

void Win32Platform::swapBuffers(DeviceContext deviceContext) {
    if (deviceContext != nullptr) {
        SwapBuffers(static_cast<HDC>(deviceContext));
    }
}

void Win32Platform::changeDisplayMode(std::int32_t width, std::int32_t height) {
    // Only the size is asked for, so the colour depth and refresh rate stay as they are.
    DEVMODEA mode;
    std::memset(&mode, 0, sizeof mode);
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    fullscreen = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

void Win32Platform::restoreDisplayMode() {
    ChangeDisplaySettingsA(nullptr, 0);
    fullscreen = false;
}

void Win32Platform::toggleFullscreen() {
    if (coversMonitor) {
        SetWindowPos(gameWindow, nullptr, windowed.left, windowed.top,
                     windowed.right - windowed.left, windowed.bottom - windowed.top,
                     SWP_NOZORDER | SWP_NOOWNERZORDER);
        coversMonitor = false;
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetWindowRect(gameWindow, &windowed) == 0 ||
        GetMonitorInfoA(MonitorFromWindow(gameWindow, MONITOR_DEFAULTTONEAREST), &monitor) == 0) {
        return;
    }
    // The window is a borderless popup already: covering the monitor is a matter of its size.
    const RECT& area = monitor.rcMonitor;
    SetWindowPos(gameWindow, HWND_TOP, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOOWNERZORDER);
    coversMonitor = true;
}

bool Win32Platform::isFullscreen() {
    return coversMonitor;
}

bool Win32Platform::peekMessage() {
    MSG waiting{};
    while (PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE) != 0) {
        if (waiting.message == WM_QUIT || isForGame(waiting)) {
            return true;
        }
        // Should another message have come in first, dispatching handles it rightly as well.
        takeAndDispatch();
    }
    return false;
}

void Win32Platform::waitMessage(std::int32_t milliseconds) {
    // Input already in the queue ends the wait too, even when a peek has seen it before.
    const DWORD timeout = milliseconds == waitForever ? INFINITE : static_cast<DWORD>(milliseconds);
    MsgWaitForMultipleObjectsEx(0, nullptr, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool Win32Platform::getMessage(WindowMessage& message) {
    MSG taken{};
    while (GetMessageA(&taken, nullptr, 0, 0) > 0) {
        TranslateMessage(&taken);
        // The caller runs the game's procedure on it, just as dispatching it would.
        if (isForGame(taken)) {
            message = {static_cast<Message>(taken.message), taken.wParam, taken.lParam};
            return true;
        }
        DispatchMessageA(&taken);
    }
    // The quit message stays posted, so every later call ends the same way.
    PostQuitMessage(static_cast<int>(taken.wParam));
    return false;
}

std::int32_t Win32Platform::sendMessage(Message message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    return static_cast<std::int32_t>(
        SendMessageA(gameWindow, static_cast<UINT>(message), wParam, lParam));
}

void Win32Platform::postQuitMessage(std::int32_t exitCode) {
    PostQuitMessage(exitCode);
}

std::int32_t Win32Platform::defaultProcedure(Message message, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
    // Only the game's own messages come this way, and their results all fit in 32 bits.
    return static_cast<std::int32_t>(
        DefWindowProcA(gameWindow, static_cast<UINT>(message), wParam, lParam));
}

void Win32Platform::openUrl(const char* url) {
    ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}
