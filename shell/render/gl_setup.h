// The OpenGL state every frame relies on, and the projection that follows the window size.
#pragma once

// One-time set-up with the client size and the GL context current: loads the background,
// enables texturing and the depth test, sets the perspective, then builds the font.
void initGL(int width, int height);

// Viewport and perspective for a new client size; a height of 0 counts as 1.
void resizeGL(int width, int height);

// How many times initGL has run: a new value means a new context, whose display lists are its
// own.
unsigned glSetupCount();
