// The fixed 16-colour palette every coloured thing is drawn with.
#pragma once

#include <cstdint>

// The stored values in index order, red in the lowest byte.
inline constexpr std::uint32_t paletteEntries[16] = {
    0x333333, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFFFFFF,
    0x000080, 0x008000, 0x800000, 0x800080, 0x008080, 0x808000, 0x000000, 0xEEEEEE,
};

// True for an index the palette has, 0 to 15: every writer and every drawing of a colour indexes
// the palette with it.
constexpr bool isPaletteIndex(std::int32_t index) {
    return index >= 0 &&
           index < static_cast<std::int32_t>(sizeof paletteEntries / sizeof paletteEntries[0]);
}

// Sets the 16 entries in index order, replacing any there were; once at start-up.
void buildPalette();

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The 8-bit channels of a stored entry: red is the lowest byte.
Rgb paletteRgb(std::uint32_t entry);
