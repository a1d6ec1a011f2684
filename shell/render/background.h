// The tiled background picture behind every screen, read from "backgr.tga" in the game's data.
#pragma once

#include <string>

#include "shell/render/tga_reader.h"

// The background picture; after loading only its textureId is kept (0 when it failed to load).
extern TgaImage backgroundImage;

// The picture loadBackground reads: "backgr.tga" in the working folder until set (the start-up
// sets where the game's data lies).
void setBackgroundFile(const std::string& path);

// Reads the background picture's file into the background texture; true on success.
bool loadBackground();

// Draws the background square one unit behind the current plane, the picture 5 x 5 times
// across it; where the window shows more than its 40 units across, it is widened to the window's
// sides by whole repeats of the picture. Leaves the background texture bound and the texture
// coordinate at (0, 5), or at the same texel of the picture in a widened square.
void drawBackground();
