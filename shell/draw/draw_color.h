// Setting the drawing colour from the palette or from plain channel values.
#pragma once

#include <cstdint>

// Named colours of the screens that are not palette entries.
struct FloatColor {
    float red;
    float green;
    float blue;
};

namespace ScreenColor {
constexpr FloatColor Black{0.0f, 0.0f, 0.0f};
constexpr FloatColor HoverGrey{0.6f, 0.6f, 0.6f};           // the item or label under the pointer
constexpr FloatColor EmptyGrey{0.7f, 0.7f, 0.7f};           // a cell marked certainly blank
constexpr FloatColor DigitGrey{0.9f, 0.9f, 0.9f};           // digits on a blue clue slot
constexpr FloatColor ClueLineBlue{0.0f, 0.0f, 1.0f};        // the lines of the clue areas
constexpr FloatColor CursorOrange{1.0f, 0.5f, 0.0f};        // the keyboard cursor's outline
constexpr FloatColor HintGreen{0.0f, 0.8f, 0.0f};           // a hint's cell, set from the answer
constexpr FloatColor CorrectionRed{0.9f, 0.0f, 0.0f};       // a hint's cell, a wrong mark corrected
constexpr FloatColor HintLineTeal{0.0f, 0.55f, 0.6f};       // the line a hint reasons from
constexpr FloatColor HintStrip{0.97f, 0.97f, 0.97f};        // under the hint's line of text
constexpr FloatColor HintPendingGrey{0.45f, 0.45f, 0.45f};  // that text while it is worked out
constexpr FloatColor OverviewFrame{0.55f, 0.55f, 0.55f};    // around the overview's cells
constexpr FloatColor EdgeGrey{0.25f, 0.25f, 0.25f};  // the overview's edge, a cut band's edge
constexpr FloatColor White{1.0f, 1.0f, 1.0f};        // the overview's view, under black
}  // namespace ScreenColor

// The palette entry as 8-bit red, green and blue; an index outside the palette draws black.
void usePaletteColor(std::int32_t index);

// A colour given as floating-point red, green and blue.
void useColor(FloatColor color);
