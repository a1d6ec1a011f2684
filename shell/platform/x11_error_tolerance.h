// Keeps X errors that other programs cause from ending or hanging the game.
#pragma once

// Puts a handler in front of the X error handler in place (SDL's, which restores the display
// mode and then ends the program through Xlib's own): errors about windows that are gone (the
// source window of another program's drag, say) are ignored, every other error goes on to the
// handler before it. Call it once SDL's X11 video has started.
void tolerateOtherProgramsErrors();
