// One frame of the scene, drawn from the game state.
#pragma once

// Clears, moves to the board plane, draws the background, then the menu or the board by mode.
void drawScene();
