// The palette's stored values, red in the lowest byte.
#include "puzzle/palette.h"

#include <iterator>

#include "puzzle/game_state.h"

void buildPalette() {
    static const std::uint32_t entries[16] = {
        0x333333, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF,
        0x000080, 0x008000, 0x800000, 0x800080, 0x008080, 0x808000, 0x000000, 0xEEEEEE,
    };
    gameState.palette.assign(std::begin(entries), std::end(entries));
}

Rgb paletteRgb(std::uint32_t entry) {
    return Rgb{static_cast<std::uint8_t>(entry & 0xFF),
               static_cast<std::uint8_t>((entry >> 8) & 0xFF),
               static_cast<std::uint8_t>((entry >> 16) & 0xFF)};
}
