// The clue areas kept compiled, redone only when what they show changes: a frame of a board
// with many clues would otherwise spend most of its time on their numbers.
#pragma once

// On a scaled board, makes the picture of the clue areas with `drawAreas` when what they show
// changed since it was made: the clues' lengths or colours, the colour mode, the board's size,
// the layout, the viewport or the GL context. Making it clears the frame, draws the background and
// the areas, copies their pixels into two textures, clears again and draws the background: call it
// first in a frame, straight after the background, with the model-view matrix at the board plane.
// Does nothing on a full-size board.
void prepareClueCache(void (*drawAreas)());

// Draws the clue areas: a full-size board replays a display list of `drawAreas` (compiled again
// when what they show changed), exact to the pixel; a scaled board shows the prepared picture.
void drawThroughClueCache(void (*drawAreas)());
