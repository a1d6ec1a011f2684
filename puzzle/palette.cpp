// The palette's stored values, red in the lowest byte.
#include "puzzle/palette.h"

#include <iterator>

#include "puzzle/game_state.h"

void buildPalette() {
    gameState.palette.assign(std::begin(paletteEntries), std::end(paletteEntries));
}

Rgb paletteRgb(std::uint32_t entry) {
    return Rgb{static_cast<std::uint8_t>(entry & 0xFF),
               static_cast<std::uint8_t>((entry >> 8) & 0xFF),
               static_cast<std::uint8_t>((entry >> 16) & 0xFF)};
}
