// An X error handler that lets the requests about other programs' windows fail quietly.
#include "shell/platform/x11_error_tolerance.h"

#include <X11/Xlib.h>

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

// The handler that was in place before ours; it gets every error ours does not take.
ErrorHandler previousHandler = nullptr;

// Runs inside Xlib with the display locked, so it makes no X calls of its own. A window of
// another program can go at any moment, and requests about it then fail with BadWindow, which
// says nothing about the game's own state. Other errors are not taken: SDL reads on after some
// of them (a BadAtom leaves it a null name), so ending there is the safer course.
int ignoreOtherProgramsErrors(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void tolerateOtherProgramsErrors() {
    const ErrorHandler previous = XSetErrorHandler(ignoreOtherProgramsErrors);
    // Called twice, the first call's handler stays the one errors go on to.
    if (previous != ignoreOtherProgramsErrors) {
        previousHandler = previous;
    }
}
