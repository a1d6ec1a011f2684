// The clue areas kept as a picture, redone only when what they show changes: a frame of a board
// with many clues would otherwise spend most of its time on their numbers.
#pragma once

// Makes the picture of the clue areas with `drawAreas` when what they show changed since it was
// made: the clues' lengths or colours, which are done, the colour mode, the board's size, the
// layout, the viewport or the GL context. Making it clears the frame, draws the background and the
// areas, copies their pixels into two textures, clears again and draws the background: call it
// first in a frame, straight after the background, with the model-view matrix at the board plane.
void prepareClueCache(void (*drawAreas)());

// Shows the prepared picture over the clue areas' own pixels, exactly as drawing them would
// have left those pixels; the depth buffer is left as it was.
void showClueCache();
