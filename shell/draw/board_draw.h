// Drawing the board screen: grid, clues, cells, the paint-colour swatch and the "Menu" label.
#pragma once

// The whole board screen (the keyboard cursor while cursorShown, "Solved!" while solved), on the
// model-view matrix translated to the board plane; leaves that matrix as it found it and
// textAlign at Left.
void drawBoard();
