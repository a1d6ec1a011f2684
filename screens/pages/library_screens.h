// The library's screens as one mode of the game: the library page and the "Open..." page it
// leads to, with the pointer and the keys routed to the one showing.
#pragma once

#include <cstdint>

// The screen the library mode shows.
enum class LibraryScreen : std::int32_t { Shelf = 0, OpenFile = 1 };

// The one showing.
LibraryScreen libraryScreen();

// From the menu: the library page, read afresh, in the library mode.
void showLibrary();

// The pointer moved to a pixel of the window.
void libraryPointerMove(int pixelX, int pixelY);

// A left press at a pixel.
void libraryLeftPress(int pixelX, int pixelY);

// A turn of the wheel (120 a notch, away from the player positive).
void libraryWheel(std::int32_t delta);

// A key press; Escape goes back a screen: from "Open..." to the library, from the library to
// the menu. A repeat (the key held down) acts only on the arrows.
void libraryKeyDown(std::uint32_t virtualKey, bool repeat);
