// The one entry for the window's messages: the rendering context, the key flags, pointer routing.
#pragma once

#include <cstdint>

#include "shell/platform/platform.h"

// Key-down flags (1 down, 0 up) by virtual-key code; the frame loop reads the Escape flag.
extern std::int32_t keys[256];

// The window's surface taken at creation; null before it and after the teardown.
DeviceContext windowDeviceContext();

// Handles the game's messages (result 0; a dropped file is opened as a puzzle); every other message
// goes to default processing.
std::int32_t windowProc(Message message, std::uintptr_t wParam, std::intptr_t lParam);
