// A drag-and-drop source of our own for the drop tests: a bogus one, or a real drop of a file.
// Usage: xdnd_source gone        - a drag whose source window is already gone
//        xdnd_source drop PATH   - drops the file PATH on the game's window
// Finds the game's window by its XdndAware property on the display in DISPLAY. Exit status 0 when
// the messages went out (and, for a drop, the game said it finished), 1 otherwise.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr long xdndVersion = 5;

struct Atoms {
    Atom aware, enter, position, status, drop, finished, selection, actionCopy, uriList, typeList;
};

Atoms internAtoms(Display* display) {
    const auto atom = [display](const char* name) { return XInternAtom(display, name, False); };
    return {atom("XdndAware"),     atom("XdndEnter"),      atom("XdndPosition"),
            atom("XdndStatus"),    atom("XdndDrop"),       atom("XdndFinished"),
            atom("XdndSelection"), atom("XdndActionCopy"), atom("text/uri-list"),
            atom("XdndTypeList")};
}

bool isDropTarget(Display* display, Window window, Atom aware) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, window, aware, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data) == Success &&
                       type != None;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

// The first window below `parent`, depth first, that takes drops; None when there is none.
Window findDropTarget(Display* display, Window parent, Atom aware) {
    Window root = None;
    Window ignored = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &ignored, &children, &count) == 0) {
        return None;
    }
    Window target = None;
    for (unsigned int i = 0; i < count && target == None; ++i) {
        target = isDropTarget(display, children[i], aware)
                     ? children[i]
                     : findDropTarget(display, children[i], aware);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return target;
}

void sendClientMessage(Display* display, Window target, Atom type, const long (&data)[5]) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    for (int i = 0; i < 5; ++i) {
        event.xclient.data.l[i] = data[i];
    }
    XSendEvent(display, target, False, NoEventMask, &event);
}

// The middle of the target, in root coordinates packed as XdndPosition wants them.
long middleOf(Display* display, Window target) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, target, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(display, target, attributes.root, attributes.width / 2,
                          attributes.height / 2, &x, &y, &child);
    return (static_cast<long>(x) << 16) | y;
}

// Enter and position from a window that no longer exists: once with the types in the message,
// once with a type list to be read from the source.
int sendFromGoneSource(Display* display, Window target, const Atoms& atoms) {
    const Window gone =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    const long source = static_cast<long>(gone);
    const long where = middleOf(display, target);
    const long typeVariants[][2] = {{0, static_cast<long>(atoms.uriList)},
                                    {1, static_cast<long>(atoms.uriList)}};
    for (const auto& variant : typeVariants) {
        sendClientMessage(display, target, atoms.enter,
                          {source, (xdndVersion << 24) | variant[0], variant[1], 0, 0});
        sendClientMessage(display, target, atoms.position,
                          {source, 0, where, CurrentTime, static_cast<long>(atoms.actionCopy)});
    }
    XSync(display, False);
    return 0;
}

// Waits for the next event up to the deadline; false once it has passed.
bool nextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent& event) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            return false;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

// Hands the file's address to the window that asked for the selection.
void answerSelectionRequest(Display* display, const XSelectionRequestEvent& request,
                            const std::string& uriList) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = request.property;
    XChangeProperty(display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(uriList.data()),
                    static_cast<int>(uriList.size()));
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// A whole drag of one file, as a file manager makes it: enter, position until the target
// accepts, drop, the selection's data, and the target's word that it has finished.
int dropFile(Display* display, Window target, const Atoms& atoms, const char* path) {
    const Window source =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, atoms.selection, source, CurrentTime);
    const long from = static_cast<long>(source);
    sendClientMessage(display, target, atoms.enter,
                      {from, xdndVersion << 24, static_cast<long>(atoms.uriList), 0, 0});
    sendClientMessage(
        display, target, atoms.position,
        {from, 0, middleOf(display, target), CurrentTime, static_cast<long>(atoms.actionCopy)});
    XFlush(display);
    const std::string uriList = std::string("file://") + path + "\r\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    XEvent event{};
    while (nextEvent(display, deadline, event)) {
        if (event.type == SelectionRequest) {
            answerSelectionRequest(display, event.xselectionrequest, uriList);
        } else if (event.type == ClientMessage && event.xclient.message_type == atoms.status) {
            if ((event.xclient.data.l[1] & 1) == 0) {
                std::fprintf(stderr, "xdnd_source: the window refused the drag\n");
                return 1;
            }
            sendClientMessage(display, target, atoms.drop, {from, 0, CurrentTime, 0, 0});
            XFlush(display);
        } else if (event.type == ClientMessage && event.xclient.message_type == atoms.finished) {
            return 0;
        }
    }
    std::fprintf(stderr, "xdnd_source: no finish from the window\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool gone = argc == 2 && std::strcmp(argv[1], "gone") == 0;
    const bool drop = argc == 3 && std::strcmp(argv[1], "drop") == 0;
    if (!gone && !drop) {
        std::fprintf(stderr, "usage: xdnd_source gone | xdnd_source drop PATH\n");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "xdnd_source: no display\n");
        return 1;
    }
    const Atoms atoms = internAtoms(display);
    const Window target = findDropTarget(display, DefaultRootWindow(display), atoms.aware);
    if (target == None) {
        std::fprintf(stderr, "xdnd_source: no window takes drops\n");
        XCloseDisplay(display);
        return 1;
    }
    const int status = gone ? sendFromGoneSource(display, target, atoms)
                            : dropFile(display, target, atoms, argv[2]);
    XCloseDisplay(display);
    return status;
}
