// The window's size as the X server has it, which SDL's own record may not match: on a bare X
// server SDL records a fullscreen's size that the window never took.
#pragma once

#include <optional>

#include "shell/platform/platform.h"

struct SDL_Window;

// The size of the window's X window now, with every request made before it done; nothing when
// the window is not on X11 (Wayland, say) or the server cannot tell.
std::optional<ClientSize> x11WindowSize(SDL_Window* window);
