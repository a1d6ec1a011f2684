// The program's start-up and frame loop, written against the platform layer.
#pragma once

#include <cstdint>

// Runs the game to its end, starting on the named puzzle file, or on a generated puzzle when
// there is none or it cannot be opened (after a message box saying why). Exit code 1 after the
// quit message, 0 when the window class cannot be registered or the window cannot be made.
std::int32_t winMain(const char* puzzleName = nullptr);
