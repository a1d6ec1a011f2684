// What the shell asks of the operating system. One backend per system; tests use a recording
// double.
#pragma once

#include <cstdint>

enum class BoxIcon : std::int32_t { None, Error };

// The window messages the game handles, numbered as on Win32 so every backend packs them alike.
enum class Message : std::uint32_t {
    Create = 0x0001,                 // WM_CREATE: delivered inside window creation
    Destroy = 0x0002,                // WM_DESTROY
    Size = 0x0005,                   // WM_SIZE: lParam packs width and height
    Paint = 0x000F,                  // WM_PAINT: part of the window must be drawn again
    Close = 0x0010,                  // WM_CLOSE
    KeyDown = 0x0100,                // WM_KEYDOWN: wParam is the virtual-key code
    KeyUp = 0x0101,                  // WM_KEYUP
    MouseMove = 0x0200,              // WM_MOUSEMOVE: lParam packs the pixel position
    LeftButtonDown = 0x0201,         // WM_LBUTTONDOWN
    LeftButtonUp = 0x0202,           // WM_LBUTTONUP
    LeftButtonDoubleClick = 0x0203,  // WM_LBUTTONDBLCLK: left to default processing
    RightButtonDown = 0x0204,        // WM_RBUTTONDOWN
    RightButtonUp = 0x0205,          // WM_RBUTTONUP
    MiddleButtonDown = 0x0207,       // WM_MBUTTONDOWN
    MiddleButtonUp = 0x0208,         // WM_MBUTTONUP
    MouseWheel = 0x020A,  // WM_MOUSEWHEEL: wParam's high word the signed turn (120 a notch, away
                          // from the user positive); lParam the pointer's client position
    DropFile = 0x0233,    // WM_DROPFILES: wParam points to the file's name, valid while handled
    MouseLeave = 0x02A3,  // WM_MOUSELEAVE: the pointer left the window
};

// The virtual-key code of the Escape key.
constexpr std::uintptr_t VirtualKeyEscape = 27;

// Set in a KeyDown's lParam when the key was already down: the keyboard's auto-repeat (bit 30,
// the key's previous state, as on Win32).
constexpr std::intptr_t KeyRepeatBit = std::intptr_t{1} << 30;

// Set in a KeyDown's lParam when an Alt key is held (bit 29, the context code, as on Win32).
constexpr std::intptr_t KeyAltBit = std::intptr_t{1} << 29;

// One notch of the mouse wheel, as MouseWheel counts it.
constexpr std::int32_t WheelNotch = 120;

// The timeout of a wait that ends only with a message.
constexpr std::int32_t waitForever = -1;

// The signed wheel turn of a MouseWheel's wParam.
constexpr std::int32_t wheelDelta(std::uintptr_t wParam) {
    return static_cast<std::int16_t>((wParam >> 16) & 0xFFFFu);
}

// One message as the queue hands it out.
struct WindowMessage {
    Message message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// Packs two 16-bit values the Win32 way: low in bits 0-15, high in bits 16-31.
constexpr std::intptr_t packWords(std::uint32_t low, std::uint32_t high) {
    return static_cast<std::intptr_t>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}

// Bits 0-15 and bits 16-31 of a packed lParam, read as unsigned numbers.
constexpr std::uint32_t lowWord(std::intptr_t lParam) {
    return static_cast<std::uint32_t>(lParam) & 0xFFFFu;
}
constexpr std::uint32_t highWord(std::intptr_t lParam) {
    return (static_cast<std::uint32_t>(lParam) >> 16) & 0xFFFFu;
}

// The pointer's pixel of a pointer message's lParam, each word signed as the system packs it: a
// pointer held by a drag may stand left of or above the window, at negative pixels.
constexpr std::int32_t pointerX(std::intptr_t lParam) {
    return static_cast<std::int16_t>(lowWord(lParam));
}
constexpr std::int32_t pointerY(std::intptr_t lParam) {
    return static_cast<std::int16_t>(highWord(lParam));
}

// The function that receives every message of the game's window.
using WindowProcedure = std::int32_t (*)(Message message, std::uintptr_t wParam,
                                         std::intptr_t lParam);

// The window's drawing surface and an OpenGL rendering context; null means none.
using DeviceContext = void*;
using RenderingContext = void*;

// The window's pixel format: what a backend asks of the system before drawing can start.
struct PixelFormat {
    bool doubleBuffer;
    std::int32_t colorBits;
    std::int32_t depthBits;
    std::int32_t stencilBits;
};

// The one format the game asks for: double-buffered RGBA, 16 colour bits, 24 depth bits. With
// only 16 depth bits, one step at the board's depth (-30) is larger than the 0.01 by which the
// clue slots stand in front of the clue-area lines, and the lines would show through.
constexpr PixelFormat windowPixelFormat{true, 16, 24, 0};

// The depth a backend falls back to where the system has no format with 24 bits.
constexpr std::int32_t fallbackDepthBits = 16;

struct ClientSize {
    std::int32_t width;
    std::int32_t height;
};

// A rectangle of the screen, in pixels from the top-left corner of the whole desktop.
struct ScreenArea {
    std::int32_t x;
    std::int32_t y;
    std::int32_t width;
    std::int32_t height;
};

// The game has one window, so the window operations need no window argument.
class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box with no owner window and an OK button.
    virtual void messageBox(const char* text, const char* caption, BoxIcon icon) = 0;

    // Prepares windowing and remembers the procedure for the window; false on failure.
    virtual bool registerWindowClass(WindowProcedure procedure) = 0;
    // The part of the main screen that windows may use (the screen less the system's panels and
    // task bar), asked before the window is made; width 0 when it cannot be told.
    virtual ScreenArea usableArea() = 0;
    // Makes the hidden borderless window; Create reaches the procedure before this returns.
    virtual bool createWindow(const char* title, std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height) = 0;
    // Shows the window with the keyboard focus; its Size message arrives before this returns.
    virtual void showWindow() = 0;
    // The size of the window's drawing area.
    virtual ClientSize clientSize() = 0;

    // The window's drawing surface, null on failure; released once with releaseDeviceContext.
    virtual DeviceContext getDeviceContext() = 0;
    virtual void releaseDeviceContext(DeviceContext deviceContext) = 0;
    // A format number for the request, 0 when the system has none that fits.
    virtual std::int32_t choosePixelFormat(DeviceContext deviceContext,
                                           const PixelFormat& request) = 0;
    // Puts the chosen format on the surface; false on failure.
    virtual bool setPixelFormat(DeviceContext deviceContext, std::int32_t format,
                                const PixelFormat& request) = 0;
    // A new rendering context for the surface, null on failure.
    virtual RenderingContext createContext(DeviceContext deviceContext) = 0;
    // Makes the context current on this thread (null releases it); false on failure.
    virtual bool makeCurrent(DeviceContext deviceContext, RenderingContext context) = 0;
    // Deletes a context that is no longer current; null is ignored.
    virtual void deleteContext(RenderingContext context) = 0;
    // Presents the frame just drawn.
    virtual void swapBuffers(DeviceContext deviceContext) = 0;

    // Switches the screen to the size for the program's life; success is not reported.
    virtual void changeDisplayMode(std::int32_t width, std::int32_t height) = 0;
    // Goes back to the screen's stored settings.
    virtual void restoreDisplayMode() = 0;
    // Switches between the window and a borderless window covering its whole screen, with no
    // change of the screen's mode, and back to the window's size and place; a Size message with
    // the window's real size follows when the size changes.
    virtual void toggleFullscreen() = 0;
    // True while the window covers its screen after toggleFullscreen.
    virtual bool isFullscreen() = 0;

    // True when a message (or the quit message) is waiting; takes nothing.
    virtual bool peekMessage() = 0;
    // Returns once a message may be waiting, or after the milliseconds (never with waitForever);
    // at once when one waits already. It may return early: the caller peeks again.
    virtual void waitMessage(std::int32_t milliseconds) = 0;
    // Takes the next message; false, with nothing taken, once the quit message was posted.
    virtual bool getMessage(WindowMessage& message) = 0;
    // Runs the procedure on the message now and gives its result.
    virtual std::int32_t sendMessage(Message message, std::uintptr_t wParam,
                                     std::intptr_t lParam) = 0;
    // Queues the quit message; the code it carries is not used by the game.
    virtual void postQuitMessage(std::int32_t exitCode) = 0;
    // The system's handling of a message the procedure leaves alone.
    virtual std::int32_t defaultProcedure(Message message, std::uintptr_t wParam,
                                          std::intptr_t lParam) = 0;

    // Opens a web address in the user's browser; failure is not reported.
    virtual void openUrl(const char* url) = 0;
};

// The backend in use; set once at start-up (or by a test) before anything asks for it.
Platform& platform();
void usePlatform(Platform& backend);
