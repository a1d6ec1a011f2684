// Clue numbers laid out from their glyphs' ink, and drawn only where they can be read and seen:
// a zoomed-in board holds thousands out of view, and each number drawn costs its draw calls.
#include "shell/draw/slot_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "puzzle/readable_numbers.h"
#include "shell/render/font.h"
#include "shell/render/gl.h"
#include "shell/render/text.h"
#include "shell/render/window_point.h"

namespace {

// Where the full-size board's baseline stands below the slot's top, in ems.
constexpr float fullSizeBaseline = 0.8f;

// How far in front of its slot a number stands, as drawText puts text in front of its place.
constexpr float numberLift = 0.01f;

// The box of a text's ink in ems, the pen starting at the origin on the baseline.
struct InkBox {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;
    bool empty = true;
};

InkBox inkOf(const char* text, const GlyphMetricsFloat* metrics) {
    InkBox box;
    float pen = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const GlyphMetricsFloat& m = metrics[static_cast<unsigned char>(*c)];
        if (m.gmfBlackBoxX > 0 && m.gmfBlackBoxY > 0) {
            const float left = pen + m.gmfptGlyphOrigin.x;
            const float top = m.gmfptGlyphOrigin.y;
            const float right = left + m.gmfBlackBoxX;
            const float bottom = top - m.gmfBlackBoxY;
            if (box.empty) {
                box = {left, right, bottom, top, false};
            } else {
                box = {std::min(box.left, left), std::max(box.right, right),
                       std::min(box.bottom, bottom), std::max(box.top, top), false};
            }
        }
        pen += m.gmfCellIncX;
    }
    return box;
}

// Where the slot of edge `slot` at the model-view origin lies in the window, under the current
// matrices and viewport.
struct SlotOnScreen {
    float edgePixels;
    bool inView;
};

SlotOnScreen slotOnScreen(float slot) {
    const WindowMapping mapping = currentWindowMapping();
    const int* viewport = mapping.viewport;
    const auto [left, top] = windowPointOf(mapping, 0, 0, 0);
    const auto [right, bottom] = windowPointOf(mapping, slot, -slot, 0);
    const bool inView = right >= viewport[0] && left <= viewport[0] + viewport[2] &&
                        top >= viewport[1] && bottom <= viewport[1] + viewport[3];
    return {static_cast<float>(std::fabs(right - left)), inView};
}

}  // namespace

NumberPlacement placeNumber(const char* digits, float slot, bool fullSize,
                            const GlyphMetricsFloat* metrics) {
    const InkBox ink = inkOf(digits, metrics);
    const float width = ink.right - ink.left;
    const float height = ink.top - ink.bottom;
    if (ink.empty || width <= 0 || height <= 0) {
        return {};
    }
    float scaleY = fullSize ? slot : numberInkHeight * slot / height;
    const float scaleX = std::min(scaleY, numberInkWidth * slot / width);
    scaleY = std::min(scaleY, scaleX / narrowestDigitAspect);

    NumberPlacement placement;
    placement.scaleX = scaleX;
    placement.scaleY = scaleY;
    placement.inkHeight = scaleY * height;
    placement.left = 0.5f * slot - 0.5f * scaleX * (ink.left + ink.right);
    placement.baseline =
        fullSize ? -fullSizeBaseline * slot : -0.5f * slot - 0.5f * scaleY * (ink.bottom + ink.top);
    return placement;
}

void drawSlotNumber(std::int32_t length, float slot, bool fullSize) {
    const SlotOnScreen onScreen = slotOnScreen(slot);
    const float pixels = onScreen.edgePixels;
    if (!onScreen.inView || pixels < smallestNumberedSlotPixels) {
        return;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", static_cast<int>(length));
    const NumberPlacement p = placeNumber(digits, slot, fullSize, glyphMetrics);
    if (p.scaleX <= 0 || p.inkHeight * pixels / slot < smallestDigitPixels) {
        return;
    }
    glPushMatrix();
    glTranslatef(p.left, p.baseline, numberLift);
    glScalef(p.scaleX, p.scaleY, p.scaleY);
    drawGlyphRow(digits, flatFontListBase);
    glPopMatrix();
}
