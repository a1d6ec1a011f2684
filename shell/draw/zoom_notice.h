// The fit view's word that its clue numbers are too small to read.
#pragma once

#include "puzzle/board_model.h"

// The words, on a pale strip of their own.
constexpr char zoomNoticeText[] = "Zoom in to read the clues";

// While the fit view shows the clue slots too small for their numbers (fitViewHidesClueNumbers),
// the notice centred over the column clues' band of the layout `shown`, on the text plane, at the
// size of the hint's line; nothing otherwise.
void drawZoomNotice(const BoardLayout& shown);
