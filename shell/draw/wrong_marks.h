// Drawing the Check helper's red crosses over the marks no answer has.
#pragma once

#include "puzzle/board_model.h"

// A red cross on a white edge over every shown cell whose mark no answer has (wrongMarks), cut
// off under the frozen clue bands; a cell smaller than a square is drawn as gets the cross of
// the smallest such cell, centred on it. In the board plane as `shown` lays it out, `cellPixels`
// the cell's edge in window pixels. Nothing while Check is off.
void drawWrongMarks(const BoardLayout& shown, float cellPixels);
