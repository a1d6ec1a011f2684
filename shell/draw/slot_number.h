// Where a clue number stands in its square slot: tall enough to read, clear of its neighbours.
#pragma once

#include <cstdint>

#include "shell/render/font.h"

// The widest and the tallest a number's ink may be, as parts of its slot's edge: what is left
// keeps a background gap between it and the numbers of the next slots.
constexpr float numberInkWidth = 0.65f;
constexpr float numberInkHeight = 0.72f;

// Condensed digits stay at least this part of their height wide; a longer number gets smaller.
constexpr float narrowestDigitAspect = 0.5f;

// A number's text in its slot, in the slot's units with its top-left corner at the origin and
// y upwards: the pen starts at (left, baseline), and one em of the font is scaleX wide and
// scaleY tall. Scales of 0 draw nothing.
struct NumberPlacement {
    float left = 0;
    float baseline = 0;
    float scaleX = 0;
    float scaleY = 0;
    float inkHeight = 0;  // the digits' height, in slot units
};

// How the decimal text `digits` stands in a slot of edge `slot`, by the glyph measures
// `metrics`: its ink centred across the slot, at most numberInkWidth of it wide, the digits
// condensed sideways to fit. On a full-size board (`fullSize`) one em is the slot tall with the
// baseline 0.8 below the top, where the board's single digits stand; otherwise the ink is
// numberInkHeight of the slot tall, centred. Text without ink (no font) gets scales of 0.
NumberPlacement placeNumber(const char* digits, float slot, bool fullSize,
                            const GlyphMetricsFloat* metrics);

// Draws `length` in the slot of edge `slot` whose top-left corner is at the model-view origin,
// placed by placeNumber with the font's measures, in front of the slot; nothing when the slot
// lies outside the viewport, is under smallestNumberedSlotPixels on screen, or the digits would
// be under smallestDigitPixels.
void drawSlotNumber(std::int32_t length, float slot, bool fullSize);
