// Drawing the library's screens: the library page and the "Open..." page.
#pragma once

// The screen the library mode shows, on the identity model-view matrix; leaves the matrix as it
// found it.
void drawLibraryScreens();
