// Searching read-back frames for what was drawn.
#include "tests/render/frame.h"

#include <algorithm>

// Scans a whole frame and narrows a box around the pixels that pass a test, counting them as it
// goes; findLitPixels is the same search with a fixed test, while differences walks two frames
// side by side.
PixelBox findPixels(const Frame& frame, const std::function<bool(Color)>& matches) {
    PixelBox box;
    box.left = frame.width;
    box.top = frame.height;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!matches(frame.at(x, y))) {
                continue;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            ++box.count;
        }
    }
    // Without a match the edges still hold their starting values, left at the frame's width, so
    // the default empty box takes their place.
    if (box.count == 0) {
        box = PixelBox{};
    }
    return box;
}

PixelBox findLitPixels(const Frame& frame) {
    return findPixels(frame, [](Color c) { return c.red != 0 || c.green != 0 || c.blue != 0; });
}

PixelBox differences(const Frame& one, const Frame& other) {
    PixelBox box{one.width, one.height, -1, -1, 0};
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            // Coordinates run over the first frame, so a smaller second one makes at() throw.
            if (!(one.at(x, y) == other.at(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}
