// Done clue numbers' greys by the slot's lightness.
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

// Slots at least this light (relative luminance) take the darker grey: on red, magenta and the
// dark palette colours a lighter grey keeps more contrast than any darker one.
constexpr double lightSlot = 0.4;

constexpr FloatColor onLightSlot{0.55f, 0.55f, 0.55f};
constexpr FloatColor onDarkSlot{0.85f, 0.85f, 0.85f};
constexpr FloatColor onBlueSlot{0.5f, 0.5f, 0.5f};

}  // namespace

FloatColor doneDigitColor(std::int32_t slotColor) {
    if (slotColor == PaletteIndex::Blue) {
        return onBlueSlot;
    }
    const std::int32_t index = slotColor < 0 ? PaletteIndex::LightGrey : slotColor;
    const Palette& palette = gameState.palette;
    if (static_cast<std::size_t>(index) >= palette.size()) {
        return onDarkSlot;  // drawn black, as usePaletteColor draws an unknown index
    }
    const Rgb rgb = paletteRgb(palette[static_cast<std::size_t>(index)]);
    const double luminance =
        0.2126 * linear(rgb.red) + 0.7152 * linear(rgb.green) + 0.0722 * linear(rgb.blue);
    return luminance >= lightSlot ? onLightSlot : onDarkSlot;
}
