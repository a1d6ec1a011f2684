// The fixed mapping from a pixel of the 800 x 600 window to a plane of the scene.
#pragma once

#include "puzzle/game_state.h"

// The point of the plane at `depth` (negative) under the pixel; x grows right, y up.
BoardPoint screenToWorld(int pixelX, int pixelY, float depth);
