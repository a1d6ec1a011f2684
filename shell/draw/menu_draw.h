// Drawing the menu screen: its items, the page extras and the credit line.
#pragma once

// The menu screen, on the identity model-view matrix; leaves the matrix as it found it.
void drawMenu();
