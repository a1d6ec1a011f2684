// The clue areas kept as a picture, redone only when what they show changes: a frame of a board
// with many clues would otherwise spend most of its time on their numbers.
#pragma once

// The two clue areas: the rows' band left of the grid, the columns' band above it.
enum class ClueBand { Rows, Columns };

// Makes the picture of each band whose look changed since it was made, with `drawBand`: its
// lines' clue lengths or colours, which clues are done, the colour mode, the board's size, the
// layout's measures that place or cut it, its pixels, the viewport or the GL context. Making a
// band's picture draws the band over what the frame holds at its pixels, copies them into a
// texture, then clears them and draws the background there, touching no other pixel (bands whose
// pixels meet are drawn together, and then the whole frame is cleared to the background). So call
// it first in a frame, straight after the background, with the model-view matrix at the board
// plane. `drawBand` may cut its drawing off with the scissor test only within the scissor box it
// finds.
void prepareClueCache(void (*drawBand)(ClueBand band));

// Shows the prepared pictures over the clue areas' own pixels, exactly as drawing them would
// have left those pixels; the depth buffer is left as it was.
void showClueCache();
