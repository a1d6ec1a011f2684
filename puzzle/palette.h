// The fixed 16-colour palette every coloured thing is drawn with.
#pragma once

#include <cstdint>

// Sets the 16 entries in index order, replacing any there were; once at start-up.
void buildPalette();

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The 8-bit channels of a stored entry: red is the lowest byte.
Rgb paletteRgb(std::uint32_t entry);
