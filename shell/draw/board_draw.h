// Drawing the board screen: grid, clues, cells, the paint-colour swatch and the "Menu" label.
#pragma once

// The whole board screen (the cursor while cursorShown, "Solved!" while solved), on the model-view
// matrix translated to the board plane; leaves that matrix as it found it and textAlign at Left.
void drawBoard();

// The blue lines of both clue areas and the grid's lines, every fifth inner one magenta.
void drawGridLines();

// The blue lines of both clue areas.
void drawClueAreaLines();

// Every clue slot: its number ("%2d"; on a scaled board "%d", sized to be read, or none when
// too small) in front of its coloured square, or a blank slot.
void drawClues();

// Every cell in the colour of its state, or in currentColor while it is selected.
void drawCells();

// A square of currentColor in the corner above the row clues.
void drawColorSwatch();

// "Menu" at a fixed place on the text plane, grey while the pointer is over it.
void drawMenuLabel();

// An outline around the keyboard cursor's cell, when the cursor lies on the grid.
void drawCursor();

// "Solved!" at the top right of the text plane, in red, clear of the board and its clues.
void drawSolvedLabel();

// A square of edge cellSize in the current colour, its top-left corner at the origin.
void drawUnitSquare();
