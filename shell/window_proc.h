// The one entry for the window's messages: the rendering context, the key flags, pointer routing.
#pragma once

#include <cstdint>

#include "shell/platform/platform.h"

// Key-down flags (1 down, 0 up) by virtual-key code.
extern std::int32_t keys[256];

// Presses the frame loop has not yet seen (1 pending), by virtual-key code: a tap whose release
// comes in the same pass as its press still counts once.
extern std::int32_t unseenPresses[256];

// For the frame loop: true when the key is down or was pressed since the loop last asked; the
// press is then seen.
bool takeKeyPress(std::uintptr_t virtualKey);

// The window's surface taken at creation; null before it and after the teardown.
DeviceContext windowDeviceContext();

// Handles the game's messages (result 0; a dropped file is opened as a puzzle); every other message
// goes to default processing.
std::int32_t windowProc(Message message, std::uintptr_t wParam, std::intptr_t lParam);
