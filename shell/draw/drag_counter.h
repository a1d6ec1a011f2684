// Drawing the held drag's size beside the pointer.
#pragma once

// The drag counter's text (screens/board/drag_counter.h) in black on a small white box above and
// right of the pointer, in front of the board; nothing when there is no text. Leaves textAlign at
// Left.
void drawDragCounter();
