// Clue numbers' colours by the slot's lightness.
#include "shell/draw/done_clue_color.h"

#include <cmath>
#include <cstddef>

#include "puzzle/board_model.h"
#include "puzzle/game_state.h"
#include "puzzle/palette.h"

namespace {

// One channel of 0..255 as light, as the screen shows it.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Below this relative luminance white stands out more than black: (L + 0.05) / 0.05 and
// 1.05 / (L + 0.05) meet at L = 0.179. Dark grey, maroon, dark green, navy, purple, teal and
// black are dark.
constexpr double darkSlot = 0.179;

// Slots at least this light take the darker done grey: on red, magenta and olive a lighter
// grey keeps more contrast than any darker one.
constexpr double lightSlot = 0.4;

constexpr FloatColor White{1.0f, 1.0f, 1.0f};
constexpr FloatColor onLightSlot{0.55f, 0.55f, 0.55f};
constexpr FloatColor onMiddleSlot{0.85f, 0.85f, 0.85f};
constexpr FloatColor onBlueSlot{0.5f, 0.5f, 0.5f};

// The slot's colour and its luminance; an index outside the palette is drawn black.
struct SlotShade {
    FloatColor color;
    double luminance;
};

SlotShade slotShade(std::int32_t slotColor) {
    const std::int32_t index = slotColor < 0 ? PaletteIndex::LightGrey : slotColor;
    const Palette& palette = gameState.palette;
    if (static_cast<std::size_t>(index) >= palette.size()) {
        return {ScreenColor::Black, 0.0};
    }
    const Rgb rgb = paletteRgb(palette[static_cast<std::size_t>(index)]);
    return {{rgb.red / 255.0f, rgb.green / 255.0f, rgb.blue / 255.0f},
            0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue)};
}

}  // namespace

FloatColor openDigitColor(std::int32_t slotColor) {
    if (slotColor == PaletteIndex::Blue) {
        return ScreenColor::DigitGrey;
    }
    return slotShade(slotColor).luminance < darkSlot ? White : ScreenColor::Black;
}

FloatColor doneDigitColor(std::int32_t slotColor) {
    if (slotColor == PaletteIndex::Blue) {
        return onBlueSlot;
    }
    const SlotShade slot = slotShade(slotColor);
    if (slot.luminance < darkSlot) {
        return {(1.0f + slot.color.red) / 2, (1.0f + slot.color.green) / 2,
                (1.0f + slot.color.blue) / 2};
    }
    return slot.luminance >= lightSlot ? onLightSlot : onMiddleSlot;
}
