// Drawing the one-line notice on the board.
#pragma once

// The notice's text, while there is one, on its strip above the hint's line.
void drawLineNotice();
