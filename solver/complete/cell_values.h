// A cell's possible values as a bit set: blank, or filled with one of the 16 palette colours.
#pragma once

#include <cstdint>

// Bit 0: the cell may be blank; bit 1 + c: it may be filled with palette colour c.
using ValueMask = std::uint32_t;

constexpr std::int32_t paletteColors = 16;
constexpr ValueMask blankValue = 1;
constexpr ValueMask anyColorValue = ((ValueMask{1} << paletteColors) - 1) << 1;

// The bit of a cell filled with colour `color` (0..15).
constexpr ValueMask colorValue(std::int32_t color) {
    return ValueMask{2} << color;
}

// True when exactly one value is left.
constexpr bool isSettled(ValueMask values) {
    return values != 0 && (values & (values - 1)) == 0;
}
