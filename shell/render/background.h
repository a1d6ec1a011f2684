// The tiled background picture behind every screen, read from "backgr.tga".
#pragma once

#include "shell/render/tga_reader.h"

// The background picture; after loading only its textureId is kept (0 when it failed to load).
extern TgaImage backgroundImage;

// Reads "backgr.tga" from the working directory into the background texture; true on success.
bool loadBackground();

// Draws the background square one unit behind the current plane, the picture 5 x 5 times
// across it; where the window shows more than its 40 units across, it is widened to the window's
// sides by whole repeats of the picture. Leaves the background texture bound and the texture
// coordinate at (0, 5), or at the same texel of the picture in a widened square.
void drawBackground();
