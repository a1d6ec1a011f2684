// Searching read-back frames for what was drawn.
#include "tests/render/frame.h"

#include <algorithm>

PixelBox findPixels(const Frame& frame, PixelRect rect, const std::function<bool(Color)>& matches) {
    PixelBox box;
    // Starting one past the far edges lets the first match lower left and top, while right and
    // bottom rise from their default -1.
    box.left = rect.right + 1;
    box.top = rect.bottom + 1;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            // Frame::at throws if the rectangle reaches outside the frame.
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
    // Without a match, left and top still hold their start values, so the default empty box
    // replaces them.
    if (box.count == 0) {
        box = PixelBox{};
    }
    return box;
}

PixelBox findPixels(const Frame& frame, const std::function<bool(Color)>& matches) {
    // Bounds are inclusive: an 800 x 600 frame ends at (799, 599), and an empty frame gives -1, so
    // neither loop runs.
    return findPixels(frame, PixelRect{0, 0, frame.width - 1, frame.height - 1}, matches);
}

int countIn(const Frame& frame, PixelRect rect, Color color) {
    // A channel of 51 accepts 48 to 54.
    return findPixels(frame, rect, [color](Color c) { return near(c, color); }).count;
}

PixelBox findLitPixels(const Frame& frame) {
    return findPixels(frame, [](Color c) { return c.red != 0 || c.green != 0 || c.blue != 0; });
}

PixelBox differences(const Frame& one, const Frame& other) {
    // With no difference, left and top stay at the frame's size, so check count first.
    PixelBox box{one.width, one.height, -1, -1, 0};
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            // Compares exactly, without near()'s tolerance.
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
