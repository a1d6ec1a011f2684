// Drawing what the hint shows on the board: its line, its cells and its line of text.
#pragma once

#include "puzzle/board_model.h"

// The cells the latest hint set while they are outlined (green, red for a correction); while a
// proposed step still fits the board, its line (clue slots and cells) and its cells, all cut off
// under the frozen clue bands. On the model-view matrix translated to the board plane, which it
// leaves as it found it.
void drawHintOutlines(const BoardLayout& layout);

// The hint's text along the window's bottom edge (grey while the hint is worked out), drawn over
// everything on the board plane.
void drawHintText();
