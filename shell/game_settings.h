// The player's settings as the shell keeps them: read into the game at start-up, written
// whenever they change and at exit.
#pragma once

#include "library/settings.h"

// Reads the settings file into the game state's colour mode and helpers, and gives the whole
// settings, whose window size and fullscreen the shell applies as it opens the window.
Settings startWithSettings();

// Takes in the settings as the game has them now: the colour mode, the helpers, the fullscreen
// as given, and the window's size unless fullscreen. Writes them when they differ from those
// last written (or tried); a failure shows a one-line notice.
void keepSettingsUp(bool fullscreen);

// Writes the settings as last taken in, whether they changed or not: at exit, when the
// fullscreen has already been given back.
void writeSettingsAtExit();
