// Seeded random input for the game's window, as xdotool words: the pointer's every button and
// the wheel, keys alone and in chords, and the window's size.
#pragma once

#include <random>
#include <string>

// A size of the game's window, in pixels.
struct WindowSize {
    int width;
    int height;
};

// The size the game opens at, which fills the virtual screen.
constexpr WindowSize fullSize{800, 600};

// Where random input stands: its random numbers, the window it resizes (an X window id) and the
// size it last gave it, and how many hints it may still ask for (each runs the complete solver).
struct RandomInput {
    std::mt19937 random;
    std::string window;
    WindowSize size = fullSize;
    int hintsLeft = 4;
};

// True when a pointer event at (x, y) might land on the menu's "Exit" item, which would end the
// game: the item's box at 800 x 600 with a margin, both where it is there and where any mapping
// that follows the window's size could put it (scaled about the window's centre or its top-left
// corner, by the width's ratio or the height's).
bool nearExitItem(int x, int y, WindowSize size);

// One random event as xdotool words: a move, a click or drag of any button, wheel turns, a key
// (Escape never), a chord, a rectangle stretched with Shift and arrows then applied, or a new
// size of the window, after which the pointer's events keep inside it (drags may end outside).
std::string randomEvent(RandomInput& input);

// The xdotool words that give the window back its full size, or nothing when it has it.
std::string restoreFullSize(RandomInput& input);
