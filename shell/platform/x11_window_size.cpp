// Asking the X server for the size of the game's window.
#include "shell/platform/x11_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

std::optional<ClientSize> x11WindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // A round trip: the server answers after it has done every request sent before.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
        return std::nullopt;
    }
    return ClientSize{attributes.width, attributes.height};
}
