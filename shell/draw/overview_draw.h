// The overview in the fit box's bottom-right corner while the view is zoomed past the board.
#pragma once

// A grey frame with a dark edge, the whole grid's cells inside it as the board shows them, and
// the part in view outlined in black over white, which reads on cells of any colour. Over
// everything else on the board plane (the current model-view matrix), with the depth test off;
// nothing while the overview is not shown.
void drawOverview();
