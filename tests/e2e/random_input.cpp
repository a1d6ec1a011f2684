// Random pointer, key and window-size events for random play, clear of the menu's Exit item.
#include "tests/e2e/random_input.h"

#include <algorithm>
#include <iterator>

namespace {

// Every single key the game may meet but Escape, which would end the game, and H, whose hint
// is rationed.
const char* const keys[] = {"a",      "z",         "m",      "1",     "0",      "2",          "5",
                            "9",      "space",     "Return", "Tab",   "Left",   "Right",      "Up",
                            "Down",   "Home",      "End",    "Prior", "Next",   "F1",         "F5",
                            "Delete", "BackSpace", "shift",  "ctrl",  "alt",    "Insert",     "x",
                            "y",      "plus",      "minus",  "equal", "KP_Add", "KP_Subtract"};

// Keys held with others: undo, both redos, Shift with the arrows, and X with Ctrl held.
const char* const chords[] = {"ctrl+z",      "ctrl+y",   "ctrl+shift+z", "shift+Left",
                              "shift+Right", "shift+Up", "shift+Down",   "ctrl+x"};

// The cursor's keys, for rectangles stretched with Shift.
const char* const arrows[] = {"Left", "Right", "Up", "Down"};

// Window sizes within the 800 x 600 screen: other proportions than the screen's among them, and
// one far too small for the board.
constexpr WindowSize sizes[] = {{640, 480}, {400, 300}, {800, 450}, {480, 600},
                                {200, 150}, {120, 90},  {800, 600}};

// The kinds of event, in the order of their weights below.
enum Kind { Move, Click, Drag, Key, Chord, KeyRectangle, Wheel, MiddleDrag, Resize, Hint };
constexpr double kindWeights[] = {3, 2, 2, 3, 1.5, 1, 0.7, 0.5, 0.25, 0.03};

// The closed box [left, right] x [top, bottom], grown by the margin on every side.
bool inBox(int x, int y, double left, double top, double right, double bottom) {
    constexpr double margin = 6;
    return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
}

// A whole number from low to high, both included.
int uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// One of the choices, each as likely.
template <typename T, std::size_t n>
const T& pick(std::mt19937& random, const T (&choices)[n]) {
    return choices[static_cast<std::size_t>(uniform(random, 0, static_cast<int>(n) - 1))];
}

// "X Y" of a random point clear of the Exit item, inside the window or on the whole screen.
std::string randomPoint(RandomInput& input, bool wholeScreen) {
    const WindowSize area = wholeScreen ? fullSize : input.size;
    int x = 0;
    int y = 0;
    do {
        x = uniform(input.random, 0, area.width - 1);
        y = uniform(input.random, 0, area.height - 1);
    } while (nearExitItem(x, y, input.size));
    return std::to_string(x) + " " + std::to_string(y);
}

// A drag with the button from inside the window to anywhere on the screen: a press held while
// the pointer leaves the window still reaches the game.
std::string drag(RandomInput& input, const std::string& button) {
    const std::string from = randomPoint(input, false);
    return "mousemove " + from + " mousedown " + button + " mousemove " + randomPoint(input, true) +
           " mouseup " + button;
}

// The window to another of the sizes above.
std::string resize(RandomInput& input) {
    WindowSize next = input.size;
    while (next.width == input.size.width && next.height == input.size.height) {
        next = pick(input.random, sizes);
    }
    input.size = next;
    return "windowsize " + input.window + " " + std::to_string(next.width) + " " +
           std::to_string(next.height);
}

// One to four cursor steps with Shift held, then Space or X over the rectangle they stretched.
std::string keyRectangle(RandomInput& input) {
    std::string words = "key --delay 0";
    for (int step = uniform(input.random, 1, 4); step > 0; --step) {
        words += std::string(" shift+") + pick(input.random, arrows);
    }
    return words + (uniform(input.random, 0, 1) == 0 ? " space" : " x");
}

}  // namespace

bool nearExitItem(int x, int y, WindowSize size) {
    const double widthRatio = size.width / 800.0;
    const double heightRatio = size.height / 600.0;
    const double low = std::min(widthRatio, heightRatio);
    const double high = std::max(widthRatio, heightRatio);
    const double middleX = size.width / 2.0;
    const double middleY = size.height / 2.0;
    // At 800 x 600 all three are the box of pixels 40-184, 300-336; its top edge is the
    // window's middle, 360 to 216 pixels left of the middle.
    return inBox(x, y, 40, 300, 184, 336) ||
           inBox(x, y, middleX - 360 * high, middleY, middleX - 216 * low, middleY + 36 * high) ||
           inBox(x, y, 40 * low, 300 * low, 184 * high, 336 * high);
}

std::string randomEvent(RandomInput& input) {
    std::discrete_distribution<int> kind(std::begin(kindWeights), std::end(kindWeights));
    switch (kind(input.random)) {
        case Move:
            return "mousemove " + randomPoint(input, false);
        case Click:
            return "mousemove " + randomPoint(input, false) + " click " +
                   (uniform(input.random, 0, 1) == 0 ? "1" : "3");
        case Drag:
            return drag(input, uniform(input.random, 0, 1) == 0 ? "1" : "3");
        case Chord:
            return std::string("key --delay 0 ") + pick(input.random, chords);
        case KeyRectangle:
            return keyRectangle(input);
        case Wheel:
            return "mousemove " + randomPoint(input, false) + " click --repeat " +
                   std::to_string(uniform(input.random, 1, 3)) + " --delay 10 " +
                   (uniform(input.random, 0, 1) == 0 ? "4" : "5");
        case MiddleDrag:
            return drag(input, "2");
        case Resize:
            return resize(input);
        case Hint:
            if (input.hintsLeft > 0) {
                --input.hintsLeft;
                return "key --delay 0 h";
            }
            break;
        default:
            break;
    }
    return std::string("key --delay 0 ") + pick(input.random, keys);
}

std::string restoreFullSize(RandomInput& input) {
    if (input.size.width == fullSize.width && input.size.height == fullSize.height) {
        return {};
    }
    input.size = fullSize;
    return "windowsize " + input.window + " " + std::to_string(fullSize.width) + " " +
           std::to_string(fullSize.height);
}
