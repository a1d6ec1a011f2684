// The puzzle's time, drawn small beside "Solved!".
#pragma once

// While the helpers are on, the puzzle's time ("m:ss") in small black letters ending a little
// left of `solvedLeft` on the text plane, on the baseline of "Solved!" drawn at height `solvedY`
// (both in text-plane units, as drawText places them). Leaves textAlign at Left.
void drawSolvedTime(float solvedLeft, float solvedY);
